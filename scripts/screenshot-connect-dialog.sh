#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes ui/screenshots/connect-dialog.png: the real program under its own Xvfb, in a
# network namespace of its own (as root), with the connect dialog open and a search
# running. Needs xvfb-run, xdotool and ImageMagick's import and convert.
set -eu
cd "$(dirname "$0")/.."
out=${1:-ui/screenshots/connect-dialog.png}
inner=$(mktemp)
cat >"$inner" <<'INNER'
./build/ui/quillet &
pid=$!
until xdotool search --name '^Quillet$' >/dev/null 2>&1; do sleep 0.2; done
sleep 2                                   # the reveal of the field
xdotool key Return                        # the start-up game's notice of who begins
sleep 0.5
xdotool key ctrl+c
until xdotool search --name 'Connect to partner' >/dev/null 2>&1; do sleep 0.2; done
sleep 0.5
xdotool key Return                        # Connect with no address: this copy listens
sleep 1.2
import -window root "$SHOT"
kill $pid
INNER
shot=$(mktemp --suffix=.png)
SHOT=$shot unshare -n sh -c "ip link set lo up && xvfb-run -a -s '-screen 0 1280x1024x24' sh $inner"
convert "$shot" -crop 440x250+430+385 +repage "$out"
rm -f "$inner" "$shot"
echo "written: $out"
