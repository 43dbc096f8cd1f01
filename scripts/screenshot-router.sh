#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes ui/screenshots/connect-dialog-router.png: the real program under its own Xvfb,
# its connect dialog waiting for a call and showing the router's address on the
# internet. As root: a network namespace of this script's own as the computer at home,
# behind the router of the tests (tests/netgame/support/home_router.sh: nftables and
# miniupnpd, with a far side on its WAN). Needs xvfb-run, xdotool, ImageMagick's import
# and the router's packages (QUILLET_TEST_PACKAGES in scripts/deps.sh).
set -eu
cd "$(dirname "$0")/.."
out=${1:-ui/screenshots/connect-dialog-router.png}
work=$(mktemp -d)
inner=$work/inner.sh
cat >"$inner" <<'INNER'
./build/ui/quillet &
pid=$!
until xdotool search --name '^Quillet$' >/dev/null 2>&1; do sleep 0.2; done
sleep 2                                   # the reveal of the field
xdotool key Return                        # the notice of who begins
sleep 1
xdotool key ctrl+c
tries=0
until xdotool search --name 'Connect to partner' >/dev/null 2>&1; do
  tries=$((tries + 1)); [ $tries -lt 50 ] || { echo "no connect dialog" >&2; kill $pid; exit 1; }
  sleep 0.2
done
sleep 0.5
xdotool key alt+c                         # Connect with the field empty: wait for a call
sleep 5                                   # the search for the router and its answer
import -window "$(xdotool search --name 'Connect to partner' | head -n1)" "$SHOT"
kill $pid
INNER
export WORK="$work" INNER="$inner" SHOT="$out"
unshare -n sh -eu -c '
  ip link set lo up
  touch "$WORK/router.out"
  tests/netgame/support/home_router.sh "$WORK" internet on on none >"$WORK/router.out" 2>&1 &
  router=$!
  until grep -q ready "$WORK/router.out"; do
    kill -0 $router 2>/dev/null || { cat "$WORK/router.out" >&2; exit 1; }
    sleep 0.1
  done
  # No system bus: the dialog lists no partners, and no daemon of the machine is asked.
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/none" xvfb-run -a -s "-screen 0 1280x1024x24" sh "$INNER"
  kill $router
  wait
'
rm -rf "$work"
echo "written: $out"
