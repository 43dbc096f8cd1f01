# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package (./package.sh): what `cmake --install` puts under the prefix,
# installed under /usr, with the libraries it links declared by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_CONTACT ${QUILLET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football on paper against the computer or a partner")
set(CPACK_PACKAGE_DESCRIPTION "\
Quillet is football on paper for two sides: the ball moves from point to point
on a grid, three steps a turn, drawing a line as it goes, and no point may be
entered twice. Play with the mouse against the computer, against a partner on
another computer over TCP port 6881, or watch two copies play each other.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLET_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's library only recommends its platform plugins, without which the game
# cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The daemon through which copies find each other on the local network; without
# it a partner's address is typed. Qt's own translations, without which the
# buttons of Qt's boxes (Yes, No) stay English in a translated game. Qt's Wayland
# plugin, without which a Wayland desktop shows the game through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "avahi-daemon, qt6-translations-l10n, qt6-wayland")
include(CPack)
