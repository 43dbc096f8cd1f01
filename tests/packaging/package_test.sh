#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a player's machine gets it: built by CPack from the build
# tree, unpacked into an empty root, its declared dependencies, its files in
# their places, its desktop entry, metainfo and manual page validated, and the
# installed program started on a virtual display, where it must show the field;
# the package as Debian's policy checker sees it, without a single tag;
# and the licensing of the tree it is built from.
#   package_test.sh BUILD_DIR APP_ID SMOKE_TEST
set -euo pipefail
build=$1 app_id=$2 smoke_test=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack did not make the package" >&2; exit 1; }
debs=("$work"/cpack/quillet_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single quillet_*.deb: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
root=$work/root
dpkg -x "$deb" "$root"
echo "package: $(basename "$deb")"

# Every library the program links must come from a package it depends on, and
# the Qt platform plugins, which no library declares, must be there too.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
declared() { tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | grep -qx "$1"; }
owner() {  # the Debian package that holds a library file, under any of its names
  local name found
  for name in "$1" "$(realpath "$1")" "${1#/usr}" "/usr$1"; do
    found=$(dpkg -S "$name" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
  done
  return 1
}
program=$root/usr/games/quillet
[ -x "$program" ] || { echo "FAIL: no usr/games/quillet in the package" >&2; exit 1; }
for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
  path=$(ldd "$program" | awk -v lib="$library" '$1 == lib { print $3 }')
  package=$(owner "$path") || { fail "no package holds $library ($path)"; continue; }
  declared "$package" || fail "$library comes from $package, which the package does not depend on"
done
declared qt6-qpa-plugins || fail "no dependency on qt6-qpa-plugins, the platform plugins"
# Finding partners on the network needs the Avahi daemon; the game runs without it.
recommends=$(dpkg-deb -f "$deb" Recommends)
tr ',' '\n' <<<"$recommends" | sed 's/(.*)//; s/ //g' | grep -qx avahi-daemon ||
  fail "avahi-daemon is not recommended"
declared avahi-daemon && fail "avahi-daemon is required, not recommended"
# Qt's own translations, for the buttons of its boxes in the player's language.
tr ',' '\n' <<<"$recommends" | sed 's/(.*)//; s/ //g' | grep -qx qt6-translations-l10n ||
  fail "qt6-translations-l10n is not recommended"
# Qt's Wayland plugin, for a window of the desktop's own on Wayland.
tr ',' '\n' <<<"$recommends" | sed 's/(.*)//; s/ //g' | grep -qx qt6-wayland ||
  fail "qt6-wayland is not recommended"

# The files, where desktops and man look for them.
share=$root/usr/share
for file in "applications/$app_id.desktop" "metainfo/$app_id.metainfo.xml" man/man6/quillet.6.gz \
            "icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -f "$share/$file" ] || fail "no usr/share/$file"
done
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$app_id.png
  if [ -f "$icon" ]; then
    [ "$(identify -format %wx%h "$icon")" = "${size}x$size" ] || fail "$icon is not $size pixels square"
  else
    fail "no $size pixel icon"
  fi
done

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "the desktop entry is not in Game;BoardGame;"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the installed icon"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/games/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not in usr/games"
appstreamcli validate --strict --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
grep -q '<screenshot type="default">' "$share/metainfo/$app_id.metainfo.xml" || fail "the metainfo has no screenshot"
# The menu entry's and the software centre's words in each language of the
# program, and the program's own texts embedded in it.
for language in de fr pl cs es; do
  grep -q "^GenericName\[$language\]=." "$desktop" || fail "the desktop entry has no GenericName[$language]"
  grep -q "^Comment\[$language\]=." "$desktop" || fail "the desktop entry has no Comment[$language]"
  grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no summary in $language"
done
help_de=$(env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de "$program" --help | head -n1)
[ "$help_de" = "Aufruf: quillet [-s | -c | --help | --version]" ] || fail "--help in German begins '$help_de'"
warnings=$(zcat "$share/man/man6/quillet.6.gz" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page: $warnings"
for option in '\\-s' '\\-c' 6881; do
  zcat "$share/man/man6/quillet.6.gz" | grep -q -- "$option" || fail "the manual page does not mention $option"
done

# One version everywhere: the package's, the manual page's, the metainfo's latest
# release and the changelog's latest entry.
version=$(dpkg-deb -f "$deb" Version)
zcat "$share/man/man6/quillet.6.gz" | grep -q "^\.TH QUILLET 6 .* \"Quillet $version\"" ||
  fail "the manual page does not say version $version"
grep -q "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo's release is not $version"
zcat "$root/usr/share/doc/quillet/changelog.gz" | head -n1 | grep -q "^quillet ($version) " ||
  fail "the changelog's latest entry is not $version"

# Debian's policy checker, its pedantic and informational tags included (they
# tell of missing hardening): any tag fails, as does lintian failing itself.
lintian --fail-on error,warning,info,pedantic --pedantic -I --color never "$deb" || fail "lintian"

# The tree's licensing as Debian's reuse tool sees it: every file says its
# copyright and licence, and every licence named has its text in LICENSES/.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
reuse --root "$source_dir" lint >"$work/reuse.log" 2>&1 || { cat "$work/reuse.log"; fail "reuse lint"; }

# The installed program, not the one of the build tree, on a virtual display.
QUILLET_PROGRAM=$program QUILLET_SCREENSHOT=$work/installed-field.png \
  "$smoke_test" --gtest_brief=1 || fail "the installed program did not show its field"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the package installs, validates and starts"
