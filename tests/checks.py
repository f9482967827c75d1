# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers

"""The checks of a test that runs the real program. A failed check is said at once and
kept, so the run goes on to its end, and the last lines of the log list every failure
again, with their count, for CTest to show.

    from checks import check, fail, summary
    check(title == "Kalvori 2.0", f"the caption is {title!r}")
    sys.exit(summary())
"""

failures = []


def check(condition, message):
    """Keeps message as a failure unless condition holds; gives condition back."""
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def fail(message):
    check(False, message)


def summary(seconds=None):
    """Lists the failures and their count (and the time the run took); the exit status."""
    if failures:
        print("\nFailed:")
        for f in failures:
            print("FAIL:", f)
    print(f"{len(failures)} failed checks" + ("" if seconds is None else f"; {seconds:.1f} s"))
    return 1 if failures else 0
