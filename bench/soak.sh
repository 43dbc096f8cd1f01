#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The soak: a -s and a -c copy of the AddressSanitizer build play each other for
# GAMES complete games on a virtual display (one Xvfb, a screen each), in a
# private network namespace of their own. Every EVERY games it prints, for each
# copy, the games it has played and its resident memory; at the end both windows are
# closed as a window manager would close them, and it prints the verdict:
#   - no report of the address, leak or undefined-behaviour sanitizer (log files);
#   - both copies alive to the end, and both ended by the close with exit code 0;
#   - resident memory flat after the first EVERY games: less than RSS_BOUND_KB of
#     growth (below; why that bound is there).
# Exit code 0 when all of it holds.
#   nice -n 19 bench/soak.sh [GAMES [EVERY]]   (default 300 and 50; builds build-asan/
#                                              as ./test.sh --sanitize address does;
#                                              needs root for the namespace)
# Installs what is missing, as ./test.sh does.
# Logs (each copy's standard error, sanitizer logs, memory after every game) go to
# build-asan/soak/, emptied at the start. With QUILLET_BUILD_DIR set it takes the
# programs from that built tree as they are (build/ shows the program's memory
# without the sanitizer's own); QUILLET_SOAK_LOGS names another folder
# for the logs. Exit code 77 where no private network namespace can be made (1 under
# CI=true, where a skip fails).
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-300}
every=${2:-50}
[[ "$games$every" =~ ^[0-9]+$ ]] && [ "$every" -ge 1 ] && [ "$games" -ge "$every" ] ||
  { echo "usage: $0 [GAMES [EVERY]], numbers, GAMES at least EVERY" >&2; exit 2; }

# Flat memory: the median over the last EVERY games against the median over
# games EVERY+1..2*EVERY, since one game's figure under the sanitizer swings by
# tens of MB (its quarantine holds 256 MB of freed blocks of any mixture). Over the
# 200 games between the middles of those stretches 20 MB is 100 KB a game: a back
# buffer or a thread kept each game crosses it many times over; memory that nothing
# points to any more is the leak checker's part at the end, whatever its size.
readonly RSS_BOUND_KB=20000
readonly STALL_SECONDS=600  # no game over for this long: a copy is stuck
readonly CLOSE_SECONDS=60   # for a copy to end after its window is closed

build=$(realpath "${QUILLET_BUILD_DIR:-build-asan}")
out=$(realpath -m "${QUILLET_SOAK_LOGS:-$build/soak}")
if [ -z "${QUILLET_SOAK_INSIDE:-}" ]; then
  source scripts/deps.sh
  quillet_ensure_packages "${QUILLET_BUILD_PACKAGES[@]}" "${QUILLET_TEST_PACKAGES[@]}"
  if [ -z "${QUILLET_BUILD_DIR:-}" ]; then
    cmake -S . -B "$build" -DQUILLET_SANITIZE=address >/dev/null
    cmake --build "$build" -j "$(nproc)" --target quillet quillet-close-windows >/dev/null
  fi
  if ! tests/run-in-netns.sh --check; then
    echo "cannot make a private network namespace here (run as root)" >&2
    # ctest takes 77 for a skip, which under CI=true must fail the run.
    [ "${CI:-}" = true ] && { echo "the soak skipped, and under CI=true a skip fails" >&2; exit 1; }
    exit 77
  fi
  exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh env QUILLET_SOAK_INSIDE=1 "$0" "$games" "$every"
fi

