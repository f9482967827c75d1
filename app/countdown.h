// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The millennium clock: how long remains until 1 January 2000, 00:00:00 local time.
//
// The figures are unit boundaries counted by rtcDateDiff, each lowered by one, so the
// caption shows the time left less one second: at 31 December 1999 10:30:15 it reads
// "0 days 13 hours 29 minutes 44 seconds left". After the target the day figure turns
// negative while the smaller figures stay within their ranges ("-1 days 23 hours ...").
// All figures come from one reading of the clock, so a second that ticks while they are
// worked out can never push a remainder out of its range.

#include "platform/calendar.h"

#include <QString>

#include <cstdint>

// The moment counted down to, as the clock's text.
inline constexpr const char *ClockTarget = "01/01/2000 00:00:00";

struct Countdown
{
    std::int64_t TotalHours = 0;
    std::int64_t TotalMinutes = 0;
    std::int64_t TotalSeconds = 0;
    std::int64_t DaysLeft = 0;
    std::int64_t HoursLeft = 0;
    std::int64_t MinutesLeft = 0;
    std::int64_t SecondsLeft = 0;
};

Countdown countdownAt(CivilTime now);

// "<days> days <hours> hours <minutes> minutes <seconds> seconds left", in the
// language's words (context "Countdown").
QString countdownCaption(const Countdown &c);
