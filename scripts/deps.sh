# Installs the Debian packages the build, the tests and the game need, when any is missing.
# Sourced by run.sh and test.sh.

QUILLET_PACKAGES=(
  cmake g++ make
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev
  qt6-qpa-plugins fonts-dejavu-core
  xvfb xauth x11-apps imagemagick
  iproute2 util-linux
  pkg-config libxcb1-dev libxcb-damage0-dev
  dpkg-dev file groff-base desktop-file-utils appstream lintian
  clang libclang-rt-14-dev
)

quillet_missing_packages() {
  local pkg
  for pkg in "${QUILLET_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
  done
}

quillet_ensure_packages() {
  local missing
  missing=$(quillet_missing_packages | tr '\n' ' ')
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
