#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A home network around the namespace it is started in: that namespace is the
# home computer (192.168.77.2, its default route through the router), a router
# namespace of our own masquerades the home network onto its WAN and runs
# miniupnpd with a configuration, pid and lease file of our own, and a far
# namespace stands on the WAN side as the internet.
#   home_router.sh DIR WAN UPNP NATPMP [EXTRA]
# WAN:    internet  198.51.100.1, the far side 198.51.100.2 (which answers STUN, so
#                   that miniupnpd takes this documentation range for a public address)
#         shared    100.64.0.1/10, a provider's shared address
#         private   192.168.1.1, behind a second router
# UPNP:   on | off            miniupnpd's UPnP IGD service
#         fake                an IGD of fake_igd.py in place of miniupnpd (and no
#                             NAT-PMP), whose outer address is the text EXTRA
# NATPMP: on | off | drop     NAT-PMP (and PCP) served, not served, or its packets
#                             (and SSDP's) dropped silently at the router
# EXTRA:  none | taken | refused, or the fake IGD's outer address
#         taken:   the game port forwarded to 192.168.77.9 before we ask
#         refused: the router's rules leave the game port out
# With neither UPnP nor NAT-PMP no daemon runs. Prints "ready ROUTER-PID FAR-PID"
# (processes whose network namespaces are the router's and the far side's),
# then the daemon's log lines, until it is sent TERM; then everything stops and
# the namespaces go.
set -eu
dir=$1 wan=$2 upnp=$3 natpmp=$4 extra=${5:-none}
case $wan in
  internet) wanAddress=198.51.100.1/24 farAddress=198.51.100.2/24 ;;
  shared) wanAddress=100.64.0.1/10 farAddress=100.64.0.2/10 ;;
  private) wanAddress=192.168.1.1/24 farAddress=192.168.1.2/24 ;;
  *) echo "unknown WAN $wan" >&2; exit 2 ;;
