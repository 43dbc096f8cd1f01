#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A system bus and an Avahi daemon of a test's own, in the network namespace it
# is started in and a mount namespace of its own (a /run of its own, so that
# the daemon's fixed paths meet no other; the machine's static services hidden).
#   avahi_daemons.sh DIR HOST-NAME INTERFACE [SERVICES-FOLDER [HOSTS-FILE]]
# The bus listens at DIR/bus; the .service files of SERVICES-FOLDER are published as static services,
# HOSTS-FILE as the daemon's hosts file. The daemon's process id goes to
# DIR/avahi.pid. Says "ready" once the daemon answers on the bus, then runs until
# it is sent TERM, and stops both.
set -eu
dir=$1 host=$2 interface=$3 services=${4:-} hosts=${5:-}
cat >"$dir/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/bus</listen>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
cat >"$dir/avahi.conf" <<EOF
[server]
host-name=$host
allow-interfaces=$interface
use-ipv4=yes
use-ipv6=no
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-aaaa-on-ipv4=no
publish-hinfo=no
publish-workstation=no
EOF
export DIR="$dir" SERVICES="$services" HOSTS="$hosts"
exec unshare --mount --propagation private sh -eu -c '
  mount -t tmpfs quillet-run /run
  mkdir -p /run/dbus /run/avahi-daemon
  mount -t tmpfs quillet-services /etc/avahi/services
  [ -z "$SERVICES" ] || cp "$SERVICES"/*.service /etc/avahi/services/
  [ -z "$HOSTS" ] || mount --bind "$HOSTS" /etc/avahi/hosts
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$DIR/bus"
  dbus-daemon --config-file="$DIR/bus.conf" --nofork --nopidfile --nosyslog 2>/dev/null &
  bus=$!
  avahi=
  # Whichever way this ends, the daemons end with it.
  trap "kill \$avahi \$bus 2>/dev/null; wait" EXIT
  trap "exit 0" TERM INT
  # Bounded waits: each is over within a second or two, or this gives up.
  tries=0
  until [ -S "$DIR/bus" ]; do
    tries=$((tries + 1))
    [ $tries -lt 200 ] || { echo "the bus did not start" >&2; exit 1; }
    sleep 0.05
  done
  avahi-daemon --no-drop-root --no-chroot --no-rlimits -f "$DIR/avahi.conf" >"$DIR/avahi.log" 2>&1 &
  avahi=$!
  echo $avahi >"$DIR/avahi.pid"
  tries=0
  until dbus-send --system --print-reply --dest=org.freedesktop.Avahi / org.freedesktop.Avahi.Server.GetState \
        2>/dev/null | grep -q "int32 2"; do
    tries=$((tries + 1))
    [ $tries -lt 200 ] || { echo "the daemon did not start" >&2; cat "$DIR/avahi.log" >&2; exit 1; }
    sleep 0.05
  done
  # A test that dies without stopping us (a sanitizer halts it) still takes the
  # daemons with it, so that nothing is left holding its output open.
  ( while kill -0 "$PPID" 2>/dev/null; do sleep 1; done; kill -TERM $$ ) &
  echo ready
  wait
'
