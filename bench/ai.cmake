# The computer player's benchmarks and tools.
set(QUILLET_SUITE_FILE ${CMAKE_CURRENT_SOURCE_DIR}/suite.txt)
file(READ ${QUILLET_SUITE_FILE} QUILLET_SUITE_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUILLET_SUITE_FILE})
configure_file(builtin_suite.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/builtin_suite.cpp @ONLY)

add_library(quillet_bench_positions positions.cpp two_sides.cpp ${CMAKE_CURRENT_BINARY_DIR}/builtin_suite.cpp)
target_link_libraries(quillet_bench_positions PUBLIC quillet_ai)

add_library(quillet_match match.cpp match_statistics.cpp)
target_link_libraries(quillet_match PUBLIC quillet_bench_positions)

add_executable(quillet-bench quillet_bench.cpp)
target_link_libraries(quillet-bench PRIVATE quillet_match)

add_executable(quillet-make-suite make_suite.cpp)
target_link_libraries(quillet-make-suite PRIVATE quillet_bench_positions)

add_executable(quillet-search-benchmark search_benchmark.cpp)
target_link_libraries(quillet-search-benchmark PRIVATE quillet_bench_positions benchmark::benchmark)

# quillet-bench keeps its output format and reports a refused move by its line.
add_test(NAME quillet-bench-output
         COMMAND quillet-bench ${PROJECT_SOURCE_DIR}/tests/bench/two_positions.txt)
set_tests_properties(quillet-bench-output PROPERTIES PASS_REGULAR_EXPRESSION
  "best=12 alts=250:175,351:175 row=250 steps=6,6,5 kicks=- nodes=[0-9]+ us=[0-9]+\nbest=416 alts=336:0 row=336 steps=8,6,1 kicks=8x6 nodes=[0-9]+ us=[0-9]+\npositions=2 nodes=[0-9]+")
add_test(NAME quillet-bench-compare
         COMMAND quillet-bench --compare ${PROJECT_SOURCE_DIR}/tests/bench/two_positions.txt)
set_tests_properties(quillet-bench-compare PROPERTIES PASS_REGULAR_EXPRESSION "positions=2 differences=0 ")
add_test(NAME quillet-bench-refused-move
         COMMAND quillet-bench ${PROJECT_SOURCE_DIR}/tests/bench/refused_move.txt)
set_tests_properties(quillet-bench-refused-move PROPERTIES WILL_FAIL ON)
add_test(NAME quillet-bench-refused-move-names-its-line
         COMMAND quillet-bench ${PROJECT_SOURCE_DIR}/tests/bench/refused_move.txt)
set_tests_properties(quillet-bench-refused-move-names-its-line PROPERTIES PASS_REGULAR_EXPRESSION
  "line 4: step 1 is refused")

# The signatures search on one thread, so the thread sanitizer has nothing to see
# in them, and under it they take minutes.
if(NOT QUILLET_SANITIZE STREQUAL "thread")
  # The Classic level's signature on the whole built-in suite: any change to its
  # choices or to its work shows here at once.
  add_test(NAME quillet-bench-classic-signature COMMAND quillet-bench)
  set_tests_properties(quillet-bench-classic-signature PROPERTIES PASS_REGULAR_EXPRESSION
    "\npositions=318 nodes=52057345 ms=[0-9]+\n$")
  # Strong's signature: its search is depth-bound, so on one thread its work is the
  # same on every run, and a change to its choices or its work shows here.
  add_test(NAME quillet-bench-strong-signature COMMAND quillet-bench --level strong)
  set_tests_properties(quillet-bench-strong-signature PROPERTIES PASS_REGULAR_EXPRESSION
    "\npositions=318 nodes=61035925 ms=[0-9]+\n$")
endif()
# A match prints its summary line last, in its fixed form.
add_test(NAME quillet-bench-match-line
         COMMAND quillet-bench --match beginner classic --games 4 --seed 1)
set_tests_properties(quillet-bench-match-line PROPERTIES PASS_REGULAR_EXPRESSION
  "\nmatch beginner-classic games=4 wins=[0-9]+ losses=[0-9]+ draws=[0-9]+ elo=-?[0-9]+ low=-?[0-9]+ high=-?[0-9]+ p99ms=[0-9]+,[0-9]+\n$")
