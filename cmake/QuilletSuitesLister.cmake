# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by ctest (through the include files of quillet_discover_suites): lists a
# GoogleTest program's suites and writes the ctest entries for them.
function(quillet_list_suites program folder suffix filter environment labels out)
  set(list_args --gtest_list_tests)
  if(filter)
    list(APPEND list_args "--gtest_filter=${filter}")
  endif()
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${program}" ${list_args}
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
  endif()

  # The listing: a line "Suite." per suite, then "  Case" per case; instantiated
  # suites and cases carry a "  # GetParam() = ..." comment after the name.
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "  #.*$" "" line "${line}")
    if(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite} "")
    elseif(line MATCHES "^  ([^ ]+)$" AND suite)
      list(APPEND cases_${suite} "${suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()

  set(entries "")
  foreach(suite IN LISTS suites)
    if(filter)
      list(JOIN cases_${suite} ":" suite_filter)
    else()
      set(suite_filter "${suite}.*")
    endif()
    set(name "${folder}:${suite}${suffix}")
    string(APPEND entries
      "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${suite_filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==]")
    if(labels)
      string(APPEND entries " LABELS [==[${labels}]==]")
    endif()
    string(APPEND entries ")\n")
  endforeach()
  file(WRITE "${out}" "${entries}")
endfunction()
