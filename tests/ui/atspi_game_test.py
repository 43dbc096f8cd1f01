# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program as a screen reader's user meets it, through AT-SPI: the
tree's names and roles, then a whole game against the computer played with keys
alone, each step chosen from what the field's description says, to a goal.
   atspi_game_test.py PROGRAM"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Desktop, skip, wait_for  # noqa: E402

# The letters around S step in their direction.
KEYS = {"up-left": "q", "up": "w", "up-right": "e", "left": "a", "right": "d",
        "down-left": "z", "down": "x", "down-right": "c"}
# Towards the goal attacked first, then aside, back last.
PREFERENCE = ["up", "up-left", "up-right", "left", "right", "down-left", "down-right", "down"]


def main(program):
    with Desktop() as desktop:
        os.environ.update(desktop.env)
        try:
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi
        except (ImportError, ValueError):
            skip("the AT-SPI client library is missing (gir1.2-atspi-2.0, python3-gi)")
        Atspi.init()
        # Another program's window, for the user to turn to while the computer thinks.
        elsewhere = desktop.start(["xmessage", "elsewhere"], stderr=subprocess.DEVNULL)
        game = desktop.start([program], env={
            "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QUILLET_SEED": "5",
            "QUILLET_PACE": "20", "LANGUAGE": "en", "LANG": "C.UTF-8", "LC_ALL": ""})
        reader = Reader(Atspi, game.pid)
        reader.check_tree()
        result = play(desktop, reader, game, elsewhere)
        print(f"game over: {result}")
        wait_for("the program's end", lambda: game.poll() is not None, 20)
        assert game.returncode == 0, f"exit {game.returncode}"


class Reader:
    def __init__(self, atspi, pid):
        self.atspi = atspi
        self.app = wait_for("the program on the accessibility bus", lambda: self._find_app(pid))
        # What a screen reader hears without asking: the field's changes of description.
        self.told = []
        self.listener = atspi.EventListener.new(
            lambda event: event.source.get_name() == "Field" and self.told.append(event.any_data))
        self.listener.register("object:property-change:accessible-description")
        from gi.repository import GLib
        self.events = GLib.MainContext.default()

    def hear(self):
        while self.events.iteration(False):
            pass

    def _find_app(self, pid):
        desktop = self.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def windows(self):
        self.app.clear_cache()
        found = []
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.get_state_set().contains(self.atspi.StateType.SHOWING):
                found.append(child)
        return found

    def find(self, root, test):
        if test(root):
            return root
        for i in range(root.get_child_count()):
            child = root.get_child_at_index(i)
            if child is not None:
                hit = self.find(child, test)
                if hit is not None:
                    return hit
        return None

    def main_window(self):
        return wait_for("the main window", lambda: next(
            (w for w in self.windows() if w.get_role_name() == "frame" and w.get_name() == "Quillet"), None))

    def field(self):
        return self.find(self.main_window(), lambda a: a.get_name() == "Field")

    def description(self, field):
        self.hear()
        field.clear_cache()
        return field.get_description() or ""

    def box(self, active=False):
        """A message box open over the game (and with the keyboard, if asked): its text."""
        for window in self.windows():
            if active and not window.get_state_set().contains(self.atspi.StateType.ACTIVE):
                continue
            if window.get_role_name() in ("dialog", "alert"):
                label = self.find(window, lambda a: a.get_role_name() == "label" and a.get_name())
                return label.get_name() if label else window.get_name() or "?"
        return None

    def labels(self):
        found = []
        self.find(self.main_window(), lambda a: a.get_role_name() == "label" and found.append(a.get_name()) and False)
        return found

    def open_menu(self, item):
        """A menu on the screen that holds the item."""
        showing = self.atspi.StateType.SHOWING
        self.app.clear_cache()
        return self.find(self.app, lambda a: a.get_role_name() == "menu item" and item in (a.get_name() or "")
                         and a.get_state_set().contains(showing) and a.get_parent().get_state_set().contains(showing)
                         and a.get_parent().get_role_name() != "menu bar")

    def check_tree(self):
        window = self.main_window()
        field = wait_for("the field", self.field)
        assert field.get_role_name() == "canvas", field.get_role_name()
        states = field.get_state_set()
        assert states.contains(self.atspi.StateType.FOCUSABLE), "the field cannot take the focus"
        labels = self.labels()
        assert any("Level: Classic" in text for text in labels), labels
        print("tree: frame 'Quillet', canvas 'Field', status labels", labels)

    def check_dialog(self, desktop, key, title):
        """Every picture of the dialog is named, and its button has the focus."""
        desktop.key(key)
        dialog = wait_for(title, lambda: next((w for w in self.windows() if w.get_name() == title), None), 10)
        pictures = []
        self.find(dialog, lambda a: a.get_role_name() == "image" and pictures.append(a.get_name()) and False)
        assert pictures and all(pictures), f"{title}: pictures {pictures}"
        focused = self.atspi.StateType.FOCUSED
        first = wait_for("a control with the focus", lambda: self.find(dialog, lambda a: a.get_state_set().contains(focused)), 10)
        assert first.get_role_name() == "push button", first.get_role_name()
        print(f"{title}: pictures {pictures}, focus on {first.get_role_name()} '{first.get_name()}'")
        desktop.key("Escape")
        wait_for(f"{title} to close", lambda: all(w.get_name() != title for w in self.windows()), 10)

    def check_focus(self, field):
        wait_for("the focus on the field", lambda: field.get_state_set().contains(self.atspi.StateType.FOCUSED), 10)


