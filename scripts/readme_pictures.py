#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the README's pictures of the real program on a virtual display (Xvfb,
1920 x 1080): the status line during the user's turn, while the computer thinks
and after a goal, and then, with a window manager (openbox) started, the window
maximized. (A capture of Xvfb's whole screen shows the boxes that a window owns
black, so a box is captured by itself and laid over the screen's picture.)

A scripted player clicks as a person would, reading the field off the screen:
the ball's colour, the goal strips, and which points are still free.
    scripts/readme_pictures.py [OUTPUT_FOLDER]     (default ui/screenshots)
Needs Xvfb, openbox, xdotool, xwd and ImageMagick's convert (QUILLET_PICTURE_PACKAGES
in scripts/deps.sh) and the program built in build/.
"""
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build", "ui", "quillet")
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "ui", "screenshots")

BALL = (242, 53, 115)
GOAL = (180, 180, 0)
FREE_POINT = (185, 195, 175)
# A free point the ball may step to next, as the field marks it.
STEP_MARK = (150, 155, 210)


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


class Screen:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)

    def xdotool(self, *args):
        return subprocess.run(("xdotool",) + args, env=self.env, capture_output=True, text=True).stdout

    def grab(self):
        """The whole screen: width, height and rows of RGB bytes."""
        xwd = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True, check=True)
        ppm = subprocess.run(["convert", "xwd:-", "-strip", "ppm:-"], input=xwd.stdout, capture_output=True,
                             check=True).stdout
        # The header's words, with comments left out, then one whitespace byte before the pixels.
        words, i = [], 0
        while len(words) < 4:
            while ppm[i:i + 1].isspace():
                i += 1
            if ppm[i:i + 1] == b"#":
                i = ppm.index(b"\n", i)
                continue
            j = i
            while not ppm[j:j + 1].isspace():
                j += 1
            words.append(ppm[i:j])
            i = j
        return int(words[1]), int(words[2]), ppm[i + 1:]

    def save(self, name, crop_to_window=True, box=None):
        out = os.path.join(OUT, name)
        xwd = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True, check=True)
        subprocess.run(["convert", "xwd:-", out], input=xwd.stdout, check=True)
        for window in self.window_named(box) if box else []:
            shape = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
            piece = subprocess.run(["xwd", "-id", window, "-silent", "-display", self.display], capture_output=True,
                                   check=True).stdout
            at = "+%s+%s" % (shape["X"], shape["Y"])
            subprocess.run(["convert", out, "xwd:-", "-geometry", at, "-composite", out], input=piece, check=True)
        if crop_to_window:
            subprocess.run(["convert", out, "-trim", "+repage", out], check=True)
        print("written:", out)

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def key(self, *keys):
        self.xdotool("key", *keys)

    def menu(self, *keys):
        """Through the menu by its keys, each once the menu before it is open."""
        for k in keys:
            self.key(k)
            time.sleep(0.4)

    def window_named(self, pattern):
        return self.xdotool("search", "--onlyvisible", "--name", pattern).split()


class Field:
    """Where the field lies on the screen, read off its goal strips."""

    def __init__(self, shot):
        w, h, data = shot
        self.w, self.h, self.data = w, h, data
        # The strips are the rows with a long run of the goal colour (the icon has some too).
        strip_rows, left = [], w
        run = bytes(GOAL) * 60
        for y in range(h):
            i = data.find(run, y * w * 3, (y + 1) * w * 3)
            while i >= 0 and (i - y * w * 3) % 3 != 0:
                i = data.find(run, i + 1, (y + 1) * w * 3)
            if i >= 0:
                strip_rows.append(y)
                left = min(left, (i - y * w * 3) // 3)
        if not strip_rows:
            raise RuntimeError("no field on the screen")
        top, bottom = min(strip_rows), max(strip_rows)
        self.c = (bottom - top + 1) // 30  # the bottom strip ends at the picture's last row
        ball_radius = self.c // 4 + 1
        self.x0 = left + ball_radius - 9 * self.c
        self.y0 = top

    def colour(self, px, py):
        i = (py * self.w + px) * 3
        return tuple(self.data[i:i + 3])

    def at(self, col, row):
        return self.x0 + col * self.c, self.y0 + row * self.c

    def ball(self):
        best = None
        for row in range(31):
            for col in range(23):
                if self.colour(*self.at(col, row)) == BALL:
                    best = (col, row)
        return best

    def free(self, col, row):
        if not (0 <= col <= 22 and 0 <= row <= 30):
            return False
        return self.colour(*self.at(col, row)) in (FREE_POINT, STEP_MARK, GOAL)


def candidates(field, ball):
    """The user's side attacks the top goal: nearest to it first, steps before kicks."""
    bx, by = ball
    steps = [(bx + dx, by + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0)]
    kicks = [(bx + 6 * dx, by + 6 * dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0)]
    kicks += [(x, 0) for x in range(9, 14) if abs(x - bx) <= 6 and by <= 6 and (x - bx == 0 or abs(x - bx) == by)]
    goal = lambda p: abs(p[0] - 11) + 2 * p[1]
    return sorted([p for p in steps if field.free(*p)], key=goal) + sorted([p for p in kicks if field.free(*p)], key=goal)


