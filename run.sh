#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds and starts the game. Arguments go to the game
# (-s / -c start the two copies of self-play). Without a display, two copies play
# each other on a virtual one for a minute and leave a screenshot of each.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
headless=""
[ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && headless=1
quillet_ensure_packages "${QUILLET_BUILD_PACKAGES[@]}" ${headless:+"${QUILLET_HEADLESS_PACKAGES[@]}"}
# The game alone, without the tests, when the build is set up here; a build
# the tests set up keeps them.
setup=()
if [ ! -f build/CMakeCache.txt ]; then
  echo "Setting up the build in build/ ..."
  setup=(-DBUILD_TESTING=OFF)
fi
cmake -S . -B build "${setup[@]}" >/dev/null
# CMake's progress lines, once there is something to build: a first build takes
# a while and should not look like a hang, one with nothing to do says nothing.
cmake --build build -j "$(nproc)" --target quillet |
  awk '/Built target/ { next }
       !told { print "Building the game in build/ (the first time takes a while):"; told = 1 }
       { print; fflush() }'
if [ -n "$headless" ]; then
  echo "No display to show the game on: a picture of self-play instead."
  exec scripts/self_play_pictures.sh
fi
exec ./build/ui/quillet "$@"
