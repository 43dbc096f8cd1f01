#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a private network namespace with loopback up.
#   run-in-netns.sh --check     exit 0 when namespaces can be made here
#   run-in-netns.sh CMD ARGS    run CMD inside one (or, where none can be made, as it is)
if [ "$1" = "--check" ]; then
  exec unshare -n sh -c 'ip link set lo up' 2>/dev/null
fi
if unshare -n sh -c 'ip link set lo up' 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
echo "note: no private network namespace; running on the machine's loopback" >&2
exec "$@"
