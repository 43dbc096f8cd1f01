# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening Debian builds its packages with, taken from dpkg-buildflags so that
# it follows the distribution: fortified functions, the strong stack protector,
# read-only relocations bound at start-up. Debian's compiler makes programs
# position-independent by itself; asking CMake for it would build the libraries
# as for shared objects, their thread-local data reached through the dynamic
# loader.
# Sanitizer builds go without: their run-time library and fortified functions
# stand in each other's way.
option(QUILLET_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
if(NOT QUILLET_HARDENING OR QUILLET_SANITIZE)
  return()
endif()

find_program(QUILLET_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(quillet_dpkg_buildflags kind out)
  # Run in the source tree: the file prefix map it gives then makes the paths in
  # the program and its debugging information relative to it.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${QUILLET_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

quillet_dpkg_buildflags(CPPFLAGS cppflags)
quillet_dpkg_buildflags(CXXFLAGS cxxflags)
quillet_dpkg_buildflags(LDFLAGS ldflags)
# Optimisation and debugging information stay with the build type. Fortified
# functions need the optimiser: without it every file would be warned about.
list(FILTER cxxflags EXCLUDE REGEX "^-(g|O.*)$")
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  list(FILTER cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
