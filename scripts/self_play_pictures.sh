#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display: a -s and a -c copy play each other on a virtual display of
# their own (one Xvfb, one screen each) for about a minute; then a screenshot of
# each window is saved into build/, and both copies and the display are ended.
#   scripts/self_play_pictures.sh [SECONDS]
# Where private network namespaces can be made, everything runs in one, so that
# the copies' game port meets no other program; otherwise on this machine's loopback.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if [ -z "${QUILLET_PICTURES_INSIDE:-}" ] && tests/run-in-netns.sh --check; then
  exec tests/run-in-netns.sh env QUILLET_PICTURES_INSIDE=1 "$0" "$seconds"
fi

build="$PWD/build"
program="$build/ui/quillet"
source scripts/virtual_display.sh
quillet_virtual_display 1024x1060x24 1024x1060x24

DISPLAY="$display.0" QT_QPA_PLATFORM=xcb "$program" -s 2> "$logs/server" &
pids+=($!)
DISPLAY="$display.1" QT_QPA_PLATFORM=xcb "$program" -c 2> "$logs/client" &
pids+=($!)
echo "Two copies play each other on a virtual display for ${seconds} s ..."
sleep "$seconds"

shot() { xwd -root -silent -display "$1" | convert xwd:- -trim +repage "$2"; }
shot "$display.0" "$build/self-play-server.png"
shot "$display.1" "$build/self-play-client.png"
games=$(grep -c '^quillet: self-play game ' "$logs/server" || true)
echo "Games played: $games"
echo "Screenshots: $build/self-play-server.png (the -s copy)"
echo "             $build/self-play-client.png (the -c copy)"
