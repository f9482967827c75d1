#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""Kalvori on a plain X display with no D-Bus and no accessibility bus at all: it starts,
a calculator opens and computes from the keyboard (which also announces its result, to
nobody), the window closes, and Exit ends the program with status 0, having printed
nothing. Then two starts over the same folder each run as their own, as they must with no
bus to meet on, and no bus has been started for them: libdbus, asked for a session bus
where there is none, runs dbus-launch for an X display, and both it and the dbus-daemon it
starts outlive the program.

    tst_nobus.py PROGRAM
"""

import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no caches in the source tree
from checks import check, summary
from xsession import Session


def buses_started_for(session):
    """The dbus-daemon and dbus-launch processes started from this session's programs:
    they run with its XDG_RUNTIME_DIR in their environment."""
    mark = ("XDG_RUNTIME_DIR=" + session.runtime_dir).encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm") as f:
                name = f.read().strip()
            if name not in ("dbus-daemon", "dbus-launch"):
                continue
            with open(f"/proc/{entry}/environ", "rb") as f:
                if mark in f.read().split(b"\0"):
                    found.append((int(entry), name))
        except OSError:
            pass
    return found

PROGRAM = os.path.abspath(sys.argv[1])


def main():
    with Session(accessibility=False) as session:
        env = session.env
        assert "DBUS_SESSION_BUS_ADDRESS" not in env

        def windows(title):
            found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            return found.stdout.split()

        def keys(*names):
            for name in names:
                subprocess.run(["xdotool", "key", name], env=env, check=True)
                time.sleep(0.15)

        program = session.start_program(PROGRAM, config="0\r\n#TRUE#\r\n")
        session.wait_for(lambda: windows("Kalvori 2.0"), 20, "main window")
        time.sleep(0.5)
        keys("Tab", "Tab", "Tab", "Return")  # About, HowMuchLeft, When Will It Be, Which Day
        session.wait_for(lambda: windows("WhichDay"), 10, "Which Day window")
        time.sleep(0.5)
        subprocess.run(["xdotool", "type", "--delay", "50", "01/01/2000"], env=env, check=True)
        keys("Return", "Tab", "Tab", "Return")  # OK; then the Close button
        session.wait_for(lambda: not windows("WhichDay"), 10, "Which Day to close")
        time.sleep(0.5)
        keys("Tab", "Return")  # from Which Day to the check box, where Enter is Exit
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            sys.exit("FAIL: the keys did not end the program")
        output = session.program_output()
        check(status == 0, f"the program ended with status {status}")
        check(not output, f"the program printed: {output!r}")

        if not shutil.which("dbus-launch"):
            print("note: no dbus-launch here (Debian's dbus-x11), so nothing could start a bus")
        first = session.spawn("first", [PROGRAM], env=dict(env, QT_QPA_PLATFORM="xcb"), cwd=session.workdir)
        session.wait_for(lambda: len(windows("Kalvori 2.0")) == 1, 20, "the first main window")
        second = session.spawn("second", [PROGRAM], env=dict(env, QT_QPA_PLATFORM="xcb"), cwd=session.workdir)
        try:
            session.wait_for(lambda: len(windows("Kalvori 2.0")) == 2, 20, "a second main window")
        except Exception as e:
            check(False, f"two starts in one folder: {e}")
        time.sleep(1)
        check(first.poll() is None and second.poll() is None,
              f"two starts in one folder: one ended ({first.poll()}, {second.poll()}) instead of both running")
        for p in (first, second):
            session._stop(p)
        left = buses_started_for(session)
        check(not left, f"a session bus was started and is left behind: {left}")
        for pid, _ in left:
            os.kill(pid, signal.SIGTERM)
        return summary()


if __name__ == "__main__":
    sys.exit(main())
