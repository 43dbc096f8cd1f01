#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the README's pictures of what the field tells, from the real program on
a virtual display (Xvfb, 1920 x 1080), played by the mouse as a person would:
a turn in progress with the marks of the next steps and the goals' arrows, the
status line after a refused step, and the status line in a dead end. The player
reads the field off the screen as scripts/readme_pictures.py does, and the
marks tell it where the ball may step: it heads for the tightest corners until
a step leaves no mark around the ball in the middle of its turn.
    scripts/field_pictures.py [OUTPUT_FOLDER]     (default ui/screenshots)
Needs what scripts/readme_pictures.py needs.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readme_pictures as pictures  # noqa: E402

pictures.OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(pictures.ROOT, "ui", "screenshots")
NEIGHBOURS = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if (dx, dy) != (0, 0)]


def marked(field, ball):
    """The neighbours of the ball the field marks as its next steps."""
    return [(ball[0] + dx, ball[1] + dy) for dx, dy in NEIGHBOURS
            if 0 <= ball[0] + dx <= 22 and 0 <= ball[1] + dy <= 30
            and field.colour(*field.at(ball[0] + dx, ball[1] + dy)) == pictures.STEP_MARK]


def tightest(field, ball, targets):
    """The target with the fewest free points around it, the goal's side last."""
    def free_around(p):
        return sum(field.free(p[0] + dx, p[1] + dy) for dx, dy in NEIGHBOURS if (p[0] + dx, p[1] + dy) != ball)
    return min(targets, key=lambda p: (free_around(p), -p[1]))


def settle(screen, seconds=1.5):
    """The field once the ball has stood still for a while (the computer's answer replayed)."""
    field = pictures.Field(screen.grab())
    still = time.time()
    while time.time() - still < seconds:
        time.sleep(0.25)
        now = pictures.Field(screen.grab())
        if now.ball() != field.ball():
            still = time.time()
        field = now
    return field


def main():
    os.makedirs(pictures.OUT, exist_ok=True)
    logs = tempfile.mkdtemp()
    screen, xvfb = pictures.start_display(logs)
    children = [xvfb]
    try:
        env = dict(screen.env, QT_QPA_PLATFORM="xcb", QUILLET_SEED=os.environ.get("QUILLET_SEED", "5"))
        children.append(subprocess.Popen([pictures.PROGRAM], env=env, stderr=open(os.path.join(logs, "quillet"), "w")))
        while not screen.window_named("^Quillet$"):
            time.sleep(0.2)
        time.sleep(3)                      # the reveal
        screen.key("Return")               # who goes first
        time.sleep(0.5)
        screen.click(700, 1048)            # the window takes keys once clicked
        screen.menu("alt+g", "s", "b")     # Beginner: quick answers
        field = settle(screen)

        # A step of the user's turn, the pointer resting on a mark.
        while not marked(field, field.ball()):
            field = settle(screen)
        ball = field.ball()
        screen.click(*field.at(ball[0], ball[1] - 1) if (ball[0], ball[1] - 1) in marked(field, ball)
                     else field.at(*marked(field, ball)[0]))
        time.sleep(0.5)
        field = pictures.Field(screen.grab())
        ball = field.ball()
        target = marked(field, ball)[0]
        screen.xdotool("mousemove", *map(str, field.at(*target)))
        time.sleep(0.5)
        screen.save("field-marks.png")

        # A click on the point the ball came from.
        came_from = [p for p in ((ball[0] + dx, ball[1] + dy) for dx, dy in NEIGHBOURS)
                     if not field.free(*p) and field.colour(*field.at(*p)) == (50, 50, 180)]
        screen.click(*field.at(*came_from[0]))
        time.sleep(0.3)
        screen.save("status-refused-step.png")
        time.sleep(4.5)                    # the note goes

        steps = 1                          # of the user's turn in hand
        for _ in range(600):
            field = pictures.Field(screen.grab())
            ball = field.ball()
            targets = marked(field, ball)
            if not targets or steps == 3:
                # The computer's answer, then the user's next turn: marks again, or
                # none when a kick is due or the game is over.
                field = settle(screen)
                steps = 0
                if marked(field, field.ball()):
                    continue
                if not pictures.one_move(screen) and pictures.goal_question_open(screen):
                    screen.key("Return")       # another game
                    time.sleep(1)
                    screen.key("Return")       # who goes first
                    time.sleep(3)
                continue
            screen.click(*field.at(*tightest(field, ball, targets)))
            steps += 1
            time.sleep(0.3)
            after = pictures.Field(screen.grab())
            if steps < 3 and after.ball() != ball and not marked(after, after.ball()):
                screen.xdotool("mousemove", "5", "5")
                time.sleep(0.3)
                screen.save("status-dead-end.png")
                return
        raise RuntimeError("no dead end in 600 moves")
    finally:
        for child in reversed(children):
            child.terminate()
            child.wait()


if __name__ == "__main__":
    main()
