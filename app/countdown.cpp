// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "countdown.h"

#include "tools/captions.h"

namespace {

CivilTime clockTarget()
{
    // Day and month are both 01, so the order of reading does not matter.
    static const CivilTime target = *TextToDate(ClockTarget, DateOrder::MonthFirst, DateLocale {});
    return target;
}

} // namespace

Countdown countdownAt(CivilTime now)
{
    const CivilTime target = clockTarget();
    const auto count
        = [&](Interval unit) { return rtcDateDiff(unit, now, target, FirstDayOfWeekSunday, FirstWeekOfYearJan1); };
    Countdown c;
    c.DaysLeft = count(Interval::Day) - 1;
    c.TotalHours = count(Interval::Hour) - 1;
    c.HoursLeft = c.TotalHours - 24 * c.DaysLeft;
    c.TotalMinutes = count(Interval::Minute) - 1;
    c.MinutesLeft = c.TotalMinutes - 60 * c.TotalHours;
    c.TotalSeconds = count(Interval::Second) - 1;
    c.SecondsLeft = c.TotalSeconds - 60 * c.TotalMinutes;
    return c;
}

QString countdownCaption(const Countdown &c)
{
    return numberText(c.DaysLeft) + QLatin1String(" days ") + numberText(c.HoursLeft) + QLatin1String(" hours ")
        + numberText(c.MinutesLeft) + QLatin1String(" minutes ") + numberText(c.SecondsLeft)
        + QLatin1String(" seconds left");
}
