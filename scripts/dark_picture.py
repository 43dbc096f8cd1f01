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
import subprocess
import tempfile
import time

from readme_pictures import OUT, PROGRAM, start_display


def main():
    os.makedirs(OUT, exist_ok=True)
    logs = tempfile.mkdtemp()
    screen, xvfb = start_display(logs)
    children = [xvfb]
    try:
        env = dict(screen.env, QT_QPA_PLATFORM="xcb", QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark",
                   LANGUAGE="en", QUILLET_SEED="1")
        children.append(subprocess.Popen([PROGRAM], env=env, stderr=open(os.path.join(logs, "quillet"), "w")))
        while not screen.window_named("^Quillet$"):
            time.sleep(0.2)
        time.sleep(3)                      # the reveal
        screen.key("Return")               # who goes first
        time.sleep(0.5)
        # Without a window manager a window takes keys once clicked: on its status line.
        screen.click(700, 1048)
        screen.key("F1")                   # How to play
        time.sleep(1)
        dialog = screen.window_named("^How to play$")[0]
        piece = subprocess.run(["xwd", "-id", dialog, "-silent", "-display", screen.display], capture_output=True,
                               check=True).stdout
        out = os.path.join(OUT, "how-to-play-dark.png")
        subprocess.run(["convert", "xwd:-", out], input=piece, check=True)
        print("written:", out)
    finally:
        for child in reversed(children):
            child.terminate()
            child.wait()


if __name__ == "__main__":
    main()
