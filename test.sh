#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds and runs every test.
#   ./test.sh                      normal build in build/
#   ./test.sh --sanitize address   AddressSanitizer + UBSan + leaks, in build-asan/
#   ./test.sh --sanitize thread    ThreadSanitizer, in build-tsan/
#   ./test.sh --fuzz SECONDS       the fuzz targets (clang, libFuzzer), in build-fuzz/:
#                                  each runs SECONDS, all at once; any finding fails
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh

sanitize=""
fuzz_seconds=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize="${2:-}"; shift 2 ;;
    --sanitize=*) sanitize="${1#*=}"; shift ;;
    --fuzz) fuzz_seconds="${2:-}"; shift 2 ;;
    *) echo "usage: $0 [--sanitize address|thread] [--fuzz SECONDS]" >&2; exit 2 ;;
  esac
done

if [ -n "$fuzz_seconds" ]; then
  [[ "$fuzz_seconds" =~ ^[0-9]+$ ]] || { echo "--fuzz wants a number of seconds" >&2; exit 2; }
  quillet_ensure_packages "${QUILLET_BUILD_PACKAGES[@]}" "${QUILLET_TEST_PACKAGES[@]}" "${QUILLET_FUZZ_PACKAGES[@]}"
  exec scripts/fuzz.sh "$fuzz_seconds"
fi

case "$sanitize" in
  "") build=build ;;
  address) build=build-asan
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:suppressions=$PWD/tests/sanitizers/asan.supp"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" ;;
  thread) build=build-tsan
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/sanitizers/tsan.supp" ;;
  *) echo "unknown sanitizer '$sanitize' (address or thread)" >&2; exit 2 ;;
esac

quillet_ensure_packages "${QUILLET_BUILD_PACKAGES[@]}" "${QUILLET_TEST_PACKAGES[@]}"
jobs=$(nproc)
# Under CI=true (.ci/run sets it) a warning in our own code fails the build; elsewhere
# it is shown and the build goes on, so that a newer compiler's new warnings do not
# stop a developer. The headers of Qt and GoogleTest are system headers, whose own
# warnings the compiler does not give.
warnings_as_errors=OFF
[ "${CI:-}" = true ] && warnings_as_errors=ON
cmake -S . -B "$build" -DQUILLET_SANITIZE="$sanitize" -DBUILD_TESTING=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="$warnings_as_errors" >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
