#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""What is Wayland's own, with the program on a headless Weston (the tests' module,
westontest.c, gives it a seat and xdg-activation) and a session bus:

- every calculator and About is a transient of the main window (xdg_toplevel.set_parent
  with the main window's toplevel, as WAYLAND_DEBUG shows), and a warning one of the
  window it warns over; and each of them stays when the main window closes itself;
- a second start over the same settings file, given an activation token by its launcher,
  hands over and ends, and the first asks the compositor to activate its main window with
  that token, which gives the main window the keyboard focus; the same when the main
  window had closed itself and is loaded afresh;
- the fallbacks: a WAYLAND_DISPLAY whose compositor is gone, with an X display beside it,
  runs on X11 and prints nothing; without one, the one line and status 1; without Qt's
  Wayland plugin the program runs through Weston's X server (XWayland) and prints nothing;
  and with no session at all but XDG_SESSION_TYPE=wayland, it says it needs one.

Window positions are the compositor's on Wayland, and nothing here asks where a window is.

    tst_wayland.py PROGRAM WESTON_MODULE
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no caches in the source tree
import screenreader as sr
from checks import check, fail, summary
from xsession import Session, SessionError

PROGRAM = os.path.abspath(sys.argv[1])
MODULE = os.path.abspath(sys.argv[2])
MAIN = "Kalvori 2.0"
NO_SESSION = "kalvori: needs a graphical session (X11 or Wayland), and none could be opened ({})\n"
# Qt's bridge logs a client's question about an object just destroyed: see tst_atspi.py.
STALE_OBJECT = re.compile(r'qt\.accessibility\.atspi: Could not find accessible on path: "[^"]*"$')


class Requests:
    """The requests a program made of the compositor, read from its WAYLAND_DEBUG log
    (where libwayland writes an object as interface@id, or from 1.23 on interface#id)."""

    def __init__(self, log):
        self.lines = [line for line in log.splitlines() if " -> " in line]

    def calls(self, pattern):
        return [m for line in self.lines if (m := re.search(pattern, line))]

    def toplevels(self, title):
        """The toplevels given the title, oldest first."""
        return [m.group(1) for m in self.calls(r"-> (xdg_toplevel[@#]\d+)\.set_title\(\"" + re.escape(title) + r"\"\)")]

    def parents(self, toplevel):
        """The parents set, in order; a parent unset (nil) is none."""
        return [m.group(1) for m in self.calls(re.escape(toplevel) + r"\.set_parent\((xdg_toplevel[@#]\d+)\)")]

    def surface_of(self, toplevel):
        """The wl_surface whose toplevel it is: get_xdg_surface, then get_toplevel."""
        xdg = self.calls(r"(xdg_surface[@#]\d+)\.get_toplevel\(new id " + re.escape(toplevel) + r"\)")
        if not xdg:
            return None
        surface = self.calls(r"get_xdg_surface\(new id " + re.escape(xdg[-1].group(1)) + r", (wl_surface[@#]\d+)\)")
        return surface[-1].group(1) if surface else None

    def activations(self):
        return [(m.group(1), m.group(2)) for m in self.calls(r"xdg_activation_v1[@#]\d+\.activate\(\"([^\"]*)\", (wl_surface[@#]\d+)\)")]


def program_output(session):
    return "".join(line + "\n" for line in session.program_output().splitlines()
                   if not line.startswith("[") and not STALE_OBJECT.match(line))


def keyboard_on(log):
    """The surface that last got the keyboard focus, from a WAYLAND_DEBUG log."""
    enters = re.findall(r"\] (?:\{[^}]*\} )?wl_keyboard[@#]\d+\.enter\(\d+, (wl_surface[@#]\d+)", log)
    return enters[-1] if enters else None


def surface_of_window(session, title):
    """The surface of the last toplevel with the title and no parent (a main window)."""
    requests = Requests(session.program_output())
    toplevels = [t for t in requests.toplevels(title) if not requests.parents(t)]
    return requests.surface_of(toplevels[-1]) if toplevels else None


def main_frame():
    """The running program on the bus, and its main window: a program that has ended may
    still be listed for a moment."""
    def find():
        desktop = sr.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.name != "Kalvori":
                continue
            for j in range(app.childCount):
                w = app.getChildAtIndex(j)
                if (w.getRole() == sr.pyatspi.ROLE_FRAME and w.name == MAIN
                        and sr.pyatspi.STATE_SHOWING in sr.states(w)):
                    return app, w
        return None
    return sr.wait_until(find, 20, "the main window on the bus")


def alerts(app):
    return sum(1 for i in range(app.childCount) if app.getChildAtIndex(i).getRole() == sr.pyatspi.ROLE_ALERT)


def transients(session):
    """Each window the main window opens is its transient, and a warning the window's."""
    # A settings file with no write bit is locked, for root too: the first button pressed
    # warns, over the main window. (Written by hand, with LF endings, so that the save has
    # other bytes to write: a save of what the file holds is no change and warns of none.)
    path = os.path.join(session.workdir, "config.ini")
    session.start_program(PROGRAM, config="0\n#TRUE#\n", extra_env={"WAYLAND_DEBUG": "1"})
    os.chmod(path, 0o444)
    app, main = main_frame()
    tools = (("Which Day", "WhichDay"), ("HowMuchLeft", "How Much Left"), ("When Will It Be", "When Will It Be"),
             ("About", "About Kalvori 2.0"))
    for button, title in tools:
        sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, button), "Press")
        sr.window(app, title)
    sr.wait_until(lambda: alerts(app) == 1, 10, "the warning that the settings are not saved")
    # Ticked, the box makes the main window close itself when it opens a window: the
    # windows it opened stay, the warning too.
    check1 = sr.find(main, sr.pyatspi.ROLE_CHECK_BOX)
    sr.act(check1, "Toggle")
    sr.wait_until(lambda: sr.pyatspi.STATE_CHECKED in sr.states(check1), 5, "the check box ticked")
    sr.act(sr.find(sr.window(app, "WhichDay"), sr.pyatspi.ROLE_PUSH_BUTTON, "Close"), "Press")
    sr.window_gone(app, "WhichDay")
    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Which Day"), "Press")
    # The warning has the main window's title too, but it is no frame.
    sr.wait_until(lambda: not any(app.getChildAtIndex(i).getRole() == sr.pyatspi.ROLE_FRAME
                                  for i in range(app.childCount)), 10, "the main window to go")
    time.sleep(1)  # what Qt closes with a window, it closes at once
    for _, title in tools:
        try:
            sr.window(app, title, timeout=2)
        except AssertionError:
            fail(f"{title} closed with the main window")
    check(alerts(app) == 1, "the warning closed with the main window")

    requests = Requests(session.program_output())
    main_toplevel = [t for t in requests.toplevels(MAIN) if not requests.parents(t)]
    if not check(len(main_toplevel) == 1, f"main window toplevels: {main_toplevel}"):
        return
    for title in [t for _, t in tools] + [MAIN]:
        opened = [t for t in requests.toplevels(title) if t not in main_toplevel]
        # Which Day twice (the second time the main window closed itself); the warning,
        # titled as the main window, once.
        check(len(opened) == (2 if title == "WhichDay" else 1), f"{title}: toplevels {opened}")
        for toplevel in opened:
            check(requests.parents(toplevel)[:1] == main_toplevel,
                  f"{title} ({toplevel}) has the parents {requests.parents(toplevel)}, not {main_toplevel}")
    os.chmod(path, 0o644)
    session._stop(session.program)
    output = program_output(session)
    check(output == "", f"the program printed: {output!r}")


