#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""The real program under Xvfb, run as root, with a config.ini that is not Kalvori's to
replace: a named pipe with no writer, another program's INI file, and Kalvori's own file
locked by taking its write bits away. For each, the main window shows at once, one key
press on the About button opens the About window, and the warning says what is there by
its full path. The file stays exactly as it was, through that press and through Exit,
which warns no more and ends the program. A locked file that holds what a save would
write gives no warning at all: there is nothing to save.

The key is a real key press (xdotool); the warning is read over the accessibility bus.

Then, over the accessibility bus alone, no handler runs inside another: the warning is
shown only once the button's handler is over (the calculator open and, ticked, the main
window gone), and buttons pressed while it is open (another window's Close, Exit) each
run whole; the program ends once the warning is closed.

    tst_keptfiles.py PROGRAM
"""

import os
import re
import stat
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no caches in the source tree
import screenreader as sr
from checks import check, summary
from xsession import Session

PROGRAM = sys.argv[1]

# Qt's bridge logs a client's question about an object the program has just destroyed (a
# window unloaded while the bus still delivered its events), as tst_atspi.py explains.
STALE_OBJECT = re.compile(r'qt\.accessibility\.atspi: Could not find accessible on path: "[^"]*"$')

FOREIGN = b"[Account]\nuser=ann\npassword=s3cret\n"
OWN = b"1\r\n#FALSE#\r\n"
# The same choices, edited by hand: a save would write them otherwise.
HAND_EDITED = b"1\n#false#\n"

# What config.ini is, how to make it, and what the warning says of it.
CASES = [
    ("named pipe", "It is a named pipe, not a settings file, so Kalvori leaves it as it is."),
    ("another program's file", "It looks like another program's file, so Kalvori leaves it as it is. "
                               "To let Kalvori keep your choices, move that file away."),
    ("locked file", "It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as "
                    "it is. To let Kalvori keep your choices, make the file writable."),
    # Locked, and holding what a save would write: nothing to save, nothing to tell.
    ("locked file, unchanged", None),
]

def make(case, path):
    if os.path.lexists(path):
        os.unlink(path)
    if case == "named pipe":
        os.mkfifo(path, 0o644)
    else:
        with open(path, "wb") as f:
            f.write({"another program's file": FOREIGN, "locked file": HAND_EDITED}.get(case, OWN))
        os.chmod(path, 0o444 if case.startswith("locked file") else 0o644)


def snapshot(path):
    st = os.lstat(path)
    content = None
    if stat.S_ISREG(st.st_mode):
        with open(path, "rb") as f:
            content = f.read()
    return (st.st_ino, st.st_mode, content)


def is_warning(w):
    """A settings warning: a message box, which the toolkit reports as an alert or, in
    older releases, as a dialog like the calculators and About, told apart by its text."""
    role = w.getRole()
    return role == sr.pyatspi.ROLE_ALERT or (role == sr.pyatspi.ROLE_DIALOG
                                             and "The settings could not be saved" in alert_text(w))


def alerts(app):
    found = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and sr.pyatspi.STATE_SHOWING in sr.states(w) and is_warning(w):
            found.append(w)
    return found


def alert_text(w):
    return " ".join(c.name for c in sr.controls(w) if c.getRole() == sr.pyatspi.ROLE_LABEL)


def run_case(session, case, says):
    path = os.path.join(session.workdir, "config.ini")
    make(case, path)
    before = snapshot(path)
    started = time.monotonic()
    program = session.start_program(PROGRAM)
    app = sr.application("Kalvori")
    main = sr.window(app, "Kalvori 2.0")
    shown = time.monotonic() - started
    print(f"{case}: main window on the bus after {shown:.2f} s")
    check(shown < 10, f"{case}: the main window took {shown:.1f} s")
    # The window manager-less display gives the focus to the window once it is mapped.
    ids = subprocess.run(["xdotool", "search", "--name", "^Kalvori 2.0$"], env=session.env,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
    if ids:
        subprocess.run(["xdotool", "windowfocus", ids[0]], env=session.env, stderr=subprocess.DEVNULL)
    sr.wait_until(lambda: sr.pyatspi.STATE_FOCUSED in sr.states(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "About")),
                  5, f"{case}: About focused")
    subprocess.run(["xdotool", "key", "Return"], env=session.env, check=True)  # the one press

    sr.window(app, "About Kalvori 2.0")
    if says is None:
        sr.pump(1.0)  # a warning would be up by now
        check(not alerts(app), f"{case}: a warning: {[alert_text(w) for w in alerts(app)]!r}")
    else:
        box = sr.wait_until(lambda: alerts(app), 5, f"{case}: the warning")
        check(len(box) == 1, f"{case}: {len(box)} warnings")
        text = alert_text(box[0])
        print(f"{case}: {text!r}")
        check(f"The settings could not be saved to {path}." in text, f"{case}: the warning does not name {path}")
        check(says in text, f"{case}: the warning does not say {says!r}")
        sr.act(sr.find(box[0], sr.pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
        sr.wait_until(lambda: not alerts(app), 5, f"{case}: the warning to close")
    check(snapshot(path) == before, f"{case}: config.ini changed with the press")

    about = sr.window(app, "About Kalvori 2.0")
    sr.act(sr.find(about, sr.pyatspi.ROLE_PUSH_BUTTON, "Back, I'll send you some mail. :-)"), "Press")
    sr.window_gone(app, "About Kalvori 2.0")
    main = sr.window(app, "Kalvori 2.0")
    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press")
    try:
        status = program.wait(10)
        check(status == 0, f"{case}: the program ended with status {status}")
    except subprocess.TimeoutExpired:
        check(False, f"{case}: Exit did not end the program (a second warning?)")
        program.kill()
        program.wait()
    check(snapshot(path) == before, f"{case}: config.ini changed with Exit")
    check(sorted(os.listdir(session.workdir)) == ["config.ini"],
          f"{case}: left beside it: {sorted(os.listdir(session.workdir))}")
    os.unlink(path)


def windows(app, title=None):
    """The program's windows showing (named title), its warnings left out: the main window
    and a warning have the same title."""
    found = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if (w is not None and (title is None or w.name == title) and sr.pyatspi.STATE_SHOWING in sr.states(w)
                and not is_warning(w)):
            found.append(w)
    return found


def no_handler_inside_another(session):
    path = os.path.join(session.workdir, "config.ini")
    make("another program's file", path)
    before = snapshot(path)
    program = session.start_program(PROGRAM)
    app = sr.application("Kalvori")
    main = sr.window(app, "Kalvori 2.0")
    check1 = sr.find(main, sr.pyatspi.ROLE_CHECK_BOX)
    sr.act(check1, "Toggle")
    sr.wait_until(lambda: sr.pyatspi.STATE_CHECKED in sr.states(check1), 5, "nesting: the check box ticked")

    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Which Day"), "Press")
    box = sr.wait_until(lambda: alerts(app), 5, "nesting: the warning")
    # When the warning shows, the handler that gave it is over: the window order held.
    check(windows(app, "WhichDay"), "nesting: the warning is up before Which Day was shown")
    check(not windows(app, "Kalvori 2.0"),
          "nesting: the main window is still there while the warning is up (ticked, it goes)")

    # While the warning is open: the calculator's Close brings the main window back, loaded
    # afresh with the choice that could not be saved, and Exit ends every window.
    which = sr.window(app, "WhichDay")
    sr.act(sr.find(which, sr.pyatspi.ROLE_PUSH_BUTTON, "Close"), "Press")
    sr.window_gone(app, "WhichDay")
    main = sr.wait_until(lambda: windows(app, "Kalvori 2.0"), 5, "nesting: the main window back")[0]
    check(sr.pyatspi.STATE_CHECKED in sr.states(sr.find(main, sr.pyatspi.ROLE_CHECK_BOX)),
          "nesting: the main window came back without the choice held for the run")
    check(len(alerts(app)) == 1, "nesting: the warning is not open, or open twice")
    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press")
    sr.wait_until(lambda: not windows(app), 5, "nesting: Exit to close every window")
    check(program.poll() is None, "nesting: the program ended under an open warning")
    box = alerts(app)
    check(len(box) == 1, f"nesting: {len(box)} warnings after Exit")
    sr.act(sr.find(box[0], sr.pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
    try:
        status = program.wait(10)
        check(status == 0, f"nesting: the program ended with status {status}")
    except subprocess.TimeoutExpired:
        check(False, "nesting: closing the warning after Exit did not end the program")
        program.kill()
        program.wait()
    check(snapshot(path) == before, "nesting: config.ini changed")
    os.unlink(path)


def main():
    if os.geteuid() != 0:
        print("note: not root; the locked file is locked for this user by its permissions")
    with Session(accessibility=True) as session:
        sr.use_session(session)
        sr.pump(0.2)
        for case, says in CASES:
            try:
                run_case(session, case, says)
            except AssertionError as e:
                check(False, f"{case}: {e}")
        try:
            no_handler_inside_another(session)
        except AssertionError as e:
            check(False, str(e))
        output = "".join(line for line in session.program_output().splitlines(keepends=True)
                         if not STALE_OBJECT.match(line))
        check(output == "", f"the program printed: {output!r}")
    return summary()


if __name__ == "__main__":
    sys.exit(main())
