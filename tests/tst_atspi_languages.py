#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""Kalvori in German and in Hebrew as a screen reader finds it over the real AT-SPI bus,
under Xvfb with the language's own locale (LANG=de_DE.UTF-8, LANG=he_IL.UTF-8) and its
catalogues as the build made them: in every window, every name and description a
listener hears is the language's, with no word of what the same window says in English
(but names, and the words each language keeps as they are), and Which Day names the day
as the language does.

    tst_atspi_languages.py PROGRAM
"""

import re
import sys
import time

sys.dont_write_bytecode = True  # no caches in the source tree
import screenreader as sr
from checks import check, fail, summary
from xsession import Session

PROGRAM = sys.argv[1]
WORD = re.compile(r"[A-Za-z]{2,}")

# Per language: its locale, the calculators' Close, the day names,
# and the Latin words it keeps: names, a key, the pattern letters its desktop writes.
LANGUAGES = {
    "en": {"LANG": "C.UTF-8", "close": "Close"},
    "de": {
        "LANG": "de_DE.UTF-8",
        "close": "Schließen",
        "days": {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
        "kept": {"Kalvori", "kalvori", "https", "example", "org", "F5", "OK", "Countdown", "MM"},
    },
    "he": {
        "LANG": "he_IL.UTF-8",
        "close": "סגירה",
        "days": {"יום ראשון", "יום שני", "יום שלישי", "יום רביעי", "יום חמישי", "יום שישי", "יום שבת"},
        "kept": {"Kalvori", "kalvori", "https", "example", "org", "F5", "mm", "dd", "yyyy"},
    },
}


def said(obj):
    """Every name and description in obj, and in what it holds."""
    texts = [obj.name, obj.description]
    for c in sr.controls(obj):
        texts += [c.name, c.description] + [d for _, d in sr.actions(c)]
    return texts


def windows_of(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None
            and sr.pyatspi.STATE_SHOWING in sr.states(app.getChildAtIndex(i))]


def walk(session, language):
    """What each window says in language: the main window, then each it opens, by the
    order of its buttons (the three of the group, then About)."""
    heard = {}
    program = session.start_program(PROGRAM, config="0\r\n#TRUE#\r\n",
                                    extra_env={"LANG": LANGUAGES[language]["LANG"], "LANGUAGE": ""})
    try:
        app = sr.application("Kalvori")
        main = sr.wait_until(lambda: windows_of(app)[0] if len(windows_of(app)) == 1 else None, 10, "the main window")
        heard["main"] = said(main)
        group = [c for c in sr.controls(main) if c.getRole() == sr.pyatspi.ROLE_PANEL][0]
        buttons = [group.getChildAtIndex(i) for i in range(group.childCount)]
        buttons.append([c for c in sr.controls(main) if c.getRole() == sr.pyatspi.ROLE_PUSH_BUTTON][0])  # About
        for index, button in enumerate(buttons):
            sr.act(button, "Press")
            opened = sr.wait_until(lambda: [w for w in windows_of(app) if w.name != main.name] or None, 10,
                                   f"{language}: the window of button {index}")[0]
            sr.pump(0.3)
            heard[index] = said(opened)
            if index == 2:  # Which Day
                heard["day"] = [c.name for c in sr.controls(opened) if c.getRole() == sr.pyatspi.ROLE_LABEL]
            # Close, or About's one button.
            pushed = [c for c in sr.controls(opened) if c.getRole() == sr.pyatspi.ROLE_PUSH_BUTTON]
            close = pushed[0] if len(pushed) == 1 else sr.find(opened, sr.pyatspi.ROLE_PUSH_BUTTON,
                                                               LANGUAGES[language]["close"])
            sr.act(close, "Press")
            sr.wait_until(lambda: len(windows_of(app)) == 1, 10, f"{language}: window {index} closed")
    finally:
        program.terminate()
        program.wait(10)
    return heard


def run():
    with Session(accessibility=True) as session:
        sr.use_session(session)
        english = walk(session, "en")
        languages = {language: walk(session, language) for language in ("de", "he")}
    for language, heard in languages.items():
        expected = LANGUAGES[language]
        for window, texts in heard.items():
            if window == "day":
                continue
            words = {w.lower() for t in english[window] for w in WORD.findall(t)}
            left = sorted({w for t in texts for w in WORD.findall(t) if w.lower() in words and w not in expected["kept"]})
            print(f"{language}, window {window}: {len(texts)} texts, English left: {left}")
            check(not left, f"{language}, window {window}: English words left: {left} in {texts}")
        check(any(name in expected["days"] for name in heard["day"]),
              f"{language}: Which Day names no day of the language: {heard['day']}")


if __name__ == "__main__":
    started = time.monotonic()
    try:
        run()
    except AssertionError as e:
        fail(str(e))
    print()
    sys.exit(summary(time.monotonic() - started))
