# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

include(QuilletSuites)

# Tests that open sockets run each in a private network namespace with only
# loopback, so that they run in parallel and never meet a copy of the game
# listening on the machine. Where namespaces cannot be made (no root), they run
# one at a time on the machine's loopback instead.
set(QUILLET_NETNS_RUNNER ${CMAKE_SOURCE_DIR}/tests/run-in-netns.sh)
execute_process(COMMAND ${QUILLET_NETNS_RUNNER} --check
                RESULT_VARIABLE _netns_result OUTPUT_QUIET ERROR_QUIET)
if(_netns_result EQUAL 0)
  set(QUILLET_HAVE_NETNS ON)
else()
  set(QUILLET_HAVE_NETNS OFF)
  message(STATUS "No private network namespaces here: socket tests run one at a time on loopback")
endif()

# The thread sanitizer has something to see only where threads meet (the
# transport, the partner game, self-play, the session, the computer's thread, the
# window's messages, shutdown and faults); its build makes and runs only those
# tests, and of a program whose other cases are single-threaded only its
# THREAD_CASES.
if(QUILLET_SANITIZE STREQUAL "thread")
  set(QUILLET_THREADS_ONLY ON)
else()
  set(QUILLET_THREADS_ONLY OFF)
endif()

# Every test gets a runtime folder of its own (Qt warns on every start without
# one) and the offscreen platform.
set(QUILLET_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${QUILLET_TEST_RUNTIME_DIR})
file(CHMOD ${QUILLET_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# A system bus that is not there: no test reaches the machine's Avahi daemon, and
# so none announces a copy on the machine's network; the tests that find
# partners start buses and daemons of their own in namespaces of their own.
set(QUILLET_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${QUILLET_TEST_RUNTIME_DIR}
    DBUS_SYSTEM_BUS_ADDRESS=unix:path=${QUILLET_TEST_RUNTIME_DIR}/no-system-bus)

# The folder below tests/ (or the top folder) that a test's name starts with.
function(_quillet_test_folder out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^\\.\\.")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# quillet_add_program_test(<name> COMMAND ... [NETNS] [THREADS] [LABELS ...]
#                          [ENVIRONMENT var=value ...] [PROPERTIES ...])
#   A test that is a command, named <folder>:<name>.
#   NETNS:      it opens sockets (in a private network namespace)
#   THREADS:    threads meet in it (it runs under the thread sanitizer too)
#   PROPERTIES: more ctest properties, as set_tests_properties takes them
function(quillet_add_program_test name)
  cmake_parse_arguments(T "NETNS;THREADS" "" "COMMAND;LABELS;ENVIRONMENT;PROPERTIES" ${ARGN})
  if(QUILLET_THREADS_ONLY AND NOT T_THREADS)
    return()
  endif()
  _quillet_test_folder(folder)
  set(test ${folder}:${name})
  set(command ${T_COMMAND})
  if(T_NETNS)
    set(command ${QUILLET_NETNS_RUNNER} ${command})
  endif()
  add_test(NAME ${test} COMMAND ${command})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${QUILLET_TEST_ENVIRONMENT};${T_ENVIRONMENT}")
  set(labels ${T_LABELS})
  if(T_THREADS)
    list(APPEND labels threads)
  endif()
  if(labels)
    set_tests_properties(${test} PROPERTIES LABELS "${labels}")
  endif()
  if(T_NETNS AND NOT QUILLET_HAVE_NETNS)
    set_tests_properties(${test} PROPERTIES RUN_SERIAL ON)
  endif()
  if(T_PROPERTIES)
    set_tests_properties(${test} PROPERTIES ${T_PROPERTIES})
  endif()
endfunction()

# quillet_add_test(<target> SOURCES ... LIBS ... [GUI] [NETNS] [THREADS]
#                  [THREAD_CASES <gtest filter>] [RATIOS r ...] [ENVIRONMENT var=value ...])
#   GUI:          the tests need a QApplication (offscreen platform, tests/support/gui_main.cpp)
#   NETNS:        the tests open sockets; the whole program is one ctest entry
#   THREADS:      threads meet in every case
#   THREAD_CASES: threads meet in these cases only
#   RATIOS:       the GUI tests run again on a screen of each of these device pixel
#                 ratios, as <folder>:<suite>@<r>x
#   ENVIRONMENT:  more of the suites' environment (not of NETNS programs)
# Other programs get a ctest entry for each suite (quillet_discover_suites).
function(quillet_add_test target)
  cmake_parse_arguments(T "GUI;NETNS;THREADS" "THREAD_CASES" "SOURCES;LIBS;RATIOS;ENVIRONMENT" ${ARGN})
  if(QUILLET_THREADS_ONLY AND NOT T_THREADS AND NOT T_THREAD_CASES)
    return()
  endif()
  add_executable(${target} ${T_SOURCES})
  # The flags the precompiled headers were made with (tests/support/CMakeLists.txt).
  target_compile_options(${target} PRIVATE -fPIC -Winvalid-pch)
  target_link_libraries(${target} PRIVATE quillet_skips_fail_under_ci)
  if(T_GUI)
    target_link_libraries(${target} PRIVATE ${T_LIBS} quillet_gui_test_main GTest::gtest GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM quillet_gui_test_main)
  else()
    target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM quillet_test_pch)
  endif()
  set(labels "")
  if(T_THREADS OR T_THREAD_CASES)
    set(labels threads)
  endif()
  set(filter "")
  if(QUILLET_THREADS_ONLY AND NOT T_THREADS)
    set(filter ${T_THREAD_CASES})
  endif()
  _quillet_test_folder(folder)
  if(T_NETNS)
    string(REGEX REPLACE "^${folder}_(.*)_tests$" "\\1" short ${target})
    set(args "")
    if(filter)
      set(args --gtest_filter=${filter})
    endif()
    set(threads "")
    if(labels)
      set(threads THREADS)
    endif()
    quillet_add_program_test(${short} NETNS ${threads} COMMAND $<TARGET_FILE:${target}> ${args})
  else()
    quillet_discover_suites(${target} FOLDER ${folder} FILTER "${filter}"
                            ENVIRONMENT ${QUILLET_TEST_ENVIRONMENT} ${T_ENVIRONMENT} LABELS ${labels})
    if(NOT QUILLET_THREADS_ONLY)
      foreach(ratio ${T_RATIOS})
        quillet_discover_suites(${target} FOLDER ${folder} SUFFIX "@${ratio}x"
                                ENVIRONMENT ${QUILLET_TEST_ENVIRONMENT} QT_SCALE_FACTOR=${ratio} LABELS ${labels})
      endforeach()
    endif()
  endif()
endfunction()
