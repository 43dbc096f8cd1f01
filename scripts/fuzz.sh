#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets of tests/fuzz in build-fuzz/ with clang and runs them
# all at once, each for the given seconds, after the inputs that once failed.
# Fails on any finding; the input is kept in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="$1"
build=build-fuzz
targets=(answer_fuzz rules_fuzz session_replay_fuzz partner_receive_fuzz self_play_receive_fuzz handshake_fuzz)

# Under CI=true a warning in our own code fails the build, as in ./test.sh.
warnings_as_errors=OFF
[ "${CI:-}" = true ] && warnings_as_errors=ON
CXX=clang++ cmake -S . -B "$build" -DQUILLET_FUZZ=ON -DCMAKE_COMPILE_WARNING_AS_ERROR="$warnings_as_errors" >/dev/null
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=0
for target in "${targets[@]}"; do
  binary="$build/tests/fuzz/$target"
  findings="tests/fuzz/findings/$target"
  if compgen -G "$findings/*" >/dev/null; then
    "$binary" "$findings"/* >"$build/$target.findings.log" 2>&1 ||
      { echo "$target: an input that once failed fails again (see $build/$target.findings.log)"; failed=1; }
  fi
done

pids=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/findings/$target"
  nice "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/" "$corpus" "tests/fuzz/corpus/$target" \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo "?")
    echo "$target: no finding in $seconds s, $runs executions"
  else
    echo "$target: FINDING (input in $build/findings/$target/, log $build/$target.log)"
    tail -n 40 "$build/$target.log"
    failed=1
  fi
done
exit "$failed"
