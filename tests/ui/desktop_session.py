# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop of the test's own for the real program: Xvfb, with a window manager,
a private session bus and its accessibility bus unless told otherwise. Every process started here is
ended when the desktop is left; every wait is bounded."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# ctest's code for a skip; under CI=true a skip is a failure.
SKIP = 77


def skip(why):
    print(f"SKIP: {why}", flush=True)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def wait_for(what, check, seconds=20.0, every=0.02):
    """Polls check until it gives something true, for at most `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {seconds} s for {what}")
        time.sleep(every)


class Desktop:
    def __init__(self, size="1280x1024x24", window_manager=True, buses=True):
        self.size = size
        self.window_manager = window_manager
        self.buses = buses
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="quillet-desktop-")
        self.env = dict(os.environ)

    def __enter__(self):
        for tool in ["Xvfb", "dbus-daemon", "xdotool"] + (["openbox"] if self.window_manager else []):
            if shutil.which(tool) is None:
                skip(f"{tool} is not installed (scripts/deps.sh lists it)")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        self.env.pop("WAYLAND_DISPLAY", None)
        self._start_display()
        if self.buses:
            self._start_buses()
        if self.window_manager:
            self.start(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL)
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, command, env=None, **options):
        process = subprocess.Popen(command, env={**self.env, **(env or {})}, stdin=subprocess.DEVNULL,
                                   **options)
        self.processes.append(process)
        return process

    def _start_display(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
                    "-nolisten", "tcp", "-nolisten", "unix"], pass_fds=(write_end,),
                   stderr=subprocess.DEVNULL)
        os.close(write_end)
        digits = b""
        deadline = time.monotonic() + 20
        while not digits.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            digits += chunk
        os.close(read_end)
        if not digits.strip():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + digits.decode().strip()

    def _start_buses(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            skip("at-spi-bus-launcher is not installed (at-spi2-core)")
        self.start([launcher, "--launch-immediately"], stderr=subprocess.DEVNULL)
        # The launcher owns its name on the session bus once the accessibility bus runs.
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)