esac
far=${farAddress%/*}

router= farSide= daemon= stun= log= watchdog=
stop() {
  kill $watchdog $daemon $stun $log 2>/dev/null || true
  kill $router $farSide 2>/dev/null || true
  ip link del qhome 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop EXIT
trap "exit 0" TERM INT

# Links of an earlier router in this namespace may not be gone yet.
ip link del qhome 2>/dev/null || true
unshare --net sleep infinity &
router=$!
unshare --net sleep infinity &
farSide=$!
inRouter() { nsenter -t "$router" -n "$@"; }
onFarSide() { nsenter -t "$farSide" -n "$@"; }
# Each namespace is there once its process is in it.
tries=0
until [ "$(readlink /proc/$router/ns/net)" != "$(readlink /proc/$$/ns/net)" ] &&
      [ "$(readlink /proc/$farSide/ns/net)" != "$(readlink /proc/$$/ns/net)" ]; do
  tries=$((tries + 1))
  [ $tries -lt 200 ] || { echo "the namespaces were not made" >&2; exit 1; }
  sleep 0.01
done

ip link add qhome type veth peer name qlan netns "$router"
inRouter ip link add qwan type veth peer name qinet netns "$farSide"
ip link set lo up
ip addr add 192.168.77.2/24 dev qhome
ip link set qhome up
ip route add default via 192.168.77.1
inRouter ip link set lo up
inRouter ip addr add 192.168.77.1/24 dev qlan
inRouter ip link set qlan up
inRouter ip addr add "$wanAddress" dev qwan
inRouter ip link set qwan up
inRouter sysctl -q -w net.ipv4.ip_forward=1
onFarSide ip link set lo up
onFarSide ip addr add "$farAddress" dev qinet
onFarSide ip link set qinet up

drop=
[ "$natpmp" != drop ] || drop="udp dport { 1900, 5351 } drop"
inRouter nft -f - <<EOF
table ip nat_home {
  chain postrouting { type nat hook postrouting priority srcnat; oifname "qwan" masquerade; }
}
table inet nat_home_upnp {
  chain input {
    type filter hook input priority filter;
    $drop
  }
  chain forward {
    type filter hook forward priority filter; policy drop;
    ct state established,related accept
    iifname "qlan" oifname "qwan" accept
    jump miniupnpd
  }
  chain prerouting { type nat hook prerouting priority dstnat; jump prerouting_miniupnpd; }
  chain postrouting { type nat hook postrouting priority srcnat; jump postrouting_miniupnpd; }
  chain miniupnpd { }
  chain prerouting_miniupnpd { }
  chain postrouting_miniupnpd { }
}
EOF

if [ "$wan" = internet ]; then
  nsenter -t "$farSide" -n /usr/bin/python3 -c '
import socket, struct, sys
# STUN Binding requests answered from one socket, with and without CHANGE-REQUEST.
cookie = 0x2112A442
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind((sys.argv[1], 3478))
while True:
    data, (host, port) = s.recvfrom(2048)
    if len(data) < 20 or struct.unpack("!H", data[:2])[0] != 0x0001:
        continue
    ip = socket.inet_aton(host)
    xip = bytes(a ^ b for a, b in zip(ip, struct.pack("!I", cookie)))
    body = struct.pack("!HHBBH4s", 0x0001, 8, 0, 1, port, ip) + \
           struct.pack("!HHBBH4s", 0x0020, 8, 0, 1, port ^ (cookie >> 16), xip)
    s.sendto(struct.pack("!HHI", 0x0101, len(body), cookie) + data[8:20] + body, (host, port))
' "$far" &
  stun=$!
  # miniupnpd's first request, sent before the responder listens, would be
  # answered only after its three seconds of waiting.
  tries=0
  until onFarSide ss -H -lun 'sport = :3478' | grep -q .; do
    tries=$((tries + 1))
    kill -0 $stun 2>/dev/null && [ $tries -lt 500 ] || { echo "the STUN responder did not start" >&2; exit 1; }
    sleep 0.02
  done
fi

rules="allow 1024-65535 192.168.77.0/24 1024-65535"
[ "$extra" != refused ] || rules="allow 1024-6880 192.168.77.0/24 1024-65535
allow 6882-65535 192.168.77.0/24 1024-65535"
secure=yes
[ "$extra" != taken ] || secure=no
stunLines=
[ "$wan" != internet ] || stunLines="ext_perform_stun=yes
ext_stun_host=$far"
cat >"$dir/miniupnpd.conf" <<EOF
ext_ifname=qwan
listening_ip=qlan
http_port=5000
enable_upnp=$( [ "$upnp" = on ] && echo yes || echo no)
enable_natpmp=$( [ "$natpmp" = off ] && echo no || echo yes)
secure_mode=$secure
ipv6_disable=yes
uuid=$(cat /proc/sys/kernel/random/uuid)
lease_file=$dir/upnp.leases
minissdpdsocket=$dir/none
upnp_table_name=nat_home_upnp
upnp_nat_table_name=nat_home_upnp
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
$stunLines
$rules
deny 0-65535 0.0.0.0/0 0-65535
EOF

# A test that dies without stopping us still takes the router with it.
( while kill -0 "$PPID" 2>/dev/null; do sleep 1; done; kill -TERM $$ 2>/dev/null ) &
watchdog=$!
if [ "$upnp" = off ] && [ "$natpmp" = off ]; then
  echo "ready $router $farSide"
  wait $router
  exit 0
fi
if [ "$upnp" = fake ]; then
  nsenter -t "$router" -n /usr/bin/python3 "$(dirname "$0")/fake_igd.py" 192.168.77.1 "$extra" &
  daemon=$!
  tries=0
  until inRouter ss -H -ltn 'sport = :5000' | grep -q .; do
    tries=$((tries + 1))
    kill -0 $daemon 2>/dev/null && [ $tries -lt 500 ] || { echo "the fake IGD did not start" >&2; exit 1; }
    sleep 0.02
  done
  echo "ready $router $farSide"
  wait $daemon
  exit 0
fi
export DIR="$dir"
# miniupnpd also writes to syslog, which without /dev/log falls back to the console.
# Its log lines without the "miniupnpd[PID]: " in front.
inRouter unshare --mount --propagation private sh -c '
  mount --bind /dev/null /dev/console
  [ ! -e /dev/log ] || mount --bind /dev/null /dev/log
  exec miniupnpd -d -f "$DIR/miniupnpd.conf" -P "$DIR/miniupnpd.pid"' 2>&1 |
  sed -u 's/^miniupnpd\[[0-9]*\]: //' &
log=$!
tries=0
until [ -s "$dir/miniupnpd.pid" ]; do
  tries=$((tries + 1))
  kill -0 $log 2>/dev/null && [ $tries -lt 500 ] || { echo "miniupnpd did not start" >&2; exit 1; }
  sleep 0.02
done
daemon=$(cat "$dir/miniupnpd.pid")

listening() { inRouter ss -H "$@" | grep -q .; }
tries=0
until { [ "$upnp" = off ] || listening -ltn 'sport = :5000'; } &&
      { [ "$natpmp" = off ] || listening -lun 'sport = :5351'; }; do
  tries=$((tries + 1))
  kill -0 "$daemon" 2>/dev/null && [ $tries -lt 500 ] || { echo "miniupnpd did not start" >&2; exit 1; }
  sleep 0.02
done
if [ "$extra" = taken ]; then
  upnpc -u http://192.168.77.1:5000/rootDesc.xml -a 192.168.77.9 6881 6881 TCP 3600 >"$dir/taken.log" 2>&1 ||
    { echo "the port could not be taken" >&2; cat "$dir/taken.log" >&2; exit 1; }
fi
echo "ready $router $farSide"
wait $log
