#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the README's picture of How to play in a dark theme: the real program on
a virtual display, with the colours a GNOME desktop's dark Adwaita gives Qt
(Qt's GTK platform theme, qt6-gtk-platformtheme), its How to play (F1) by itself
(how-to-play-dark.png).
    scripts/dark_picture.py [OUTPUT_FOLDER]     (default ui/screenshots)
Needs what scripts/readme_pictures.py needs, and qt6-gtk-platformtheme.
"""
import os
import tempfile
import time

from readme_pictures import OUT, save_window, start_display, start_game


def main():
    os.makedirs(OUT, exist_ok=True)
    logs = tempfile.mkdtemp()
    screen, xvfb = start_display(logs)
    children = [xvfb]
    try:
        children.append(start_game(screen, logs, QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark",
                                   LANGUAGE="en", QUILLET_SEED="1"))
        screen.key("F1")                   # How to play
        time.sleep(1)
        save_window(screen, "^How to play$", "how-to-play-dark.png")
    finally:
        for child in reversed(children):
            child.terminate()
            child.wait()


if __name__ == "__main__":
    main()
