// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "countdown.h"

#include "tools/captions.h"

#include <QCoreApplication>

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
    //: The countdown's parts, for the sentence below: a count of each unit.
    const QString days = countText("Countdown", QT_TRANSLATE_N_NOOP("Countdown", "%n days"), c.DaysLeft);
    const QString hours = countText("Countdown", QT_TRANSLATE_N_NOOP("Countdown", "%n hours"), c.HoursLeft);
    const QString minutes = countText("Countdown", QT_TRANSLATE_N_NOOP("Countdown", "%n minutes"), c.MinutesLeft);
    const QString seconds = countText("Countdown", QT_TRANSLATE_N_NOOP("Countdown", "%n seconds"), c.SecondsLeft);
    //: The time left until 1 January 2000: "0 days", "13 hours", "29 minutes", "44 seconds".
    return QCoreApplication::translate("Countdown", "%1 %2 %3 %4 left").arg(days, hours, minutes, seconds);
}
