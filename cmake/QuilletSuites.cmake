# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quillet_discover_suites(<target> FOLDER <folder> [SUFFIX <s>] [FILTER <gtest filter>]
#                         [ENVIRONMENT var=value ...] [LABELS label ...])
# Registers a GoogleTest program with ctest, one entry for each of its test suites,
# named <folder>:<suite><s>. A suite's cases share one process, as they do when
# the program is run by hand, so a suite costs one start of the program (with its
# QApplication, or its sanitizer runtime) however many cases it has, and the names
# stay short enough for ctest's lines to fit a terminal. With FILTER only the
# matching cases are registered. The suites are listed when ctest starts, and
# listed again only when the program has been built anew.
set(_QUILLET_SUITES_LISTER ${CMAKE_CURRENT_LIST_DIR}/QuilletSuitesLister.cmake)

function(quillet_discover_suites target)
  cmake_parse_arguments(S "" "FOLDER;SUFFIX;FILTER" "ENVIRONMENT;LABELS" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}${S_SUFFIX}")
  set(suites_file "${base}_suites.cmake")
  string(CONCAT content
    "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n"
    "  if(NOT EXISTS [==[${suites_file}]==] OR\n"
    "     NOT [==[${suites_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR\n"
    "     NOT [==[${suites_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include([==[${_QUILLET_SUITES_LISTER}]==])\n"
    "    quillet_list_suites([==[$<TARGET_FILE:${target}>]==] [==[${S_FOLDER}]==] [==[${S_SUFFIX}]==]\n"
    "                        [==[${S_FILTER}]==] [==[${S_ENVIRONMENT}]==] [==[${S_LABELS}]==]\n"
    "                        [==[${suites_file}]==])\n"
    "  endif()\n"
    "  include([==[${suites_file}]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
