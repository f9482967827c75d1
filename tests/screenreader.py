# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""What a screen reader does with the program, over AT-SPI: find its windows and controls,
read their roles, names, descriptions and actions, run the actions, and hear the events.

Import it only once the session's DISPLAY (or WAYLAND_DISPLAY) and DBUS_SESSION_BUS_ADDRESS
are in os.environ (use_session does that): the AT-SPI library finds its bus from them when
it is loaded.
"""

import os
import time

pyatspi = None
GLib = None

# How the program announces a new result: "event" (the toolkit's announcement, Qt 6.8 on)
# or "notification" (an object of the notification role shown anew, before Qt 6.8).
ANNOUNCEMENT_EVENTS = {
    "event": "object:announcement",
    "notification": "object:state-changed:showing",
}


def use_session(session):
    global pyatspi, GLib
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if key in session.env:
            os.environ[key] = session.env[key]
        else:
            os.environ.pop(key, None)
    import pyatspi as _pyatspi
    from gi.repository import GLib as _GLib
    pyatspi, GLib = _pyatspi, _GLib
    if "DBUS_SESSION_BUS_ADDRESS" in session.env:
        # The registry a program announces itself to is started by the first question
        # asked of it: asked here, it is up before any program starts, as on a desktop,
        # however slowly a loaded machine starts it.
        wait_until(lambda: pyatspi.Registry.getDesktop(0).childCount >= 0, 60, "the accessibility registry")


def pump(seconds=0.0):
    """Lets AT-SPI deliver what has arrived, for at least the given time."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_until(predicate, timeout, what):
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = predicate()
        except Exception:  # an object may go away or not be there yet while we look
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"{what}: not within {timeout} s")
        time.sleep(0.05)


class Ear:
    """Records the events a screen reader listens to."""

    def __init__(self, *event_types):
        self.heard = []
        self.types = event_types
        pyatspi.Registry.registerEventListener(self._hear, *event_types)

    def _hear(self, event):
        try:
            source_name = event.source.name
            role = event.source.getRole()
        except Exception:
            source_name, role = None, None
        any_data = event.any_data if isinstance(event.any_data, (str, int)) else None
        self.heard.append((str(event.type), event.source, role, source_name, event.detail1, any_data))

    def mark(self):
        pump()
        return len(self.heard)

    def since(self, mark):
        pump()
        return self.heard[mark:]


def application(name, timeout=20):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None

    return wait_until(find, timeout, f"the application {name!r} on the bus")


def window(app, title, timeout=10):
    def find():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None

    return wait_until(find, timeout, f"the window {title!r}")


def window_gone(app, title, timeout=10):
    def gone():
        return not any(app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == title
                       and app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)
                       for i in range(app.childCount))

    wait_until(gone, timeout, f"the window {title!r} to go")


def controls(obj):
    """The controls in obj, depth first, each as what a screen reader finds: panels with
    the controls inside them, and nothing of a control's own inner parts."""
    found = []
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        found.append(child)
        if child.getRole() == pyatspi.ROLE_PANEL:
            found.extend(controls(child))
    return found


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [(action.getName(i), action.getDescription(i)) for i in range(action.nActions)]


def act(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    raise AssertionError(f"{describe(obj)} has no action {name!r}")


def states(obj):
    return set(obj.getState().getStates())


def describe(obj):
    return f"[{obj.getRoleName()} {obj.name!r}]"


def find(within, role, name=None, showing=True):
    """The one control of role (and name) in within."""
    hits = [c for c in controls(within) if c.getRole() == role and (name is None or c.name == name)
            and (not showing or pyatspi.STATE_SHOWING in states(c))]
    if len(hits) != 1:
        raise AssertionError(f"{len(hits)} controls of role {role} named {name!r} in {describe(within)}")
    return hits[0]


def set_text(box, text):
    box.queryEditableText().setTextContents(text)
    wait_until(lambda: box.queryText().getText(0, -1) == text, 5, f"{describe(box)} to hold {text!r}")
