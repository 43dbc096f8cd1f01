# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The computer player's benchmarks and tools.
set(QUILLET_SUITE_FILE ${CMAKE_CURRENT_SOURCE_DIR}/suite.txt)
file(READ ${QUILLET_SUITE_FILE} QUILLET_SUITE_TEXT)
set(QUILLET_TRAPS_FILE ${CMAKE_CURRENT_SOURCE_DIR}/traps.txt)
file(READ ${QUILLET_TRAPS_FILE} QUILLET_TRAPS_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUILLET_SUITE_FILE} ${QUILLET_TRAPS_FILE})
configure_file(builtin_suite.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/builtin_suite.cpp @ONLY)

add_library(quillet_bench_positions positions.cpp two_sides.cpp ${CMAKE_CURRENT_BINARY_DIR}/builtin_suite.cpp)
target_link_libraries(quillet_bench_positions PUBLIC quillet_ai)

add_library(quillet_match match.cpp match_statistics.cpp thread_speedup.cpp traps.cpp)
target_link_libraries(quillet_match PUBLIC quillet_bench_positions)

# The tools search on one thread: nothing for the thread sanitizer, which only
# needs the libraries above for the tests of the searches' threads.
if(QUILLET_THREADS_ONLY)
  return()
endif()

add_executable(quillet-bench quillet_bench.cpp)
target_link_libraries(quillet-bench PRIVATE quillet_match)

add_executable(quillet-make-suite make_suite.cpp)
target_link_libraries(quillet-make-suite PRIVATE quillet_bench_positions)

add_executable(quillet-make-traps make_traps.cpp)
target_link_libraries(quillet-make-traps PRIVATE quillet_match)

add_executable(quillet-search-benchmark search_benchmark.cpp)
target_link_libraries(quillet-search-benchmark PRIVATE quillet_bench_positions benchmark::benchmark)

# quillet-bench keeps its output format and reports a refused move by its line.
quillet_add_program_test(output
  COMMAND quillet-bench ${PROJECT_SOURCE_DIR}/tests/bench/two_positions.txt
  PROPERTIES PASS_REGULAR_EXPRESSION
  "best=12 alts=250:175,351:175 row=250 steps=6,6,5 kicks=- nodes=[0-9]+ us=[0-9]+\nbest=416 alts=336:0 row=336 steps=8,6,1 kicks=8x6 nodes=[0-9]+ us=[0-9]+\npositions=2 nodes=[0-9]+")
quillet_add_program_test(compare
  COMMAND quillet-bench --compare ${PROJECT_SOURCE_DIR}/tests/bench/two_positions.txt
  PROPERTIES PASS_REGULAR_EXPRESSION "positions=2 differences=0 ")
quillet_add_program_test(refused-move
  COMMAND quillet-bench ${PROJECT_SOURCE_DIR}/tests/bench/refused_move.txt
  PROPERTIES WILL_FAIL ON)
quillet_add_program_test(refused-move-line
  COMMAND quillet-bench ${PROJECT_SOURCE_DIR}/tests/bench/refused_move.txt
  PROPERTIES PASS_REGULAR_EXPRESSION "line 4: step 1 is refused")

# The Classic level's signature on the whole built-in suite: any change to its
# choices or to its work shows here at once.
quillet_add_program_test(classic-signature COMMAND quillet-bench
  PROPERTIES PASS_REGULAR_EXPRESSION "\npositions=318 nodes=52057345 ms=[0-9]+\n$")
# Strong's signature: its search is depth-bound, so on one thread its work is the
# same on every run, and a change to its choices or its work shows here.
quillet_add_program_test(strong-signature COMMAND quillet-bench --level strong
  PROPERTIES PASS_REGULAR_EXPRESSION "\npositions=318 nodes=61035925 ms=[0-9]+\n$")
# A match prints its summary line last, in its fixed form.
quillet_add_program_test(match-line
  COMMAND quillet-bench --match beginner classic --games 4 --seed 1
  PROPERTIES PASS_REGULAR_EXPRESSION
  "\nmatch beginner-classic games=4 wins=[0-9]+ losses=[0-9]+ draws=[0-9]+ elo=-?[0-9]+ low=-?[0-9]+ high=-?[0-9]+ p99ms=[0-9]+,[0-9]+\n$")
# Each level of a match on its own budget, named by it where a level plays itself.
quillet_add_program_test(match-budgets
  COMMAND quillet-bench --match master master --games 2 --seed 1 --budget 5:10
  PROPERTIES PASS_REGULAR_EXPRESSION
  "\nmaster \\(5 ms\\): wins=[0-9]+ [^\n]*\nmaster \\(10 ms\\): wins=[0-9]+ [^\n]*\n.*\nmatch master-master games=2 ")
