include(GoogleTest)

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

# quillet_add_test(<target> SOURCES ... LIBS ... [GUI] [NETNS] [RATIOS r ...])
#   GUI:    the tests need a QApplication (offscreen platform, tests/support/gui_main.cpp)
#   NETNS:  the tests open sockets
#   RATIOS: the GUI tests run again on a screen of each of these device pixel
#           ratios, as name@<r>x
function(quillet_add_test target)
  cmake_parse_arguments(T "GUI;NETNS" "" "SOURCES;LIBS;RATIOS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${target} PRIVATE ${T_LIBS} quillet_gui_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  if(T_NETNS)
    # One namespace for the whole binary; its cases run one after another inside it.
    add_test(NAME ${target} COMMAND ${QUILLET_NETNS_RUNNER} $<TARGET_FILE:${target}>)
    if(NOT QUILLET_HAVE_NETNS)
      set_tests_properties(${target} PROPERTIES RUN_SERIAL ON)
    endif()
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    foreach(ratio ${T_RATIOS})
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_SUFFIX "@${ratio}x"
                           PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                      ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:${ratio}")
    endforeach()
  endif()
endfunction()
