// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The span between two dates, broken into calendar months and days, so that the parts
// always describe the span: the first date moved by the months (as rtcDateAdd moves by
// months, keeping the day or taking the last day of a shorter month), then by the days,
// is the second date. That holds in both directions, because the parts are always
// counted from the first date:
//
//   31 July 2019 to 30 December 2019:  4 months (to 30 November), then 30 days
//   29 February 2000 to 28 February 2001:  12 months, then 0 days
//   31 May 1999 to 30 April 1999:  -1 months (to 30 April), then 0 days
//   3 May 7799 to 13 August 7798:  -8 months (to 3 September 7798), then -21 days
//
// The months are the most whole months the first date can be moved towards the second
// without passing it, counted by moving the first date itself, never month by month from
// an intermediate date, which would drift at month ends. A backward span is therefore
// not the forward one negated: 30 April 1999 to 31 May 1999 is 1 months and 1 days.

#include "platform/calendar.h"

#include <cstdint>

struct Span
{
    std::int64_t days = 0; // the whole span in days
    std::int64_t months = 0; // whole calendar months, negative for a backward span
    std::int64_t restDays = 0; // days left over after the months, with the same sign
};

Span spanBetween(CivilTime first, CivilTime second);
