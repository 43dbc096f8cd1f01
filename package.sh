#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and makes its Debian package,
# build-package/quillet_<version>_<architecture>.deb. Install that with
#   sudo apt-get install ./build-package/quillet_*.deb
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quillet_ensure_packages "${QUILLET_BUILD_PACKAGES[@]}" "${QUILLET_PACKAGING_PACKAGES[@]}"
build=build-package
# Only what the package holds is built; the tests and benchmarks are not.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target quillet quillet_compressed_docs quillet_desktop_files
(cd "$build" && cpack >/dev/null)
ls "$build"/quillet_*.deb
