// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers: the five windows of the program, opened by number, for the tests that go
// through all of them (colours, fit, languages).

#include "about/aboutform.h"
#include "app/form1.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

inline const char *const WindowNames[] = { "main", "Which Day", "How Much Left", "When Will It Be", "About" };

inline Form *openWindow(WindowHarness &h, int window)
{
    switch (window) {
    case 0:
        return h.start<Form1>();
    case 1:
        return h.show<WhichDayForm>();
    case 2:
        return h.show<HowMuch>();
    case 3:
        return h.show<WhenWillItBeForm>();
    default:
        return h.show<AboutForm>();
    }
}
