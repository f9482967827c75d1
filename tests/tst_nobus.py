#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""Kalvori on a plain X display with no D-Bus and no accessibility bus at all: it starts,
a calculator opens and computes from the keyboard (which also announces its result, to
nobody), the window closes, and Exit ends the program with status 0, having printed
nothing.

    tst_nobus.py PROGRAM
"""

import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no caches in the source tree
from checks import check, summary
from xsession import Session

PROGRAM = sys.argv[1]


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
        return summary()


if __name__ == "__main__":
    sys.exit(main())
