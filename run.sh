#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Arguments go to the game
# (-s / -c start the two copies of self-play).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quillet_ensure_packages
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target quillet 2>/dev/null || {
  if ! grep -q 'add_executable(quillet ' ui/CMakeLists.txt 2>/dev/null; then
    echo "The game window is not built yet; ./test.sh runs what exists."
    exit 0
  fi
  cmake --build build -j "$(nproc)" --target quillet
}
exec ./build/ui/quillet "$@"