def activation(session):
    """A second start hands its launcher's token over; the first activates with it."""
    env = dict(session.env, QT_QPA_PLATFORM="wayland")
    first = session.start_program(PROGRAM, config="0\r\n#TRUE#\r\n", extra_env={"WAYLAND_DEBUG": "1"})
    app, main = main_frame()

    def hand_over(name):
        token = session.weston("token")
        second = session.spawn(name, [PROGRAM], env=dict(env, XDG_ACTIVATION_TOKEN=token), cwd=session.workdir)
        try:
            status = second.wait(15)
        except subprocess.TimeoutExpired:
            fail(f"{name}: still running 15 s after a start over a kept settings file")
            return None
        with open(os.path.join(session.scratch, name + ".log"), errors="replace") as f:
            output = f.read()
        check(status == 0 and output == "", f"{name}: ended with {status}, printed {output!r}")
        return token

    def activated_with(token, what):
        def asked():
            return [surface for t, surface in Requests(session.program_output()).activations() if t == token]
        try:
            surfaces = sr.wait_until(asked, 10, f"{what}: an activation with the token {token}")
        except AssertionError as e:
            return fail(str(e))
        main_surface = surface_of_window(session, MAIN)
        check(surfaces == [main_surface], f"{what}: activated {surfaces}, not the main window's {main_surface}")
        granted = session.weston("activations")
        check(f"{token}=granted" in granted.split(), f"{what}: the compositor's activations: {granted}")
        try:
            sr.wait_until(lambda: keyboard_on(session.program_output()) == main_surface, 5,
                          f"{what}: the keyboard focus on the main window {main_surface}")
        except AssertionError as e:
            fail(f"{e} (it is on {keyboard_on(session.program_output())})")

    # Which Day in front, with the keyboard focus; then a start over the same file.
    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Which Day"), "Press")
    sr.window(app, "WhichDay")
    sr.wait_until(lambda: keyboard_on(session.program_output()) not in (None, surface_of_window(session, MAIN)), 5,
                  "the keyboard focus on Which Day")
    token = hand_over("second")
    if token:
        activated_with(token, "main window shown")

    # The main window closes itself (the box ticked, then a button): the next start has it
    # loaded afresh, and activated with its token.
    check1 = sr.find(main, sr.pyatspi.ROLE_CHECK_BOX)
    sr.act(check1, "Toggle")
    sr.wait_until(lambda: sr.pyatspi.STATE_CHECKED in sr.states(check1), 5, "the check box ticked")
    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "About"), "Press")
    sr.window_gone(app, MAIN)
    token = hand_over("third")
    if token:
        main_frame()
        activated_with(token, "main window loaded afresh")
    check(first.poll() is None, "the first start ended")
    session._stop(first)
    output = program_output(session)
    check(output == "", f"the first start printed: {output!r}")


