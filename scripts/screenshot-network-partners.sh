#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes ui/screenshots/connect-dialog-network.png: the real program under its own Xvfb,
# with the connect dialog listing a partner found on the network. As root: two network
# namespaces of this script's own joined by a veth pair, a system bus and an Avahi
# daemon in each (tests/netgame/support/avahi_daemons.sh), the partner's copy announced
# on the far side with avahi-publish. Needs xvfb-run, xdotool, ImageMagick's import,
# avahi-daemon, avahi-utils and dbus.
set -eu
cd "$(dirname "$0")/.."
out=${1:-ui/screenshots/connect-dialog-network.png}
work=$(mktemp -d)
inner=$work/inner.sh
cat >"$inner" <<'INNER'
./build/ui/quillet &
pid=$!
until xdotool search --name '^Quillet$' >/dev/null 2>&1; do sleep 0.2; done
sleep 2                                   # the reveal of the field
xdotool key ctrl+c
until xdotool search --name 'Connect to partner' >/dev/null 2>&1; do sleep 0.2; done
sleep 3                                   # the partner is found in about a second
xdotool key alt+t Down                    # to the list, the first partner chosen
sleep 0.5
import -window "$(xdotool search --name 'Connect to partner' | head -n1)" "$SHOT"
kill $pid
INNER
export WORK="$work" INNER="$inner" SHOT="$out"
unshare -n sh -eu -c '
  ip link set lo up
  unshare -n sleep 600 &
  far=$!
  until [ "$(readlink /proc/$far/ns/net)" != "$(readlink /proc/self/ns/net)" ]; do sleep 0.05; done
  ip link add qnear type veth peer name qfar netns $far
  ip addr add 10.66.0.1/24 dev qnear
  ip link set qnear up
  nsenter -t $far -n sh -c "ip link set lo up && ip addr add 10.66.0.2/24 dev qfar && ip link set qfar up"
  mkdir "$WORK/near" "$WORK/far"
  touch "$WORK/near.out" "$WORK/far.out"
  tests/netgame/support/avahi_daemons.sh "$WORK/near" my-computer qnear >"$WORK/near.out" &
  near=$!
  nsenter -t $far -n tests/netgame/support/avahi_daemons.sh "$WORK/far" table-9 qfar >"$WORK/far.out" &
  farDaemons=$!
  until grep -q ready "$WORK/near.out" && grep -q ready "$WORK/far.out"; do sleep 0.1; done
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/far/bus" nsenter -t $far -n \
    avahi-publish -s table-9 _quillet._tcp 6881 >/dev/null 2>&1 &
  publisher=$!
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/near/bus" xvfb-run -a -s "-screen 0 1280x1024x24" sh "$INNER"
  kill $publisher $near $farDaemons $far
  wait
'
rm -rf "$work"
echo "written: $out"
