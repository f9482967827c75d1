#include "span.h"

Span spanBetween(CivilTime first, CivilTime second)
{
    if (second < first) {
        const Span back = spanBetween(second, first);
        return { -back.days, -back.months, -back.restDays };
    }
    Span s;
    s.days = rtcDateDiff(Interval::Day, first, second);
    // The month starts passed is the most the months can be; one fewer when moving that
    // far overshoots (the first date's day lies later in its month than the second's).
    std::int64_t months = rtcDateDiff(Interval::Month, first, second);
    auto moved = rtcDateAdd(Interval::Month, double(months), first);
    if (!moved || *moved > second) {
        --months;
        moved = rtcDateAdd(Interval::Month, double(months), first);
    }
    s.months = months;
    s.restDays = moved ? rtcDateDiff(Interval::Day, *moved, second) : 0;
    return s;
}
