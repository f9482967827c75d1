#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""The command line as a shell, a packager's smoke test or help2man meets it: each case
once with no display at all and once on an X display of its own, checking the exit
status, which stream the answer goes to, and that no window was made (on the display, a
watch on the root window sees every window any client creates). An answer that cannot be
written says why, and Qt's options given with "=" reach Qt. Then the environment: a
relative HOME is passed over with a warning, which a screen reader reads.

    tst_cli.py PROGRAM VERSION
"""

import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no caches in the source tree
import checks
import screenreader as sr
from xsession import Session

PROGRAM = os.path.abspath(sys.argv[1])
VERSION = sys.argv[2]

HELP = "Usage: kalvori [OPTION]...\n"
TRY = "Try 'kalvori --help' for more information.\n"
# arguments, status, standard output (a prefix), standard error
CASES = [
    (["--help"], 0, HELP, ""),
    (["-h"], 0, HELP, ""),
    (["--version"], 0, f"Kalvori {VERSION}\n", ""),
    (["-v"], 0, f"Kalvori {VERSION}\n", ""),
    (["--bogus"], 2, "", "kalvori: unknown option '--bogus'\n" + TRY),
    (["stray"], 2, "", "kalvori: unexpected argument 'stray'\n" + TRY),
]
NO_SESSION = "kalvori: needs a graphical session (X11 or Wayland), and none could be opened ({})\n"
# The same in German, the language's catalogue asked before there is any window system.
GERMAN = [
    (["--help"], 0, "Aufruf: kalvori [OPTION]...\n", ""),
    (["--version"], 0, f"Kalvori {VERSION}\n", ""),
    (["--bogus"], 2, "", "kalvori: unbekannte Option »--bogus«\nWeitere Informationen mit »kalvori --help«.\n"),
    ([], 1, "", "kalvori: braucht eine grafische Sitzung (X11 oder Wayland), und keine ließ sich öffnen "
                "(DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)\n"),
]

def check(what, argv, env, status, out, err, cwd):
    try:
        p = subprocess.run([PROGRAM] + argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=20)
    except subprocess.TimeoutExpired:
        checks.fail(f"{what} {argv}: still running after 20 s")
        return
    got = (p.returncode, p.stdout if not out else p.stdout[:len(out)], p.stderr)
    if got != (status, out, err):
        checks.fail(f"{what} {argv}: status {p.returncode}, stdout {p.stdout!r}, stderr {p.stderr!r};"
                        f" expected {status}, {out!r}..., {err!r}")
    if out == HELP and "--user-config" not in p.stdout:
        checks.fail(f"{what} {argv}: the help does not name --user-config")


def keeps_running(what, argv, env, cwd, seconds=3):
    """Starts the program and checks it is still running after a while, having printed
    nothing; then ends it."""
    p = subprocess.Popen([PROGRAM] + argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True)
    try:
        status = p.wait(seconds)
    except subprocess.TimeoutExpired:
        status = None
    if status is None:
        p.terminate()
        p.wait(10)
    output = p.stdout.read()
    p.stdout.close()
    checks.check(status is None and not output, f"{what}: ended with {status}, printed {output!r}")
    return status is None


def without_display(scratch):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE",
                        "LC_ALL", "LC_MESSAGES")}
    env["XDG_RUNTIME_DIR"] = scratch
    env["LANG"] = "C.UTF-8"  # English, whatever this machine speaks
    for argv, status, out, err in CASES:
        check("without a display", argv, env, status, out, err, scratch)
    check("without a display", [], env, 1, "", NO_SESSION.format("DISPLAY and WAYLAND_DISPLAY are unset"), scratch)
    # A display that nobody serves is as good as none.
    check("with an unreachable display", [], dict(env, DISPLAY=":4711"), 1, "",
          NO_SESSION.format("DISPLAY=:4711"), scratch)
    # Qt's own choice of platform still rules.
    check("offscreen", ["--version"], dict(env, QT_QPA_PLATFORM="offscreen"), 0, f"Kalvori {VERSION}\n", "",
          scratch)
    for argv, status, out, err in GERMAN:
        check("in German", argv, dict(env, LANGUAGE="de"), status, out, err, scratch)
    # The toolkit's parser words this one, and the toolkit's catalogue translates it.
    p = subprocess.run([PROGRAM, "-platform"], env=dict(env, LANGUAGE="de"), cwd=scratch, capture_output=True,
                       text=True, timeout=20)
    if p.returncode != 2 or "-platform" not in p.stderr or "missing value" in p.stderr or "Weitere" not in p.stderr:
        checks.fail(f"in German, -platform with no value: status {p.returncode}, stderr {p.stderr!r}")
    # An answer that cannot be written is an error that says why, as the shell's tools say it.
    for argv in (["--help"], ["--version"]):
        with open("/dev/full", "w") as full:
            p = subprocess.run([PROGRAM] + argv, env=env, cwd=scratch, stdin=subprocess.DEVNULL, stdout=full,
                               stderr=subprocess.PIPE, text=True, timeout=20)
        checks.check((p.returncode, p.stderr) == (1, "kalvori: write error: No space left on device\n"),
                     f"{argv} >/dev/full: status {p.returncode}, stderr {p.stderr!r}")
    # Qt's options with their value after "=", one dash or two, reach Qt: offscreen needs no
    # display, so the program runs.
    for argv in (["-platform=offscreen"], ["--platform=offscreen"]):
        keeps_running(f"without a display {argv}", argv, env, scratch)
    if os.listdir(scratch):
        checks.fail(f"without a display: files left in the working directory: {os.listdir(scratch)}")


def on_display():
    with Session(accessibility=False) as session:
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        log = os.path.join(session.scratch, "xev.log")
        session.spawn("xev", ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], log=log)

        def created():
            with open(log, errors="replace") as f:
                return f.read().count("CreateNotify event")

        # Nothing on the command line: the program starts and makes its windows, which the
        # watch sees; that it does shows the watch works for the cases after.
        program = session.start_program(PROGRAM)
        session.wait_for(lambda: created() > 0, 20, "window made by a plain start")
        time.sleep(0.5)
        if program.poll() is not None:
            checks.fail(f"on a display: a plain start ended with {program.returncode}")
        session._stop(program)
        time.sleep(0.5)
        for argv, status, out, err in CASES:
            before = created()
            check("on a display", argv, env, status, out, err, session.workdir)
            time.sleep(0.2)
            if created() != before:
                checks.fail(f"on a display {argv}: a window was made")

        # The display and the platform named with "=", and neither DISPLAY nor
        # QT_QPA_PLATFORM to fall back on: the windows are made on that display.
        before = created()
        bare = {k: v for k, v in env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        argv = ["--platform=xcb", f"-display={session.display}"]
        if keeps_running(f"on a display {argv}", argv, bare, session.workdir):
            checks.check(created() > before, f"on a display {argv}: no window was made there")


def relative_home():
    """HOME=relhome kalvori --user-config: the XDG rules ignore a relative path in their
    variables, so the settings go to the home folder of the user's account instead, never
    to relhome/ under the working folder, and a warning says so. The program is ended
    without a press, so that it saves nothing in the account's own home."""
    with Session(accessibility=True) as session:
        sr.use_session(session)
        env = dict(session.env, QT_QPA_PLATFORM="xcb", HOME="relhome")
        del env["XDG_CONFIG_HOME"]
        program = session.spawn("relhome", [PROGRAM, "--user-config"], env=env, cwd=session.workdir)
        try:
            app = sr.application("Kalvori")
            sr.window(app, "Kalvori 2.0")

            def warnings():
                return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                        if w is not None and w.getRole() == sr.pyatspi.ROLE_ALERT]

            box = sr.wait_until(warnings, 10, "a warning about HOME")[0]
            text = " ".join(c.name for c in sr.controls(box) if c.getRole() == sr.pyatspi.ROLE_LABEL)
            print(f"relative HOME: {text!r}")
            checks.check("HOME" in text and "relhome" in text and "not an absolute path" in text,
                         f"relative HOME: the warning does not give the reason: {text!r}")
        except AssertionError as e:
            checks.fail(f"relative HOME: {e}")
        checks.check(program.poll() is None, f"relative HOME: the program ended ({program.returncode})")
        session._stop(program)
        checks.check(not os.path.exists(os.path.join(session.workdir, "relhome")),
                     "relative HOME: relhome/ was made in the working folder")


def main():
    with tempfile.TemporaryDirectory() as scratch:
        without_display(scratch)
    on_display()
    relative_home()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
