#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Arguments go to the game
# (-s / -c start the two copies of self-play).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quillet_ensure_packages
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target quillet >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the game on; to run it in a virtual one: xvfb-run -a ./build/ui/quillet${*:+ $*}"
  exit 0
fi
exec ./build/ui/quillet "$@"
