# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program as a Wayland client of weston.
   wayland_test.py PROGRAM

Under the headless backend, which tells no panel to its clients: the window
fits the output below weston's panel, the whole field and the status line under
it on the screen. The headless backend has no seat, so nothing can click there;
the step by a click is taken under weston's X11 backend, on a virtual X display
of the test's own, whose pointer weston hands to its Wayland clients as any seat's."""

import contextlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Desktop, skip, wait_for  # noqa: E402

BACKGROUND = (245, 255, 235)
GOAL = (180, 180, 0)
BALL = (242, 53, 115)


class Picture:
    """An 8-bit RGB or RGBA PNG, as weston's screenshooter writes it."""

    def __init__(self, path):
        data = open(path, "rb").read()
        pos, chunks = 8, []
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
                self.step = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                chunks.append(body)
            pos += 12 + length
        raw = zlib.decompress(b"".join(chunks))
        stride = self.width * self.step
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            kind = raw[y * (stride + 1)]
            row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                left = row[i - self.step] if i >= self.step else 0
                up = previous[i]
                corner = previous[i - self.step] if i >= self.step else 0
                if kind == 1:
                    row[i] = (row[i] + left) & 255
                elif kind == 2:
                    row[i] = (row[i] + up) & 255
                elif kind == 3:
                    row[i] = (row[i] + (left + up) // 2) & 255
                elif kind == 4:
                    guess = left + up - corner
                    best = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                               (abs(guess - corner), 2, corner))[2]
                    row[i] = (row[i] + best) & 255
            rows.append(bytes(row))
            previous = row
        self.rows = rows

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * self.step:x * self.step + 3])

    def box_of(self, colour, area=None):
        x0, y0, x1, y1 = area or (0, 0, self.width - 1, self.height - 1)
        xs, ys = [], []
        for y in range(y0, y1 + 1):
            row = self.rows[y]
            for x in range(x0, x1 + 1):
                if tuple(row[x * self.step:x * self.step + 3]) == colour:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None


class Weston:
    def __init__(self, desktop, backend, size=(1280, 1024)):
        self.desktop = desktop
        self.socket = f"quillet-{backend}"
        self.folder = tempfile.mkdtemp(dir=desktop.env["XDG_RUNTIME_DIR"])
        # The screenshooter answers only with --debug; pixman draws, headless's
        # default renderer draws nothing.
        desktop.start(["weston", f"--backend={backend}-backend.so", "--use-pixman", f"--socket={self.socket}",
                       f"--width={size[0]}", f"--height={size[1]}", "--debug", "--idle-time=0"],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(desktop.env["XDG_RUNTIME_DIR"], self.socket)))
        self.env = {"WAYLAND_DISPLAY": self.socket}

    def screenshot(self):
        for old in os.listdir(self.folder):
            os.remove(os.path.join(self.folder, old))
        subprocess.run(["weston-screenshooter"], cwd=self.folder, env={**self.desktop.env, **self.env},
                       timeout=20, check=True)
        shots = [name for name in os.listdir(self.folder) if name.endswith(".png")]
        return Picture(os.path.join(self.folder, shots[0])) if shots else None

    def start_game(self, program):
        # The seed lets the user begin: no move of the computer's comes before the click.
        return self.desktop.start([program], env={**self.env, "QT_QPA_PLATFORM": "wayland", "QUILLET_SEED": "1",
                                                  "QUILLET_PACE": "20", "LANGUAGE": "en", "LANG": "C.UTF-8"})


def field_of(shot):
    """The field's background, the two goal strips and the ball, once all are seen."""
    field = shot.box_of(BACKGROUND)
    if not field:
        return None
    ball = shot.box_of(BALL, field)
    if not ball:
        return None
    x0, y0, x1, y1 = field
    goals = [y for y in range(y0, y1 + 1) if shot.pixel((x0 + x1) // 2, y) == GOAL]
    if not goals or goals[-1] - goals[0] < 100:
        return None
    return field, goals, ball


@contextlib.contextmanager
def game_on_weston(program, backend):
    """The program on weston with this backend, once its field is on the output:
    the desktop, weston, the field's box and the goal strips' rows."""
    with Desktop(window_manager=False, buses=False) as desktop:
        weston = Weston(desktop, backend)
        game = weston.start_game(program)
        field, goals, _ = wait_for("the field on weston's output", lambda: field_of(weston.screenshot()), 30)
        yield desktop, weston, field, goals
        game.terminate()


def status_line(shot):
    """The rows of the status line's letters: dark ones between the bottom goal
    and the output's edge, none on the edge itself."""
    found = field_of(shot)
    if not found:
        return None
    _, goals, _ = found
    below = range(goals[-1] + 1, shot.height)
    letters = [y for y in below if any(sum(shot.pixel(x, y)) < 200 for x in range(0, shot.width // 3))]
    return letters if letters and letters[-1] < shot.height - 2 else None


def headless(program):
    with game_on_weston(program, "headless") as (_, weston, field, _):
        # The window's first picture may come before weston has maximized it.
        letters = wait_for("the status line under the field, on the output",
                           lambda: status_line(weston.screenshot()), 20)
        print(f"headless: field {field}, status line rows {letters[0]}..{letters[-1]}")


def click(desktop, at):
    """Weston's X11 backend moves its pointer by the X pointer's motions, from
    where its own pointer is: into the corner first, where it stops, then to the
    point."""
    for x, y in [(at[0] + 1, at[1] + 1), (0, 0), at]:
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=desktop.env, check=True)
    subprocess.run(["xdotool", "click", "1"], env=desktop.env, check=True)


def clicked(program):
    with game_on_weston(program, "x11") as (desktop, weston, field, goals):
        shot = weston.screenshot()
        goal_row = goals[-1]
        strip = [x for x in range(shot.width) if shot.pixel(x, goal_row) == GOAL]
        cell = (strip[-1] - strip[0] + 1) / 4.4  # the strip covers the goal mouth's four cells and a ball's width
        # The notice of who begins goes with Enter; the pointer over weston's
        # window gives it the keyboard.
        subprocess.run(["xdotool", "mousemove", "10", "10"], env=desktop.env, check=True)
        desktop.key("Return")
        # The clicks go to the ball's neighbours in turn, until one is free.
        rest = wait_for("the ball to rest", lambda: (lambda a, b: a == b and a)(
            weston.screenshot().box_of(BALL, field), weston.screenshot().box_of(BALL, field)), 30)
        centre = ((rest[0] + rest[2]) // 2, (rest[1] + rest[3]) // 2)
        print(f"x11: the ball rests at {centre}, a cell is {cell:.1f} pixels")
        for dx, dy in [(0, -1), (-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1)]:
            target = (round(centre[0] + dx * cell), round(centre[1] + dy * cell))
            click(desktop, target)
            try:
                moved = wait_for("the ball to move", lambda: (lambda b: b != rest and b)(
                    weston.screenshot().box_of(BALL, field)), 3)
            except TimeoutError:
                continue
            after = ((moved[0] + moved[2]) // 2, (moved[1] + moved[3]) // 2)
            assert abs(after[0] - target[0]) <= 2 and abs(after[1] - target[1]) <= 2, (after, target)
            print(f"x11: a click on {target} stepped the ball there")
            break
        else:
            raise AssertionError("no click on a neighbour of the ball moved it")


def main(program):
    for tool in ["weston", "weston-screenshooter"]:
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed (weston)")
    if not os.path.exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"):
        skip("Qt's Wayland plugin is not installed (qt6-wayland)")
    headless(program)
    clicked(program)


if __name__ == "__main__":
    main(sys.argv[1])
