#pragma once
// The span between two dates, broken into calendar months and days, so that the parts
// always describe the span: the first date moved by the months (as rtcDateAdd moves by
// months, keeping the day or taking the last day of a shorter month), then by the days,
// is the second date.
//
//   31 July 2019 to 30 December 2019:  4 months (to 30 November), then 30 days
//   29 February 2000 to 28 February 2001:  12 months, then 0 days
//
// The months are counted by moving the first date itself, never month by month from an
// intermediate date, which would drift at month ends. A span that runs backwards is the
// forward span from the second date to the first, with every part negated.

#include "platform/calendar.h"

#include <cstdint>

struct Span
{
    std::int64_t days = 0; // the whole span in days
    std::int64_t months = 0; // whole calendar months
    std::int64_t restDays = 0; // days left over after the months
};

Span spanBetween(CivilTime first, CivilTime second);
