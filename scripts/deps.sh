# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages each script needs, and quillet_ensure_packages, which
# installs those of them that are missing. Sourced by run.sh, test.sh, package.sh and bench/soak.sh.

# Building the game and playing it (dpkg-dev gives the hardening flags; the
# translations are compiled by qt6-l10n-tools' lrelease through qt6-tools-dev's
# CMake module; qt6-translations-l10n has Qt's own buttons in other languages).
QUILLET_BUILD_PACKAGES=(
  cmake g++ make dpkg-dev pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libavahi-client-dev
  libminiupnpc-dev libnatpmp-dev
)
# Self-play on a virtual display, when run.sh finds no display to play on.
QUILLET_HEADLESS_PACKAGES=(xvfb x11-apps imagemagick iproute2 util-linux)
# The README's pictures of the hint and the help, taken by keys on a virtual display.
QUILLET_PICTURE_PACKAGES=(xvfb x11-apps imagemagick xdotool)
# Making the Debian package: dpkg-shlibdeps finds its dependencies, CPack finds
# the programs for it with file.
QUILLET_PACKAGING_PACKAGES=(file)
# The tests and benchmarks, on top of building.
QUILLET_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-private-dev fonts-dejavu-core
  xvfb xauth x11-apps imagemagick
  iproute2 util-linux
  pkg-config libxcb1-dev libxcb-damage0-dev
  file groff-base desktop-file-utils appstream lintian reuse
  avahi-daemon avahi-utils dbus
  miniupnpd miniupnpd-nftables miniupnpc nftables python3
  at-spi2-core gir1.2-atspi-2.0 python3-gi xdotool openbox x11-utils
  weston qt6-wayland
)
# The README's pictures of the real program (scripts/readme_pictures.py,
# scripts/screenshot-connect-dialog.sh): a window manager and synthetic input;
# Qt's GTK theme for the dark one (scripts/dark_picture.py).
QUILLET_PICTURE_PACKAGES=(xvfb x11-apps imagemagick xdotool openbox qt6-gtk-platformtheme)
# The fuzz targets, on top of the tests.
QUILLET_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

quillet_missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
  done
}

# quillet_ensure_packages PACKAGE...
quillet_ensure_packages() {
  local missing
  missing=$(quillet_missing_packages "$@" | sort -u | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  local cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing"
  echo "Installing missing packages: $missing"
  if [ "$(id -u)" -eq 0 ]; then
    sh -c "$cmd"
  elif command -v sudo >/dev/null 2>&1; then
    sudo sh -c "$cmd"
  else
    echo "These packages are missing and neither root nor sudo is available. Run as root:" >&2
    echo "  $cmd" >&2
    exit 1
  fi
}
