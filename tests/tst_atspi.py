#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""Kalvori as a screen reader finds it, over the real AT-SPI bus: the program runs under
Xvfb with a D-Bus session and an accessibility bus of its own, and this test works
through the accessibility interface alone, as a screen reader does.

For each window: its role (the main window a frame, the others dialogs), every control's
role, name, description and actions, and nothing a sighted user cannot see; the options
are radio buttons; an option a window keeps out of sight, which a listener hears of as
the window loads, does nothing whatever is done with it; the main window's
three buttons are inside the group they lie over; each button's and option's action runs
its handler, the selected option's too, and a new result arrives as a name change of the
result label and as an announcement a screen reader speaks wherever the focus is. The
countdown's Press action, bound to F5, brings it up to date.

On X11 each window opens in the middle of the screen.

With a Weston module, the same on a headless Weston (tests/westontest.c), the program on
Qt's Wayland platform, but for where the windows open: the compositor places them, and
that check is skipped with a message.

    tst_atspi.py PROGRAM ANNOUNCEMENTS [WESTON_MODULE]     ANNOUNCEMENTS: event | notification
"""

import re
import sys
import time

sys.dont_write_bytecode = True  # no caches in the source tree
import screenreader as sr
from checks import check, fail, summary
from xsession import SCREEN, Session

STALE_OBJECT = re.compile(r'qt\.accessibility\.atspi: Could not find accessible on path: "[^"]*"$')

PROGRAM, ANNOUNCEMENTS = sys.argv[1], sys.argv[2]
WESTON_MODULE = sys.argv[3] if len(sys.argv) > 3 else None

WEEKDAY = re.compile(r"(Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day")
COUNTDOWN = re.compile(r"-?\d+ days -?\d+ hours -?\d+ minutes -?\d+ seconds left")
DAY_COUNT = re.compile(r"-?\d+ days")
DATE = re.compile(r"\d\d/\d\d/\d{4}")

PRESS = ["Press", "SetFocus"]
TOGGLE = ["Toggle", "SetFocus"]
CHECK = (["Toggle", "SetFocus"], ["Toggle", "Press", "SetFocus"])  # Qt 6.8 offers Press too

# Each window's controls as the bus shows them, in the order it gives them: role, name
# (text, or a pattern for what the clock decides), description (the tooltip), actions.
WINDOWS = {
    "Kalvori 2.0": [
        ("LABEL", "Kalvori 2.0", "", []),
        ("PUSH_BUTTON", "About", "kalvori@example.org Please send me some mail !", PRESS),
        ("PANEL", "What do you want to do ?", "", []),
        ("PUSH_BUTTON", "HowMuchLeft", "Calculate the difference between to given dates", PRESS),
        ("PUSH_BUTTON", "When Will It Be", "Calculate the date when given a difference and a date", PRESS),
        ("PUSH_BUTTON", "Which Day", "Calculate the day of the week of a given date", PRESS),
        ("CHECK_BOX", "Shut up this screen when any button is pressed", "Check it if you want it to shut up", CHECK),
        ("PUSH_BUTTON", "Exit", "Close all windows", PRESS),
        ("PUSH_BUTTON", "Close", "Close current window", PRESS),
        ("RADIO_BUTTON", "mm/dd/yyyy", "ex : 01.13.1991", TOGGLE),
        ("RADIO_BUTTON", "dd/mm/yyyy", "ex : 13.01.1991", TOGGLE),
        ("PANEL", "Millenium Clock", "", []),
        ("LABEL", COUNTDOWN, "Click here or press F5 to update the clock", ["Press"]),
    ],
    "WhichDay": [
        ("LABEL", "Enter the date you want to know the day of the week :", "", []),
        ("TEXT", "Date", "Type a date as mm/dd/yyyy or yyyy/mm/dd", ["SetFocus"]),
        ("LABEL", WEEKDAY, "", []),
        ("PUSH_BUTTON", "OK", "", PRESS),
        ("PUSH_BUTTON", "Close", "", PRESS),
        ("LABEL", "American Style mm/dd/yyyy", "", []),
    ],
    "How Much Left": [
        ("TEXT", "First date", "Type the first date as mm/dd/yyyy or yyyy/mm/dd", ["SetFocus"]),
        ("TEXT", "Second date", "Type the second date as mm/dd/yyyy or yyyy/mm/dd", ["SetFocus"]),
        ("PUSH_BUTTON", "OK", "", PRESS),
        ("RADIO_BUTTON", "days", "", TOGGLE),
        ("RADIO_BUTTON", "weeks", "", TOGGLE),
        ("RADIO_BUTTON", "months", "", TOGGLE),
        ("RADIO_BUTTON", "years", "", TOGGLE),
        ("PUSH_BUTTON", "Close", "", PRESS),
        ("LABEL", DAY_COUNT, "", []),
        ("LABEL", "American Style mm/dd/yyyy", "", []),
    ],
    "When Will It Be": [
        ("RADIO_BUTTON", "years", "", TOGGLE),
        ("RADIO_BUTTON", "months", "", TOGGLE),
        ("RADIO_BUTTON", "weeks", "", TOGGLE),
        ("RADIO_BUTTON", "days", "", TOGGLE),
        ("PUSH_BUTTON", "Close", "", PRESS),
        ("PUSH_BUTTON", "OK", "", PRESS),
        ("TEXT", "Count", "Type a number, negative to go back", ["SetFocus"]),
        ("TEXT", "Date", "Type a date as mm/dd/yyyy or yyyy/mm/dd", ["SetFocus"]),
        ("LABEL", DATE, "", []),
        ("LABEL", "American Style mm/dd/yyyy", "", []),
    ],
    "About Kalvori 2.0": [
        ("LABEL", "Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the "
                  "date after a span. Comments and ideas are welcome.", "", []),
        ("TEXT", "Addresses", "", ["SetFocus"]),
        ("PUSH_BUTTON", "Back, I'll send you some mail. :-)", "", PRESS),
    ],
}

def matches(expected, actual):
    return expected.fullmatch(actual) is not None if isinstance(expected, re.Pattern) else expected == actual


def check_controls(w):
    """The window's role, every control of the window against its row of WINDOWS, and the
    table a listener hears, printed."""
    role = sr.pyatspi.ROLE_FRAME if w.name == "Kalvori 2.0" else sr.pyatspi.ROLE_DIALOG
    check(w.getRole() == role, f"{w.name}: the window has role {w.getRoleName()}")
    expected = WINDOWS[w.name]
    found = sr.controls(w)
    print(f"\n{w.name}")
    for c in found:
        names = [f"{n} ({d})" if n == "Press" and d and d != "Triggers the action" else n for n, d in sr.actions(c)]
        shown = "" if sr.pyatspi.STATE_SHOWING in sr.states(c) else "  [not shown]"
        print(f"  {c.getRoleName():13} | {c.name!r:60} | {c.description!r} | {', '.join(names)}{shown}")
    # What a sighted user cannot see is not offered to a screen reader either.
    for c in found:
        check(sr.pyatspi.STATE_SHOWING in sr.states(c), f"{w.name}: {sr.describe(c)} is in the tree but not shown")
    if not check(len(found) == len(expected), f"{w.name}: {len(found)} controls, expected {len(expected)}"):
        return found
    for c, (role, name, description, action_names) in zip(found, expected):
        what = f"{w.name}: {sr.describe(c)}"
        check(c.getRole() == getattr(sr.pyatspi, "ROLE_" + role), f"{what} has role {c.getRoleName()}, not {role}")
        check(matches(name, c.name), f"{what} is not named {name!r}")
        check(c.description == description, f"{what} has description {c.description!r}, not {description!r}")
        names = [n for n, _ in sr.actions(c)]
        check(names in action_names if isinstance(action_names, tuple) else names == action_names,
              f"{what} has actions {sr.actions(c)}, not {action_names}")
    return found


def announced(ear, mark, text):
    for kind, source, role, name, detail1, any_data in ear.since(mark):
        if ANNOUNCEMENTS == "event" and kind.startswith("object:announcement") and any_data == text:
            return True
        if (ANNOUNCEMENTS == "notification" and kind.startswith("object:state-changed:showing")
                and role == sr.pyatspi.ROLE_NOTIFICATION and detail1 == 1 and name == text):
            return True
    return False


def renamed(ear, mark, label, text):
    return any(kind.startswith("object:property-change:accessible-name") and source == label and name == text
               for kind, source, role, name, detail1, any_data in ear.since(mark))


def expect_result(ear, label, text, action, what, name_changes=True):
    """action shows text in label: the name change arrives as an event (when the caption
    is a new one), and the text is announced."""
    mark = ear.mark()
    action()
    try:
        sr.wait_until(lambda: announced(ear, mark, text), 5, f"{what}: {text!r} announced")
        if name_changes:
            sr.wait_until(lambda: renamed(ear, mark, label, text), 5, f"{what}: {text!r} as the result's new name")
    except AssertionError as e:
        check(False, f"{e}; heard {[(k, n, a) for k, _, _, n, _, a in ear.since(mark)]}")
    check(label.name == text, f"{what}: the result reads {label.name!r}, not {text!r}")


def label_matching(w, pattern):
    labels = [c for c in sr.controls(w) if c.getRole() == sr.pyatspi.ROLE_LABEL and pattern.fullmatch(c.name)]
    if len(labels) != 1:
        raise AssertionError(f"{w.name}: {len(labels)} labels reading like {pattern.pattern!r}")
    return labels[0]


def checked(option):
    return sr.pyatspi.STATE_CHECKED in sr.states(option)


def hidden_options_do_nothing(ear, since, w, what, expected):
    """The options a window keeps out of sight are not in its tree, but the window sets them
    as it loads, and a listener hears of that: an assistive tool may keep what it heard.
    Whatever it then does with one (each action by number, a focus request) does nothing.
    expected: how many such options the window sets as it loads. The caller checks that the
    unit picked stays picked and OK answers."""
    kept = []
    for kind, source, role, name, detail1, any_data in ear.since(since):
        if (kind.startswith("object:state-changed:checked") and role == sr.pyatspi.ROLE_RADIO_BUTTON
                and source not in kept and sr.pyatspi.STATE_SHOWING not in sr.states(source)):
            kept.append(source)
    # Without them nothing here is tried: the toolkit no longer tells of them, say.
    check(len(kept) == expected, f"{what}: {len(kept)} options out of sight heard of as the window loaded, "
                                 f"not {expected}")
    for option in kept:
        check(sr.actions(option) == [], f"{what}: the option out of sight offers {sr.actions(option)}")
        # The toolkit's bridge answers a call that finds no action with an error: nothing
        # done, which is what is asked for.
        attempts = [lambda: option.queryComponent().grabFocus()]
        try:
            action = option.queryAction()
            attempts += [lambda i=i: action.doAction(i) for i in range(max(1, action.nActions))]
        except NotImplementedError:
            pass
        for attempt in attempts:
            try:
                attempt()
            except (NotImplementedError, sr.GLib.GError):
                pass
    sr.pump(0.5)  # an action's click is animated: it lands after 100 ms
    return kept


def pick(ear, option, result, text, what, action="Toggle"):
    expect_result(ear, result, text, lambda: sr.act(option, action), what)
    check(checked(option), f"{what}: {option.name} is not selected")


def main_window(app, ear):
    w = sr.window(app, "Kalvori 2.0")
    check_centred(w)
    check_controls(w)
    option1 = sr.find(w, sr.pyatspi.ROLE_RADIO_BUTTON, "mm/dd/yyyy")
    option2 = sr.find(w, sr.pyatspi.ROLE_RADIO_BUTTON, "dd/mm/yyyy")
    check(checked(option1) and not checked(option2), "main: the stored month-first style is not the option selected")

    # The option pair is one group: picking one clears the other.
    sr.act(option2, "Toggle")
    sr.wait_until(lambda: checked(option2) and not checked(option1), 5, "main: dd/mm/yyyy selected alone")
    sr.act(option1, "Toggle")
    sr.wait_until(lambda: checked(option1) and not checked(option2), 5, "main: mm/dd/yyyy selected alone")
    # The three buttons that lie over the group are found inside it, and it is their parent.
    group = sr.find(w, sr.pyatspi.ROLE_PANEL, "What do you want to do ?")
    inside = [group.getChildAtIndex(i) for i in range(group.childCount)]
    check([c.name for c in inside] == ["HowMuchLeft", "When Will It Be", "Which Day"],
          f"main: the group holds {[sr.describe(c) for c in inside]}")
    for i, c in enumerate(inside):
        check(c.parent == group and c.getIndexInParent() == i, f"main: {sr.describe(c)} is not the group's child {i}")
    check(all(w.getChildAtIndex(i).name not in ("HowMuchLeft", "When Will It Be", "Which Day")
              for i in range(w.childCount)), "main: a button of the group is also a child of the window")
    check1 = sr.find(w, sr.pyatspi.ROLE_CHECK_BOX)
    for state in (True, False):
        sr.act(check1, "Toggle")
        sr.wait_until(lambda: checked(check1) == state, 5, f"main: the check box {'ticked' if state else 'clear'}")

    # The countdown: never focused, and brought up to date by its Press action. The
    # program reads its own clock, so only a change is asserted, across two seconds.
    countdown = label_matching(w, COUNTDOWN)
    check(sr.pyatspi.STATE_FOCUSABLE not in sr.states(countdown), "main: the countdown can take the focus")
    check(sr.actions(countdown) == [("Press", "Refreshes the countdown")],
          f"main: the countdown's actions are {sr.actions(countdown)}")
    check(countdown.queryAction().getKeyBinding(0) == "F5",
          f"main: the countdown's Press is bound to {countdown.queryAction().getKeyBinding(0)!r}")
    before = countdown.name
    time.sleep(2.2)
    mark = ear.mark()
    sr.act(countdown, "Press")
    sr.wait_until(lambda: renamed(ear, mark, countdown, countdown.name) and countdown.name != before, 5,
                  "main: the countdown brought up to date")
    check(COUNTDOWN.fullmatch(countdown.name), f"main: the countdown reads {countdown.name!r}")
    sr.wait_until(lambda: announced(ear, mark, countdown.name), 5, "main: the new countdown announced")
    return w


def check_centred(w):
    """On X11 a window opens in the middle of its screen (here the one screen there is).
    On Wayland the compositor places every window and tells no client where (see run)."""
    if WESTON_MODULE:
        return
    box = w.queryComponent().getExtents(sr.pyatspi.DESKTOP_COORDS)
    centre = (box.x + box.width / 2, box.y + box.height / 2)
    middle = (SCREEN[0] / 2, SCREEN[1] / 2)
    check(box.width > 0 and all(abs(c - m) <= 1 for c, m in zip(centre, middle)),
          f"{w.name}: opens at {box.x},{box.y} ({box.width}x{box.height}), not in the middle of the screen")


def open_window(app, main, button, title):
    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, button), "Press")
    w = sr.window(app, title)
    check_centred(w)
    return w


def close_window(app, w, button="Close"):
    title = w.name
    sr.act(sr.find(w, sr.pyatspi.ROLE_PUSH_BUTTON, button), "Press")
    sr.window_gone(app, title)
    sr.window(app, "Kalvori 2.0")


def which_day(app, main, ear):
    opened = ear.mark()
    w = open_window(app, main, "Which Day", "WhichDay")
    check_controls(w)
    box = sr.find(w, sr.pyatspi.ROLE_TEXT, "Date")
    sol = label_matching(w, WEEKDAY)
    ok = sr.find(w, sr.pyatspi.ROLE_PUSH_BUTTON, "OK")
    cases = [("01/01/2000", "Saturday"), ("12/12/1999", "Sunday"), ("31/31/1999", "Not a date")]
    # The window opens on today's day, which this machine's clock gives: each case must
    # show a caption new to the label, so a Saturday starts with the Sunday.
    if sol.name == cases[0][1]:
        cases[0], cases[1] = cases[1], cases[0]
    for date, day in cases:
        sr.set_text(box, date)
        expect_result(ear, sol, day, lambda: sr.act(ok, "Press"), f"Which Day, {date}")
    # The same result again is still spoken: the user asked for it.
    expect_result(ear, sol, "Not a date", lambda: sr.act(ok, "Press"), "Which Day, OK again", name_changes=False)
    # Its option out of sight holds the value the date style is compared with.
    hidden_options_do_nothing(ear, opened, w, "Which Day", 1)
    sr.set_text(box, "01/01/2000")
    expect_result(ear, sol, "Saturday", lambda: sr.act(ok, "Press"), "Which Day, after its hidden option")
    close_window(app, w)


def how_much_left(app, main, ear):
    opened = ear.mark()
    w = open_window(app, main, "HowMuchLeft", "How Much Left")
    check_controls(w)
    first = sr.find(w, sr.pyatspi.ROLE_TEXT, "First date")
    second = sr.find(w, sr.pyatspi.ROLE_TEXT, "Second date")
    sol = label_matching(w, DAY_COUNT)
    option = {n: sr.find(w, sr.pyatspi.ROLE_RADIO_BUTTON, n) for n in ("days", "weeks", "months", "years")}
    check(checked(option["days"]), "How Much Left: days is not selected after loading")
    sr.set_text(first, "12/12/1999")
    sr.set_text(second, "01/01/2000")
    expect_result(ear, sol, "20 days left", lambda: sr.act(sr.find(w, sr.pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press"),
                  "How Much Left, OK")
    for unit, text in (("weeks", "2 weeks and 6 days left"), ("months", "0 months 2 weeks and 6 days left"),
                       ("years", "0 years 0 months 2 weeks and 6 days left"), ("days", "20 days left")):
        pick(ear, option[unit], sol, text, f"How Much Left, {unit}")
        check(sum(checked(o) for o in option.values()) == 1, f"How Much Left: more than one unit selected")
    # The selected option of a group cannot be cleared: its action, like a click on it,
    # keeps it selected and recomputes the result from the dates as they now stand.
    # Every action offered (Toggle; Press too on toolkits that offer it) does so.
    actions = [name for name, _ in sr.actions(option["days"]) if name != "SetFocus"]
    check("Toggle" in actions, f"How Much Left: the days option offers {actions}")
    for n, action in enumerate(actions):
        sr.set_text(second, f"01/0{2 + n}/2000")
        pick(ear, option["days"], sol, f"{21 + n} days left", f"How Much Left, days again by {action}", action)
    check(sum(checked(o) for o in option.values()) == 1, f"How Much Left: more than one unit selected")
    # Whatever is done with the option out of sight, days stays picked and OK answers.
    hidden_options_do_nothing(ear, opened, w, "How Much Left", 1)
    check(checked(option["days"]) and sum(checked(o) for o in option.values()) == 1,
          f"How Much Left: after its hidden option {[n for n, o in option.items() if checked(o)]} picked, not days")
    sr.set_text(second, "01/10/2000")
    expect_result(ear, sol, "29 days left", lambda: sr.act(sr.find(w, sr.pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press"),
                  "How Much Left, OK after its hidden option")
    close_window(app, w)


def when_will_it_be(app, main, ear):
    opened = ear.mark()
    w = open_window(app, main, "When Will It Be", "When Will It Be")
    check_controls(w)
    sol = label_matching(w, DATE)
    option = {n: sr.find(w, sr.pyatspi.ROLE_RADIO_BUTTON, n) for n in ("days", "weeks", "months", "years")}
    sr.set_text(sr.find(w, sr.pyatspi.ROLE_TEXT, "Count"), "1")
    sr.set_text(sr.find(w, sr.pyatspi.ROLE_TEXT, "Date"), "01/01/2000")
    expect_result(ear, sol, "01/02/2000", lambda: sr.act(sr.find(w, sr.pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press"),
                  "When Will It Be, OK")
    for unit, text in (("weeks", "01/08/2000"), ("months", "02/01/2000"), ("years", "01/01/2001"),
                       ("days", "01/02/2000")):
        pick(ear, option[unit], sol, text, f"When Will It Be, {unit}")
    # The unit already picked, after the count has changed: the new date.
    sr.set_text(sr.find(w, sr.pyatspi.ROLE_TEXT, "Count"), "2")
    pick(ear, option["days"], sol, "01/03/2000", "When Will It Be, days again")
    # Whatever is done with the option out of sight, days stays picked and OK answers for
    # the count now typed.
    hidden_options_do_nothing(ear, opened, w, "When Will It Be", 1)
    check(checked(option["days"]) and sum(checked(o) for o in option.values()) == 1,
          f"When Will It Be: after its hidden option {[n for n, o in option.items() if checked(o)]} picked, not days")
    sr.set_text(sr.find(w, sr.pyatspi.ROLE_TEXT, "Count"), "5")
    expect_result(ear, sol, "01/06/2000", lambda: sr.act(sr.find(w, sr.pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press"),
                  "When Will It Be, OK after its hidden option")
    close_window(app, w)


def about(app, main):
    w = open_window(app, main, "About", "About Kalvori 2.0")
    check_controls(w)
    box = sr.find(w, sr.pyatspi.ROLE_TEXT, "Addresses")
    text = box.queryText().getText(0, -1)
    check("https://example.org/kalvori" in text and "kalvori@example.org" in text, f"About: the addresses read {text!r}")
    check(sr.pyatspi.STATE_EDITABLE not in sr.states(box), "About: the addresses can be edited")
    # The main window's Close closes it alone; About's brings it back, loaded afresh.
    sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Close"), "Press")
    sr.window_gone(app, "Kalvori 2.0")
    sr.window(app, "About Kalvori 2.0")
    close_window(app, w, "Back, I'll send you some mail. :-)")
    main = sr.window(app, "Kalvori 2.0")
    check(any(COUNTDOWN.fullmatch(c.name) for c in sr.controls(main)), "main window back without its countdown")
    return main


def run():
    with Session(accessibility=True, wayland=WESTON_MODULE) as session:
        sr.use_session(session)
        if WESTON_MODULE:
            print("SKIP: where the windows open: on Wayland the compositor places every window itself and tells no "
                  "client where it is", flush=True)
        announcement = sr.ANNOUNCEMENT_EVENTS[ANNOUNCEMENTS]
        ear = sr.Ear("object:property-change:accessible-name", "object:state-changed:checked", announcement)
        sr.pump(0.2)
        program = session.start_program(PROGRAM, config="0\r\n#TRUE#\r\n")
        app = sr.application("Kalvori")
        main = main_window(app, ear)
        which_day(app, main, ear)
        how_much_left(app, main, ear)
        when_will_it_be(app, main, ear)
        main = about(app, main)

        # Exit ends the program, after writing the settings: the option picked last.
        option2 = sr.find(main, sr.pyatspi.ROLE_RADIO_BUTTON, "dd/mm/yyyy")
        sr.act(option2, "Toggle")
        sr.wait_until(lambda: checked(option2), 5, "main: dd/mm/yyyy selected")
        sr.act(sr.find(main, sr.pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press")
        try:
            status = program.wait(10)
            check(status == 0, f"the program ended with status {status}")
        except Exception:
            check(False, "Exit did not end the program")
        check(session.read_config() == "0\r\n#FALSE#\r\n", f"config.ini after Exit: {session.read_config()!r}")
        # Qt's bridge logs a client's question about an object the program has just
        # destroyed (a window unloaded while the bus still delivered its events): a race on
        # the client's side, which a screen reader meets too. Anything else is a fault.
        output = "".join(line for line in session.program_output().splitlines(keepends=True)
                         if not STALE_OBJECT.match(line))
        check(output == "", f"the program printed: {output!r}")


if __name__ == "__main__":
    started = time.monotonic()
    try:
        run()
    except AssertionError as e:
        fail(str(e))
    print()
    sys.exit(summary(time.monotonic() - started))
