// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "span.h"

Span spanBetween(CivilTime first, CivilTime second)
{
    Span s;
    s.days = rtcDateDiff(Interval::Day, first, second);
    // The month starts passed is the most the months can be; one fewer (towards zero)
    // when moving that far passes the second date, which happens when the first date's
    // day lies beyond the second's in the direction of travel.
    const bool backward = second < first;
    std::int64_t months = rtcDateDiff(Interval::Month, first, second);
    auto moved = rtcDateAdd(Interval::Month, double(months), first);
    if (!moved || (backward ? *moved < second : *moved > second)) {
        months += backward ? 1 : -1;
        moved = rtcDateAdd(Interval::Month, double(months), first);
    }
    s.months = months;
    s.restDays = moved ? rtcDateDiff(Interval::Day, *moved, second) : 0;
    return s;
}
