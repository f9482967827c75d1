#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""One Kalvori per settings file and display, on an X display with a D-Bus session bus: a
second start over the same folder (also reached through a link) hands over to the running
one and ends with status 0, and the running one shows its main window again, loaded afresh
where it had closed itself, with the launch's startup id; a start over another folder runs
as a program of its own; once the first has ended, a start over its folder runs as its
own. A folder removed and made anew under the same name is another folder, and a start on
another display shows its own window there: each runs as its own, and later starts come
to it. Then the desktop entry's Exec line, run from a scratch home as a menu runs it,
keeps config.ini in ~/.config/kalvori, and a second menu start from elsewhere hands over.
Last, the desktop's bus at $XDG_RUNTIME_DIR/bus serves where DBUS_SESSION_BUS_ADDRESS is
not set.

    tst_instance.py PROGRAM DESKTOP_ENTRY
"""

import os
import re
import shutil
import stat
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no caches in the source tree
from checks import check as expect, fail, summary
import xsession
from xsession import Session

PROGRAM = os.path.abspath(sys.argv[1])
ENTRY = sys.argv[2]
MAIN = "Kalvori 2.0"

def main():
    with Session(accessibility=False, bus=True) as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")

        def windows(title, display=None):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                                   env=dict(env, DISPLAY=display or env["DISPLAY"]), stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
            return found.stdout.split()

        def press_return(window):
            subprocess.run(["xdotool", "windowfocus", window], env=env, stderr=subprocess.DEVNULL)
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", "Return"], env=env, check=True)

        def start(name, cwd, argv=(PROGRAM,), extra=None):
            return session.spawn(name, list(argv), env=dict(env, **(extra or {})), cwd=cwd)

        def window_of(name, p, what, display=None, timeout=20):
            """Waits for the main window p's start shows; if it never comes, says what the
            start did meanwhile (ended, or still running) and printed."""
            try:
                session.wait_for(lambda: windows(MAIN, display), timeout, what)
            except xsession.SessionError as e:
                with open(os.path.join(session.scratch, name + ".log"), errors="replace") as f:
                    raise xsession.SessionError(
                        f"{e}; the start {'runs' if p.poll() is None else f'ended with {p.returncode}'}, "
                        f"printed {f.read()!r}") from None

        def folder_state(cwd):
            """What a start that hands over must leave as it was: the folder, and the file."""
            names = sorted(os.listdir(cwd))
            if "config.ini" not in names:
                return names, None
            with open(os.path.join(cwd, "config.ini"), "rb") as f:
                return names, f.read()

        def hands_over(name, cwd, kept=None, **kw):
            kept = kept or cwd  # the settings file's folder
            before = folder_state(kept)
            p = start(name, cwd, **kw)
            try:
                status = p.wait(15)
            except subprocess.TimeoutExpired:
                return expect(False, f"{name}: still running 15 s after a start over a kept settings file")
            with open(os.path.join(session.scratch, name + ".log"), errors="replace") as f:
                output = f.read()
            expect(folder_state(kept) == before, f"{name}: the folder or its config.ini changed with the start")
            return expect(status == 0 and not output, f"{name}: ended with {status}, printed {output!r}")

        def runs_alone(name, p):
            time.sleep(2)
            return expect(p.poll() is None, f"{name}: ended ({p.returncode}) instead of running as its own")

        # The first, with Check1 ticked: a press of its focused button (About) saves, opens
        # About, and the main window closes itself.
        a = session.workdir
        with open(os.path.join(a, "config.ini"), "w", newline="") as f:
            f.write("1\r\n#TRUE#\r\n")
        first = start("first", a)
        window_of("first", first, "main window of the first start")
        time.sleep(0.5)
        press_return(windows(MAIN)[0])
        session.wait_for(lambda: not windows(MAIN), 10, "main window to close itself")

        # A second start over the same file: the first loads its main window afresh.
        startup_id = "tst-instance-1_TIME4242"
        if hands_over("second", a, extra={"DESKTOP_STARTUP_ID": startup_id}):
            session.wait_for(lambda: windows(MAIN), 10, "main window shown again by the first")
            shown = windows(MAIN)
            expect(len(shown) == 1, f"{len(shown)} main windows after the hand-over")
            prop = subprocess.run(["xprop", "-id", shown[0], "_NET_STARTUP_ID"], env=env,
                                  stdout=subprocess.PIPE, text=True).stdout
            expect(startup_id in prop, f"the window shown does not carry the launch's startup id: {prop!r}")
        expect(first.poll() is None, "the first start ended")

        # The same folder through a link is the same file.
        link = os.path.join(session.scratch, "link")
        os.symlink(a, link)
        hands_over("through-link", link)
        expect(len(windows(MAIN)) == 1, "a start through a link opened another main window")

        # Another folder: a program of its own, which later starts there come to.
        b = os.path.join(session.scratch, "other")
        os.makedirs(b)
        other = start("other", b)
        if runs_alone("other", other):
            session.wait_for(lambda: len(windows(MAIN)) == 2, 10, "a second main window, over the other folder")
            hands_over("other-again", b)
            expect(len(windows(MAIN)) == 2, f"{len(windows(MAIN))} main windows; two expected")

        # Once the first has ended, its folder is free again.
        session._stop(first)
        again = start("after-first", a)
        runs_alone("after-first", again)
        for p in (other, again):
            session._stop(p)
        session.wait_for(lambda: not windows(MAIN), 10, "main windows to go")

        # A folder removed and made anew is another folder, though its path is the same: the
        # Kalvori still running over the old one keeps a file no start can reach any more.
        w = os.path.join(session.scratch, "w")
        os.makedirs(w)
        old_w = start("old-w", w)
        window_of("old-w", old_w, "main window over w")
        shutil.rmtree(w)
        os.makedirs(w)
        new_w = start("new-w", w)
        if runs_alone("new-w", new_w):
            session.wait_for(lambda: len(windows(MAIN)) == 2, 10, "a main window over the new w")
            hands_over("new-w-again", w)
            expect(len(windows(MAIN)) == 2, f"{len(windows(MAIN))} main windows over w, old and new; two expected")
        expect(old_w.poll() is None, "the Kalvori over the removed w ended")
        for p in (old_w, new_w):
            session._stop(p)
        session.wait_for(lambda: not windows(MAIN), 10, "main windows to go")

        # Another display, the same file: a window of its own there, which later starts on
        # that display come to.
        r, w_fd = os.pipe()
        session.spawn("Xvfb-2", ["Xvfb", "-displayfd", str(w_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                      pass_fds=(w_fd,))
        os.close(w_fd)
        second = ":" + xsession._read_line(r, "the second Xvfb")
        on_first = start("display-1", a)
        window_of("display-1", on_first, "main window on the first display")
        on_second = start("display-2", a, extra={"DISPLAY": second})
        if runs_alone("display-2", on_second):
            session.wait_for(lambda: windows(MAIN, second), 10, "a main window on the second display")
            hands_over("display-2-again", a, extra={"DISPLAY": second})
            expect(len(windows(MAIN, second)) == 1, f"{len(windows(MAIN, second))} main windows on {second}")
        expect(len(windows(MAIN)) == 1, f"{len(windows(MAIN))} main windows on {session.display}; one expected")
        for p in (on_first, on_second):
            session._stop(p)
        session.wait_for(lambda: not windows(MAIN), 10, "main windows to go")

        # From the menu: the desktop entry's Exec line, without field codes, from the home
        # folder, with XDG_CONFIG_HOME unset, so the default ~/.config applies.
        with open(ENTRY) as f:
            exec_line = re.sub(r" *%[fFuUdDnNickvm]", "", re.search(r"^Exec=(.*)$", f.read(), re.M).group(1))
        bin_dir = os.path.join(session.scratch, "bin")
        os.makedirs(bin_dir)
        os.symlink(PROGRAM, os.path.join(bin_dir, "kalvori"))
        home = session.home
        menu = {"PATH": bin_dir + os.pathsep + env["PATH"], "XDG_CONFIG_HOME": ""}
        menu_start = start("menu", home, argv=["sh", "-c", "exec " + exec_line], extra=menu)
        window_of("menu", menu_start, f"main window of '{exec_line}'")
        time.sleep(0.5)
        press_return(windows(MAIN)[0])
        kept = os.path.join(home, ".config", "kalvori", "config.ini")
        try:
            session.wait_for(lambda: os.path.exists(kept), 10, f"{kept}")
            with open(kept, "rb") as f:
                expect(f.read() in (b"0\r\n#FALSE#\r\n", b"0\r\n#TRUE#\r\n"), f"{kept} does not hold the settings")
            mode = stat.S_IMODE(os.stat(os.path.dirname(kept)).st_mode)
            expect(mode == 0o700, f"~/.config/kalvori was made with mode {mode:o}")
        except Exception as e:
            fail(f"'{exec_line}': {e}")
        expect(not os.path.exists(os.path.join(home, "config.ini")), f"'{exec_line}' wrote config.ini in the home")
        # Another menu start, in whatever folder, keeps the same file: it hands over.
        hands_over("menu-again", "/", kept=os.path.dirname(kept), argv=["sh", "-c", "exec " + exec_line], extra=menu)
        expect(menu_start.poll() is None, "the first menu start ended")
        session._stop(menu_start)
        session.wait_for(lambda: not windows(MAIN), 10, "main windows to go")

        # The desktop's own bus, at $XDG_RUNTIME_DIR/bus, with DBUS_SESSION_BUS_ADDRESS unset
        # (as a systemd user session may leave it): the starts meet on it.
        runtime = os.path.join(session.scratch, "runtime-with-bus")
        os.makedirs(runtime, mode=0o700)
        r, w_fd = os.pipe()
        session.spawn("dbus-daemon-2", ["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + runtime + "/bus",
                                        f"--print-address={w_fd}"], pass_fds=(w_fd,))
        os.close(w_fd)
        xsession._read_line(r, "the bus at $XDG_RUNTIME_DIR/bus")
        desktop = dict(env, XDG_RUNTIME_DIR=runtime)
        del desktop["DBUS_SESSION_BUS_ADDRESS"]
        c = os.path.join(session.scratch, "desktop")
        os.makedirs(c)
        keeper = session.spawn("runtime-bus", [PROGRAM], env=desktop, cwd=c)
        try:
            session.wait_for(lambda: windows(MAIN), 20, "main window, on the bus at $XDG_RUNTIME_DIR/bus")
        except xsession.SessionError as e:
            with open(os.path.join(session.scratch, "runtime-bus.log"), errors="replace") as f:
                fail(f"{e}; the start {'runs' if keeper.poll() is None else f'ended with {keeper.returncode}'}, "
                     f"printed {f.read()!r}")
            return summary()
        p = session.spawn("runtime-bus-again", [PROGRAM], env=desktop, cwd=c)
        try:
            expect(p.wait(15) == 0, f"a second start over $XDG_RUNTIME_DIR/bus ended with {p.returncode}")
        except subprocess.TimeoutExpired:
            fail("a second start over $XDG_RUNTIME_DIR/bus is still running: it did not hand over")
        expect(keeper.poll() is None and len(windows(MAIN)) == 1,
               "the start that kept the file over $XDG_RUNTIME_DIR/bus ended, or a second window opened")

    return summary()


if __name__ == "__main__":
    sys.exit(main())
