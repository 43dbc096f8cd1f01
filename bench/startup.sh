#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the game's first start on a virtual display of its own, next to a
# minimal Qt window built in the same tree: from the start of the program to its
# window being mapped, and to the last drawing into it (for the game, the last
# tile of the reveal). The times come from the X server's events
# (quillet-startup-probe). Prints the median of RUNS runs of each and their ratio.
#   bench/startup.sh [RUNS]      (default 7; builds what it needs in build/)
# With QUILLET_BUILD_DIR set it takes the programs from that built tree as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=${QUILLET_BUILD_DIR:-build}

if [ -z "${QUILLET_BUILD_DIR:-}" ]; then
  cmake -S . -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target quillet quillet-startup-probe quillet-minimal-window >/dev/null
fi
probe=$build/bench/quillet-startup-probe

work=$(mktemp -d)
xvfb=""
finish() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# A full-HD screen; Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -nolisten unix 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# field NAME: one field (mapped_ms, drawn_ms, size) of a probe line
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of each first, untimed, so that the font and library caches are warm.
"$probe" "$build/ui/quillet" >"$work/warm" 2>/dev/null
size=$(field size <"$work/warm")
"$probe" "$build/bench/quillet-minimal-window" "$size" >/dev/null 2>&1

for _ in $(seq "$runs"); do
  "$probe" "$build/ui/quillet" 2>/dev/null >>"$work/game"
  "$probe" "$build/bench/quillet-minimal-window" "$size" 2>/dev/null >>"$work/minimal"
done

for who in game minimal; do
  for what in mapped_ms drawn_ms; do
    field "$what" <"$work/$who" | median >"$work/$who.$what"
  done
done
read -r game_mapped <"$work/game.mapped_ms"; read -r game_drawn <"$work/game.drawn_ms"
read -r min_mapped <"$work/minimal.mapped_ms"; read -r min_drawn <"$work/minimal.drawn_ms"

echo "Xvfb 1920x1080, window $size, median of $runs runs, ms from the start of the program:"
printf '%-16s %8s %8s\n' "" mapped drawn
printf '%-16s %8s %8s\n' quillet "$game_mapped" "$game_drawn"
printf '%-16s %8s %8s\n' "minimal window" "$min_mapped" "$min_drawn"
awk -v a="$game_mapped" -v b="$min_mapped" -v c="$game_drawn" -v d="$min_drawn" \
  'BEGIN { printf "%-16s %8.1f %8.1f\n", "ratio", a / b, c / d }'
