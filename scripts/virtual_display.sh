# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that show the game on a virtual display of their own:
# a scratch folder $logs, and the processes in $pids, ended with it on exit.
# quillet_virtual_display SIZE... starts Xvfb with a screen of each size
# (WIDTHxHEIGHTxDEPTH) and sets $display.
logs=$(mktemp -d)
pids=()
quillet_finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$logs"
}
trap quillet_finish EXIT

quillet_virtual_display() {
  local screens=() number=0 size
  for size in "$@"; do
    screens+=(-screen "$number" "$size")
    number=$((number + 1))
  done
  # Xvfb writes its display number to the descriptor given; abstract sockets only.
  exec 3> "$logs/display"
  Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -nolisten unix 2> "$logs/xvfb" &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$logs/display" ] && break; sleep 0.1; done
  display=":$(tr -dc 0-9 < "$logs/display")"
  [ "$display" != ":" ] || { echo "Xvfb did not start:" >&2; cat "$logs/xvfb" >&2; exit 1; }
}
