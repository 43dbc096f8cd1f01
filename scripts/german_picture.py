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
import tempfile
import time

from readme_pictures import OUT, one_move, save_window, start_display, start_game


def main():
    os.makedirs(OUT, exist_ok=True)
    logs = tempfile.mkdtemp()
    screen, xvfb = start_display(logs)
    children = [xvfb]
    try:
        for name in ("LC_ALL", "LC_MESSAGES"):
            screen.env.pop(name, None)
        children.append(start_game(screen, logs, QUILLET_SEED=os.environ.get("QUILLET_SEED", "3"),
                                   LANG="de_DE.UTF-8", LANGUAGE="de"))
        time.sleep(3)                      # the computer begins (QUILLET_SEED 3)
        for _ in range(3):
            while not one_move(screen):
                time.sleep(0.3)
        time.sleep(3)                      # the computer answers
        screen.save("game-german.png")
        screen.key("F1")                   # How to play
        time.sleep(1)
        save_window(screen, "^Spielanleitung$", "how-to-play-german.png")
    finally:
        for child in reversed(children):
            child.terminate()
            child.wait()


if __name__ == "__main__":
    main()
