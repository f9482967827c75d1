#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""Kalvori as an Orca user hears it. Orca runs headless (orca --replace --debug-file F) in
a session of its own with a sound server (pulseaudio's null sink) and speech-dispatcher;
what it says is in F, on the lines of SPEECH OUTPUT. The keys are typed with xdotool, as
a user types them; the countdown's action, which no key reaches, is run over AT-SPI.

Heard, in order: the main window as a frame, its group named as Tab enters its buttons; the option
reached with Tab is a radio button; the day of 01/01/2000, typed into Which Day and
entered; the breakdown after a unit is picked with an arrow key in How Much Left, and
again, for other dates, after the action of the unit already picked; the countdown after
its action, and after F5.

    tst_orca.py PROGRAM
"""

import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

sys.dont_write_bytecode = True  # no caches in the source tree
import screenreader as sr
from checks import fail, summary
from xsession import Session

PROGRAM = sys.argv[1]
COUNTDOWN = re.compile(r"-?\d+ days -?\d+ hours -?\d+ minutes -?\d+ seconds left")


class OrcaSpeech:
    """What Orca says, line by line as it says it. Its debug file is a terminal, which
    Orca writes line by line, so each utterance can be waited for."""

    # "SPEECH OUTPUT: 'text'", then (Orca 43) {'established': False} or (Orca 48) the voice.
    PATTERN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*\{.*\})?\s*$")

    def __init__(self, session):
        # The terminal stays open here too: a terminal that no one holds reads as ended.
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.spoken = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        session.start_orca(os.ttyname(self.slave))

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                line = line.decode(errors="replace").rstrip("\r")
                if "SPEECH OUTPUT:" in line:
                    m = self.PATTERN.search(line)
                    with self.lock:
                        self.spoken.append(m.group(1) if m else line.split("SPEECH OUTPUT:", 1)[1].strip())

    def mark(self):
        with self.lock:
            return len(self.spoken)

    def since(self, mark):
        with self.lock:
            return self.spoken[mark:]

    def wait_for(self, mark, test, what, timeout=15):
        """The first utterance since mark for which test is true."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for said in self.since(mark):
                if test(said):
                    return said
            sr.pump(0.05)
        raise AssertionError(f"Orca did not say {what} within {timeout} s; it said {self.since(mark)}")

    def wait_said(self, mark, text, timeout=15):
        return self.wait_for(mark, lambda said: text in said, repr(text), timeout)


def run(session, orca):
    env = session.env

    def key(*names):
        subprocess.run(["xdotool", "key", *names], env=env, check=True)

    def typed(text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=env, check=True)

    orca.wait_said(0, "Screen reader on", timeout=40)

    mark = orca.mark()
    program = session.start_program(PROGRAM, config="0\r\n#TRUE#\r\n")
    app = sr.application("Kalvori")
    main = sr.window(app, "Kalvori 2.0")
    orca.wait_said(mark, "Kalvori 2.0 frame")
    orca.wait_said(mark, "About")

    # Tab into the group the three buttons lie over: its caption is heard with the first.
    mark = orca.mark()
    key("Tab")
    orca.wait_said(mark, "HowMuchLeft")
    orca.wait_said(mark, "What do you want to do ?")
    # Tab to the option pair: it is a radio button.
    for name in ("When Will It Be", "Which Day", "Shut up this screen", "Exit", "Close"):
        mark = orca.mark()
        key("Tab")
        orca.wait_said(mark, name)
    mark = orca.mark()
    key("Tab")
    orca.wait_said(mark, "mm/dd/yyyy")
    orca.wait_said(mark, "radio button")
    heard = " ".join(orca.since(mark))
    if "check box" in heard:
        fail(f"the option is spoken as a check box: {heard!r}")

    # Which Day: a date typed and entered; the day is spoken, the focus stays in the box.
    for name in ("About", "HowMuchLeft", "When Will It Be", "Which Day"):
        mark = orca.mark()
        key("Tab")
        orca.wait_said(mark, name)
    mark = orca.mark()
    key("Return")
    sr.window(app, "WhichDay")
    orca.wait_said(mark, "WhichDay dialog")
    orca.wait_said(mark, "Date")
    typed("01/01/2000")
    time.sleep(0.3)
    mark = orca.mark()
    key("Return")
    orca.wait_said(mark, "Saturday")
    # The result alone: the dialog is not read out again before it.
    if any("dialog" in said for said in orca.since(mark)):
        fail(f"the result came with the dialog read again: {orca.since(mark)}")
    for name in ("OK", "Close"):
        mark = orca.mark()
        key("Tab")
        orca.wait_said(mark, name)
    mark = orca.mark()
    key("Return")
    sr.window_gone(app, "WhichDay")
    orca.wait_said(mark, "Which Day")

    # How Much Left: two dates typed, Tab to the units, the next unit picked with an arrow.
    for name in ("When Will It Be", "HowMuchLeft"):
        mark = orca.mark()
        key("shift+Tab")
        orca.wait_said(mark, name)
    mark = orca.mark()
    key("Return")
    how_much = sr.window(app, "How Much Left")
    orca.wait_said(mark, "First date")
    typed("12/12/1999")
    mark = orca.mark()
    key("Tab")
    orca.wait_said(mark, "Second date")
    typed("01/01/2000")
    for name in ("OK", "Close", "days"):
        mark = orca.mark()
        key("Tab")
        orca.wait_said(mark, name)
    orca.wait_said(mark, "radio button")
    mark = orca.mark()
    key("Right")
    orca.wait_said(mark, "2 weeks and 6 days left")
    # The unit already picked, run by its action after the second date has changed: the
    # new breakdown is heard.
    weeks = sr.find(how_much, sr.pyatspi.ROLE_RADIO_BUTTON, "weeks")
    sr.set_text(sr.find(how_much, sr.pyatspi.ROLE_TEXT, "Second date"), "01/08/2000")
    mark = orca.mark()
    sr.act(weeks, "Toggle")
    orca.wait_said(mark, "3 weeks and 6 days left")

    # The countdown, brought up to date by its action in the main window.
    sr.act(sr.find(how_much, sr.pyatspi.ROLE_PUSH_BUTTON, "Close"), "Press")
    sr.window_gone(app, "How Much Left")
    countdown = [c for c in sr.controls(main) if c.getRole() == sr.pyatspi.ROLE_LABEL and COUNTDOWN.fullmatch(c.name)][0]
    before = countdown.name
    time.sleep(2.2)
    mark = orca.mark()
    sr.act(countdown, "Press")
    sr.wait_until(lambda: countdown.name != before, 5, "the countdown brought up to date")
    orca.wait_said(mark, countdown.name)
    # F5 does the same, the focus where it is.
    before = countdown.name
    time.sleep(1.2)
    mark = orca.mark()
    key("F5")
    sr.wait_until(lambda: countdown.name != before, 5, "the countdown brought up to date by F5")
    orca.wait_said(mark, countdown.name)

    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press")
    program.wait(10)


def main():
    started = time.monotonic()
    orca = None
    with Session(accessibility=True, speech=True) as session:
        sr.use_session(session)
        orca = OrcaSpeech(session)
        try:
            run(session, orca)
        except AssertionError as e:
            fail(str(e))
        finally:
            session.stop_orca()
    print("Orca said:")
    for said in orca.spoken:
        print(f"  SPEECH OUTPUT: {said!r}")
    return summary(time.monotonic() - started)


if __name__ == "__main__":
    sys.exit(main())
