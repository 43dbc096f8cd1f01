#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the README's pictures of the game in German: the real program on a
virtual display, started with a German desktop's LANG and LANGUAGE, a turn into a
game against the computer (game-german.png), and its How to play (F1) by itself
(how-to-play-german.png).
    scripts/german_picture.py [OUTPUT_FOLDER]     (default ui/screenshots)
Needs what scripts/readme_pictures.py needs.
"""
import os
import subprocess
import tempfile
import time

from readme_pictures import OUT, PROGRAM, one_move, start_display


def main():
    os.makedirs(OUT, exist_ok=True)
    logs = tempfile.mkdtemp()
    screen, xvfb = start_display(logs)
    children = [xvfb]
    try:
        env = {k: v for k, v in screen.env.items() if k not in ("LC_ALL", "LC_MESSAGES")}
        env.update(QT_QPA_PLATFORM="xcb", QUILLET_SEED=os.environ.get("QUILLET_SEED", "3"),
                   LANG="de_DE.UTF-8", LANGUAGE="de")
        children.append(subprocess.Popen([PROGRAM], env=env, stderr=open(os.path.join(logs, "quillet"), "w")))
        while not screen.window_named("^Quillet$"):
            time.sleep(0.2)
        time.sleep(3)                      # the reveal
        screen.key("Return")               # who goes first
        time.sleep(0.5)
        # Without a window manager a window takes keys once clicked: on its status line.
        screen.click(700, 1048)
        time.sleep(3)                      # the computer begins (QUILLET_SEED 3)
        for _ in range(3):
            while not one_move(screen):
                time.sleep(0.3)
        time.sleep(3)                      # the computer answers
        screen.save("game-german.png")
        screen.key("F1")                   # How to play
        time.sleep(1)
        dialog = screen.window_named("^Spielanleitung$")[0]
        piece = subprocess.run(["xwd", "-id", dialog, "-silent", "-display", screen.display], capture_output=True,
                               check=True).stdout
        out = os.path.join(OUT, "how-to-play-german.png")
        subprocess.run(["convert", "xwd:-", out], input=piece, check=True)
        print("written:", out)
    finally:
        for child in reversed(children):
            child.terminate()
            child.wait()


if __name__ == "__main__":
    main()