def one_move(screen):
    """Tries the best points until one moves the ball; False when none does (not the user's turn)."""
    field = Field(screen.grab())
    ball = field.ball()
    if ball is None:
        return False
    for p in candidates(field, ball):
        screen.click(*field.at(*p))
        time.sleep(0.15)
        if Field(screen.grab()).ball() != ball:
            return True
    return False


def goal_question_open(screen):
    return bool(screen.window_named("^congratulations$") or screen.window_named(r"^\.\. nothing but a man$"))


def start_display(logs):
    """Xvfb on a display it chose itself, 1920 x 1080: its Screen and its process."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stderr=open(os.path.join(logs, "xvfb"), "w"))
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        number += os.read(read_fd, 1)
    return Screen(":" + number.decode().strip()), xvfb


def start_game(screen, logs, **env):
    """The program on the screen with these variables set, past the reveal and the
    notice of who goes first, taking keys: its process."""
    env = dict(screen.env, QT_QPA_PLATFORM="xcb", **env)
    game = subprocess.Popen([PROGRAM], env=env, stderr=open(os.path.join(logs, "quillet"), "w"))
    while not screen.window_named("^Quillet$"):
        time.sleep(0.2)
    time.sleep(3)                      # the reveal
    screen.key("Return")               # who goes first
    time.sleep(0.5)
    # Without a window manager a window takes keys once clicked: on its status line.
    screen.click(700, 1048)
    return game


def save_window(screen, title, name):
    """The window of that title by itself, into OUT."""
    window = screen.window_named(title)[0]
    piece = subprocess.run(["xwd", "-id", window, "-silent", "-display", screen.display], capture_output=True,
                           check=True).stdout
    out = os.path.join(OUT, name)
    subprocess.run(["convert", "xwd:-", out], input=piece, check=True)
    print("written:", out)


def main():
    os.makedirs(OUT, exist_ok=True)
    logs = tempfile.mkdtemp()
    screen, xvfb = start_display(logs)
    children = [xvfb]
    try:
        children.append(start_game(screen, logs, QUILLET_SEED=os.environ.get("QUILLET_SEED", "3")))
        screen.menu("alt+g", "s", "m")     # Game, Strength, Master: a search of a second
        time.sleep(0.5)

        time.sleep(3)                      # the computer begins (QUILLET_SEED 3): its turn, ringed
        screen.save("status-your-turn.png")
        while not one_move(screen):
            time.sleep(0.3)
        one_move(screen)
        one_move(screen)                   # the third step hands over
        time.sleep(0.3)
        screen.save("status-computer-thinking.png")

        screen.menu("alt+g", "s", "b")     # Beginner, for a quick goal
        while not goal_question_open(screen):
            if not one_move(screen):
                time.sleep(0.3)
        time.sleep(2)                      # the box is drawn
        screen.save("status-after-goal.png", box=r"^(congratulations|\.\. nothing but a man)$")
        screen.key("Return")               # Yes: another game
        time.sleep(1)
        screen.key("Return")               # who goes first
        time.sleep(3)
        for _ in range(12):
            if not one_move(screen):
                time.sleep(0.5)
        children.append(subprocess.Popen(["openbox"], env=screen.env, stderr=subprocess.DEVNULL))
        time.sleep(2)
        # A double click on the title bar maximizes, as openbox has it; start-up
        # put the window at the top of the screen, centred.
        screen.xdotool("mousemove", "960", "8", "click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(1.5)
        screen.xdotool("mousemove", "5", "1075")
        time.sleep(0.3)
        screen.save("window-maximized.png", crop_to_window=False)
    finally:
        for child in reversed(children):
            child.terminate()
            child.wait()


if __name__ == "__main__":
    main()