def choose(description):
    """The key for the next move, from the description alone."""
    kick = re.search(r"Kick targets: ([^.]*)\.", description)
    if kick:
        return [KEYS[best(kick.group(1))], "Return"]
    opened = re.search(r"Open: ([^.]*)\.", description)
    if opened:
        return [KEYS[best(opened.group(1))]]
    if "No step is open." in description:
        return ["BackSpace"]
    return None


def best(listed):
    open_ways = [way.strip() for way in listed.split(",")]
    return next(way for way in PREFERENCE if way in open_ways)


def x_window(desktop, pid, name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", name],
                           env=desktop.env, capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def demands_attention(desktop, window):
    state = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], env=desktop.env, capture_output=True,
                           text=True).stdout
    return "_NET_WM_STATE_DEMANDS_ATTENTION" in state


def look_away_while_the_computer_thinks(desktop, reader, field, game, elsewhere, key):
    """The turn's last step, then another program's window is made active: the computer's
    answer (Master thinks for a second) asks for attention, which goes once the
    user is back."""
    window = wait_for("the game's window", lambda: x_window(desktop, game.pid, "^Quillet$"), 10)
    other = wait_for("the other program's window", lambda: x_window(desktop, elsewhere.pid, "."), 10)
    assert not demands_attention(desktop, window)
    desktop.key(key)
    subprocess.run(["xdotool", "windowactivate", "--sync", other], env=desktop.env, check=True)
    wait_for("the game to ask for attention", lambda: demands_attention(desktop, window), 15)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=desktop.env, check=True)
    reader.check_focus(field)
    wait_for("the request for attention to go", lambda: not demands_attention(desktop, window), 10)


def play(desktop, reader, game, elsewhere):
    field = reader.field()
    said = set()
    moves = 0
    while True:
        assert game.poll() is None, "the program ended before a goal"
        box = wait_for("a box or a move of the user's", lambda: reader.box() or (
            "field" if choose(reader.description(field)) else None), 60)
        if box != "field":
            # The window manager gives a new box the keyboard a moment after it shows.
            box = wait_for("the box to take the keys", lambda: reader.box(active=True), 10)
            if "Try again?" in box:
                # After a goal: No ends the program.
                description = reader.description(field)
                assert "scored" in description, description
                desktop.key("n")
                print("told:", sorted(said), f"and {len(reader.told)} changes of the description unasked")
                assert len(reader.told) > moves, "the field's changes were not told to the screen reader"
                return description.split(".")[0]
            desktop.key("Return")
            wait_for("the box to close", lambda: reader.box() is None, 10)
            continue
        description = reader.description(field)
        if moves == 0:
            reader.check_focus(field)
            # Master chosen by keys through the menus: afterwards the letters are
            # the field's again, H a hint rather than the Help menu.
            desktop.key("alt+g")
            wait_for("the Game menu", lambda: reader.open_menu("Strength"), 10)
            desktop.key("s")
            wait_for("the Strength menu", lambda: reader.open_menu("Master"), 10)
            desktop.key("m")
            wait_for("the level Master", lambda: any("Level: Master" in t for t in reader.labels()), 10)
            reader.check_dialog(desktop, "F1", "How to play")
            reader.check_dialog(desktop, "alt+slash", "About")
            desktop.key("h")
            description = wait_for("the hint", lambda: (lambda d: "Hint:" in d and d)(reader.description(field)), 30)
            said.add("a hint")
        if "played:" in description:
            said.add("other side's turn")
        if "blocked" in description:
            said.add("a block")
        keys = choose(description)
        print("step", moves, keys, "|", description, flush=True)
        if "1 step left" in description and "attention" not in said and len(keys) == 1:
            look_away_while_the_computer_thinks(desktop, reader, field, game, elsewhere, keys[0])
            said.add("attention")
            moves += 1
            continue
        desktop.key(keys[0])
        if len(keys) > 1:
            wait_for("the kick's aim", lambda: "Aimed at" in reader.description(field), 10)
            said.add("a kick's aim")
            desktop.key(*keys[1:])
        moves += 1
        assert moves < 400, "no goal after 400 moves"
        wait_for("the field to change", lambda: reader.description(field) != description or reader.box(), 30)


if __name__ == "__main__":
    main(sys.argv[1])