rm -rf "$out"
mkdir -p "$out"
roles=(server client)
declare -A pid screen
screen[server]=0 screen[client]=1
xvfb=""
# A zombie answers kill -0: only a process not yet ended counts.
alive() { [ -e "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
finish() {
  for role in "${roles[@]}"; do
    [ -n "${pid[$role]:-}" ] && alive "${pid[$role]}" && kill -9 "${pid[$role]}"
  done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
}
trap finish EXIT

# Xvfb writes its display number to the descriptor given; abstract sockets only.
exec 3> "$out/display"
Xvfb -displayfd 3 -screen 0 1024x1060x24 -screen 1 1024x1060x24 -nolisten tcp -nolisten unix \
  2> "$out/xvfb.log" &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
display=":$(tr -dc 0-9 < "$out/display")"
[ "$display" != ":" ] || { echo "Xvfb did not start:" >&2; cat "$out/xvfb.log" >&2; exit 1; }

# As ./test.sh --sanitize address, with the real display's suppressions (the smoke
# test's), and every report written to a file instead of standard error. Without
# the sanitizer's quarantine of freed blocks (256 MB of ever-changing mixtures,
# which grows the copies by some 50 MB over 300 games whatever the program does),
# so that the memory measured is the program's; ASAN_OPTIONS=quarantine_size_mb=256
# puts it back. Options given in ASAN_OPTIONS come after that default and before
# the soak's own, which win.
supp="$PWD/tests/sanitizers"
export ASAN_OPTIONS="quarantine_size_mb=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}:detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:suppressions=$supp/asan.supp:log_path=$out/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$out/ubsan"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=xcb

for role in "${roles[@]}"; do
  DISPLAY="$display.${screen[$role]}" "$build/ui/quillet" "-${role:0:1}" 2> "$out/$role.log" &
  pid[$role]=$!
done

played() { grep -c '^quillet: self-play game ' "$out/$1.log" || true; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

declare -A last_count next_mark
for role in "${roles[@]}"; do last_count[$role]=0; next_mark[$role]=$every; done
echo "Soak: $games games of self-play by $build/ui/quillet, logs in $out"
start=$(date +%s)
last_progress=$start
failures=()
while :; do
  done_roles=0
  for role in "${roles[@]}"; do
    if ! alive "${pid[$role]}"; then
      failures+=("the $role copy ended by itself after ${last_count[$role]} games")
      break 2
    fi
    count=$(played "$role")
    if [ "$count" -ne "${last_count[$role]}" ]; then
      rss=$(rss_kb "${pid[$role]}")
      echo "$count $rss" >> "$out/$role.rss"
      last_count[$role]=$count
      last_progress=$(date +%s)
      while [ "$count" -ge "${next_mark[$role]}" ] && [ "${next_mark[$role]}" -le "$games" ]; do
        printf '%-6s %4d games  VmRSS %7d kB  (%d s)\n' "$role" "$count" "$rss" $(( $(date +%s) - start ))
        next_mark[$role]=$(( ${next_mark[$role]} + every ))
      done
    fi
    [ "$count" -ge "$games" ] && done_roles=$((done_roles + 1))
  done
  [ "$done_roles" -eq "${#roles[@]}" ] && break
  if [ $(( $(date +%s) - last_progress )) -ge "$STALL_SECONDS" ]; then
    failures+=("no game ended for $STALL_SECONDS s")
    break
  fi
  sleep 1
done
for role in "${roles[@]}"; do
  alive "${pid[$role]}" && DISPLAY="$display.${screen[$role]}" "$build/bench/quillet-close-windows" || true
done
for role in "${roles[@]}"; do
  for _ in $(seq $((CLOSE_SECONDS * 10))); do alive "${pid[$role]}" || break; sleep 0.1; done
  if alive "${pid[$role]}"; then
    failures+=("the $role copy did not end within $CLOSE_SECONDS s of its window's close")
    kill -9 "${pid[$role]}"
  fi
  code=0
  wait "${pid[$role]}" || code=$?
  pid[$role]=""
  [ "$code" -eq 0 ] || failures+=("the $role copy ended with exit code $code")
done
elapsed=$(( $(date +%s) - start ))

for log in "$out"/asan.* "$out"/ubsan.*; do
  [ -e "$log" ] && failures+=("sanitizer report: $log")
done
# median_rss ROLE FIRST LAST: the median of a copy's memory after games FIRST..LAST
median_rss() {
  awk -v a="$2" -v b="$3" '$1 >= a && $1 <= b { print $2 }' "$out/$1.rss" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
if [ "$games" -ge $((2 * every)) ]; then
  for role in "${roles[@]}"; do
    [ "${last_count[$role]}" -ge "$games" ] || continue
    early=$(median_rss "$role" $((every + 1)) $((2 * every)))
    late=$(median_rss "$role" $((games - every + 1)) "$games")
    growth=$((late - early))
    echo "$role: median VmRSS of games $((every + 1))-$((2 * every)) $early kB," \
      "of games $((games - every + 1))-$games $late kB: growth $growth kB (bound $RSS_BOUND_KB kB)"
    [ "$growth" -lt "$RSS_BOUND_KB" ] ||
      failures+=("the $role copy grew by $growth kB (median of the last $every games against games $((every + 1))-$((2 * every)))")
  done
fi
echo "Server games: $(played server), client games: $(played client), time: $((elapsed / 60)) min $((elapsed % 60)) s"
if [ "${#failures[@]}" -eq 0 ]; then
  echo "Verdict: PASS (no sanitizer report, both copies ran to the end and ended cleanly, memory flat)"
  exit 0
fi
echo "Verdict: FAIL"
printf '  - %s\n' "${failures[@]}"
exit 1
