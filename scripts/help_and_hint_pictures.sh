#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display: the game on a virtual display of its own, played by keys
# as a person would (a seeded game against the computer, a turn of the user's
# and the computer's answer, Game > Hint), then Help > How to play; a screenshot of the hint on the
# field and one of the dialog are saved into build/.
#   scripts/help_and_hint_pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillet_ensure_packages "${QUILLET_PICTURE_PACKAGES[@]}"

build="$PWD/build"
program="$build/ui/quillet"
source scripts/virtual_display.sh
quillet_virtual_display 1024x1060x24
export DISPLAY="$display"

QUILLET_SEED=7 QT_QPA_PLATFORM=xcb "$program" 2> "$logs/game" &
pids+=($!)
window=$(xdotool search --sync --name '^Quillet$' | head -1)
sleep 3  # the reveal
press() { xdotool key --clearmodifiers "$@"; sleep "${pause:-0.7}"; }
# Without a window manager the keys go to the window under the pointer: the
# notice over the field's middle first, then the field itself.
xdotool mousemove --window "$window" 374 528
press Return                # the start-up game's "You go first"
pause=4 press w e w         # a turn of the user's by keys, and the computer's answer
pause=3 press h             # the hint for the next turn
shot() { xwd -silent -id "$1" | convert xwd:- "$2"; }
shot "$window" "$build/hint.png"
press F1
dialog=$(xdotool search --sync --name '^How to play$' | head -1)
sleep 1
shot "$dialog" "$build/how-to-play.png"
echo "Screenshots: $build/hint.png (a hint on the field)"
echo "             $build/how-to-play.png (Help > How to play)"
