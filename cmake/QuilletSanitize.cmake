# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# QUILLET_SANITIZE=address builds with AddressSanitizer, UndefinedBehaviorSanitizer
# and leak checking; QUILLET_SANITIZE=thread with ThreadSanitizer.
set(QUILLET_SANITIZE "" CACHE STRING "Sanitizer build: empty, address or thread")

if(QUILLET_SANITIZE STREQUAL "address")
  set(_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
elseif(QUILLET_SANITIZE STREQUAL "thread")
  set(_flags -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT QUILLET_SANITIZE STREQUAL "")
  message(FATAL_ERROR "QUILLET_SANITIZE must be empty, address or thread, not '${QUILLET_SANITIZE}'")
endif()

if(_flags)
  add_compile_options(${_flags})
  add_link_options(${_flags})
  # A sanitizer's build is for its tests only: -O1 is what the sanitizers are made
  # for, and line tables (-g1) are all their reports need; with -O2 and full debug
  # information it builds twice as long.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  endif()
endif()