def runs_silently(what, argv, env, cwd, x_display):
    """The program starts, shows its main window on the X display, and prints nothing."""
    log = os.path.join(cwd, "fallback.log")
    with open(log, "wb") as out:
        p = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
    try:
        def on_x():
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(env, DISPLAY=x_display),
                                  capture_output=True, text=True).stdout
            return f'"{MAIN}"' in tree
        try:
            Session.wait_for(lambda: on_x() or p.poll() is not None, 20, f"{what}: the main window on X11")
        except SessionError as e:
            fail(str(e))
        check(p.poll() is None and on_x(), f"{what}: ended with {p.returncode} or has no main window on X11")
        time.sleep(0.5)
    finally:
        if p.poll() is None:
            p.terminate()
            p.wait(5)
    with open(log, errors="replace") as f:
        output = f.read()
    check(output == "", f"{what}: printed {output!r}")


def ends_with(what, argv, env, cwd, status, error):
    try:
        p = subprocess.run(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           timeout=20)
    except subprocess.TimeoutExpired:
        fail(f"{what}: still running after 20 s")
        return
    check((p.returncode, p.stdout, p.stderr) == (status, "", error),
          f"{what}: status {p.returncode}, stdout {p.stdout!r}, stderr {p.stderr!r}; expected {status}, {error!r}")


def without_wayland_plugin(scratch):
    """The program as it is where qt6-wayland is not installed: a copy beside a qt.conf that
    gives it a plugin folder with every platform but Wayland's."""
    folder = os.path.join(scratch, "no-wayland")
    platforms = os.path.join(folder, "plugins", "platforms")
    os.makedirs(platforms)
    found = subprocess.run(["ldd", PROGRAM], capture_output=True, text=True).stdout
    qt = re.search(r"libQt6Core\.so\.6 => (\S+)", found)
    qt_plugins = os.path.join(os.path.dirname(os.path.realpath(qt.group(1))), "qt6", "plugins")
    for entry in os.listdir(qt_plugins):
        if entry != "platforms":
            os.symlink(os.path.join(qt_plugins, entry), os.path.join(folder, "plugins", entry))
    for plugin in os.listdir(os.path.join(qt_plugins, "platforms")):
        if "wayland" not in plugin:
            os.symlink(os.path.join(qt_plugins, "platforms", plugin), os.path.join(platforms, plugin))
    shutil.copy(PROGRAM, folder)
    with open(os.path.join(folder, "qt.conf"), "w") as f:
        f.write(f"[Paths]\nPlugins = {os.path.join(folder, 'plugins')}\n")
    return os.path.join(folder, os.path.basename(PROGRAM))


def fallbacks():
    with Session(accessibility=False, wayland=MODULE, xwayland=True) as session:
        base = {k: v for k, v in session.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        cwd = session.workdir
        x = session.display
        gone = "wayland-gone"  # a socket left by a compositor that ended
        with open(os.path.join(session.runtime_dir, gone), "w"):
            pass
        runs_silently("a compositor that is gone, with an X display", [PROGRAM],
                      dict(base, WAYLAND_DISPLAY=gone, DISPLAY=x), cwd, x)
        runs_silently("a compositor that is gone, XDG_SESSION_TYPE=wayland, with an X display", [PROGRAM],
                      dict(base, WAYLAND_DISPLAY=gone, DISPLAY=x, XDG_SESSION_TYPE="wayland"), cwd, x)
        ends_with("a compositor that is gone, no X display", [PROGRAM], dict(base, WAYLAND_DISPLAY=gone), cwd, 1,
                  NO_SESSION.format(f"WAYLAND_DISPLAY={gone}"))
        no_wayland = without_wayland_plugin(session.scratch)
        runs_silently("no Wayland plugin: through XWayland", [no_wayland],
                      dict(base, WAYLAND_DISPLAY="wayland-test", DISPLAY=x, XDG_SESSION_TYPE="wayland"), cwd, x)
        ends_with("no Wayland plugin, no session at all, XDG_SESSION_TYPE=wayland", [no_wayland],
                  dict(base, XDG_SESSION_TYPE="wayland"), cwd, 1,
                  NO_SESSION.format("DISPLAY and WAYLAND_DISPLAY are unset"))
        check(not os.path.exists(os.path.join(cwd, "config.ini")), "a start that fell back wrote config.ini")


def main():
    started = time.monotonic()
    try:
        # One session for both: the AT-SPI library keeps the bus it first found.
        with Session(accessibility=True, wayland=MODULE) as session:
            sr.use_session(session)
            transients(session)
            activation(session)
    except (AssertionError, SessionError) as e:
        fail(str(e))
    try:
        fallbacks()
    except (AssertionError, SessionError) as e:
        fail(str(e))
    print()
    return summary(time.monotonic() - started)


if __name__ == "__main__":
    sys.exit(main())
