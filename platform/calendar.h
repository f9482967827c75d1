// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Civil date-times and the calendar functions every window computes with.
//
// A civil date-time is a reading of a wall calendar and a wall clock, "12 December 1999,
// 10:30:15", with no time zone attached. It is what a person types and reads, and it is
// all Kalvori needs: the span from 12 December to 1 January is 20 days wherever the user
// lives and whatever the clocks did in between. So day counts here never come from the
// seconds of an instant in some zone, and a daylight-saving change can never shift a
// date. The types are std::chrono's civil ones:
//
//   CivilTime  (std::chrono::local_seconds)  a date and a time of day, to the second
//   CivilDay   (std::chrono::local_days)     a date, that is its midnight
//
// The calendar is the proleptic Gregorian one, supported from 1 January 100 to
// 31 December 9999. Every function that can leave that range says so with an empty
// optional; nothing wraps or overflows.
//
// Counting boundaries. rtcDateDiff(unit, a, b) does not count elapsed whole units: it
// counts the unit boundaries met after a, up to and including b. From 31 December 1999
// 23:59:59 to 1 January 2000 00:00:00 one midnight is met, so the day count is 1 after a
// single second; from 31 January to 1 February one month start is met, so the month
// count is 1. Weeks are counted by their first day (Sunday): from Sunday 12 December 1999
// to Saturday 1 January 2000 the Sundays 19 and 26 December are met, so the count is 2.
// Going back in time gives the same counts, negated.
//
// What is 31 January plus one month? The day of the month is kept where the target
// month has it, and otherwise the last day of the target month is taken:
//
//   31 January 1999 + 1 month  = 28 February 1999
//   31 January 2000 + 1 month  = 29 February 2000
//   29 February 2000 + 1 year  = 28 February 2001
//   31 March 1999 - 1 month    = 28 February 1999
//
// Days and weeks are applied exactly, fractions included, as a part of a day: 1.5 weeks
// after 12 December 1999 00:00 is 22 December 1999 12:00. Months and years only come
// whole: a fractional count is rounded to the nearest whole number, halves away from
// zero, so 1.5 months is 2 months and -0.5 months is -1 month.
//
// Reading and writing dates. TextToDate reads day, month and year in the order the caller
// asks for (a window asks for the order it writes its own dates in, so every date it
// writes reads back as itself), and a date whose year comes first, as people in Japan,
// Hungary or Sweden write it, in either order: "2026/12/23" can be nothing else, since
// no day or month has three digits. rtcVarFromFormatVar writes a date by a pattern such as
// "dd/mm/yyyy", where each "/" stands for the user's date separator: with a point as the
// separator, 13 January 1991 is written 13.01.1991.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The blanks a typed or pasted value may carry around it, which every reader passes
// over: a space, a tab, and the spaces a keyboard or a locale's number format may give
// instead (no-break U+00A0, narrow no-break U+202F and thin U+2009), in UTF-8. All but
// the tab are also the spaces that group digits where a locale groups with a space.
inline constexpr std::string_view Blanks[] = { " ", "\t", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89" };

// Whether the character c is one of Blanks.
bool isBlank(char32_t c);

// The invisible marks that set the direction of right-to-left and left-to-right text: the
// left-to-right and right-to-left marks (U+200E, U+200F), the Arabic letter mark
// (U+061C) and the isolates (U+2066 to U+2069), in UTF-8. Text copied from right-to-left
// writing carries them, and a locale's own date format may have them between its fields.
// They are no part of a date or a number: every reader drops them wherever they stand,
// where a blank is passed over only around the value.
inline constexpr std::string_view DirectionMarks[]
    = { "\xE2\x80\x8E", "\xE2\x80\x8F", "\xD8\x9C", "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9" };

// Whether the character c is one of DirectionMarks.
bool isDirectionMark(char32_t c);

// The apostrophes that group digits where a locale groups with one (as Swiss German
// writes 1’000): the right single quotation mark U+2019 and the modifier letter
// apostrophe U+02BC that locales write, and the ASCII one a keyboard types, in UTF-8.
inline constexpr std::string_view Apostrophes[] = { "'", "\xE2\x80\x99", "\xCA\xBC" };

using CivilTime = std::chrono::local_seconds;
using CivilDay = std::chrono::local_days;

// The units of rtcDateDiff and rtcDateAdd. Their codes, as the windows name them, are
// "s", "n", "h", "d", "ww", "m" and "yyyy" (intervalFromCode).
enum class Interval { Second, Minute, Hour, Day, Week, Month, Year };

std::optional<Interval> intervalFromCode(std::string_view code);

// The order in which day and month are written, and so read.
enum class DateOrder { MonthFirst, DayFirst };

// The user's conventions for writing dates and numbers. The program takes them once from
// the system; tests pass their own, so no result depends on the machine it runs on.
struct DateLocale
{
    DateOrder order = DateOrder::MonthFirst;
    std::string dateSeparator = "/"; // one character, UTF-8
    std::string decimalPoint = "."; // UTF-8
    std::string groupSeparator; // UTF-8; empty where numbers are read without grouping
    // The digits in a group: in the one next to the decimal point, and in each before it.
    // Three and three in most of the world; three and two in India, which writes 1,00,000.
    int groupSize = 3;
    int higherGroupSize = 3;
};

// The source of "now". The program reads the system clock; a test passes a fixed one.
class Clock
{
public:
    virtual ~Clock() = default;
    // The current local civil date-time, to the whole second.
    virtual CivilTime now() const = 0;
};

// The system clock, read in the user's time zone.
class SystemClock final : public Clock
{
public:
    CivilTime now() const override;
};

// A clock that always gives the same reading.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(CivilTime t) : t_(t) { }
    CivilTime now() const override { return t_; }
    void set(CivilTime t) { t_ = t; }

private:
    CivilTime t_;
};

// The supported range, 1 January 100 00:00:00 to 31 December 9999 23:59:59.
inline constexpr CivilTime MinCivilTime = CivilTime { CivilDay { std::chrono::year { 100 } / 1 / 1 } };
inline constexpr CivilTime MaxCivilTime
    = CivilTime { CivilDay { std::chrono::year { 9999 } / 12 / 31 } } + std::chrono::seconds { 86399 };

constexpr bool inSupportedRange(CivilTime t)
{
    return t >= MinCivilTime && t <= MaxCivilTime;
}

// Builds a civil date-time; for tests and constants. The fields are not checked.
constexpr CivilTime civilTime(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0)
{
    using namespace std::chrono;
    return CivilTime { CivilDay { year { y } / month { m } / day { d } } } + hours { hh } + minutes { mm }
    + seconds { ss };
}

// The arguments the windows always pass: weeks start on Sunday (1), and the first week of
// the year is the one that holds 1 January (1).
inline constexpr int FirstDayOfWeekSunday = 1;
inline constexpr int FirstWeekOfYearJan1 = 1;

// The current local date and time.
CivilTime rtcGetPresentDate(const Clock &clock);

// Today's local date, at 00:00:00.
CivilTime rtcGetDateVar(const Clock &clock);

// The number of unit boundaries met going from a to b (see the top of this header);
// negative when b is earlier than a. firstDayOfWeek (1 Sunday ... 7 Saturday) names the
// day that starts a week; firstWeekOfYear changes none of these counts.
std::int64_t rtcDateDiff(Interval unit, CivilTime a, CivilTime b, int firstDayOfWeek = FirstDayOfWeekSunday,
    int firstWeekOfYear = FirstWeekOfYearJan1);

// date moved by count units, forward for a positive count. Empty when the count is not
// finite or the result falls outside the supported range, however large the count.
std::optional<CivilTime> rtcDateAdd(Interval unit, double count, CivilTime date);

// 1 to 7 for the day of the week of date, counted from firstDayOfWeek: with Sunday (1)
// first, 1 is Sunday and 7 Saturday.
int rtcGetDayOfWeek(CivilTime date, int firstDayOfWeek = FirstDayOfWeekSunday);

// date written by pattern: "yyyy" the year in four digits, "mm" the month and "dd" the
// day in two, "/" the locale's date separator, any other character as it stands.
std::string rtcVarFromFormatVar(CivilTime date, std::string_view pattern, const DateLocale &locale,
    int firstDayOfWeek = FirstDayOfWeekSunday, int firstWeekOfYear = FirstWeekOfYearJan1);

// The date a text names, at 00:00:00, or empty when it names none. Three fields of
// digits, separated twice by the same one of "/", ".", "-" or the locale's separator:
//  - a first field of three or four digits is the year, and month and day follow, in
//    that order whatever the given order: "2026/12/23", "2026.1.5", "1998-12-21";
//  - otherwise day and month come in the given order, each of one or two digits, and
//    the year last: of one or two digits it means 1930 to 2029 ("1/2/03" is 2003), of
//    three or four digits the year as written;
//  - either may be followed by one blank and a time "hh:mm:ss" (0 to 23, 59, 59).
// Blanks around (spaces, tabs, and no-break, narrow no-break or thin spaces) are
// ignored; a blank inside a field or beside a separator is not. Direction marks are
// dropped wherever they stand: "\u200F12/12/1999" and Arabic "12\u200F/12\u200F/1999"
// are dates. The date must exist in the supported range: no 31 April, no 29 February
// 1900, no year 99 written "099".
std::optional<CivilTime> TextToDate(std::string_view text, DateOrder order, const DateLocale &locale);

// The number a text names, or empty: an optional sign, digits, and an optional fraction
// after the locale's decimal point, or after "." where "." does not group digits in the
// locale. The whole part may be grouped by the locale's group separator, a first group of
// one to three digits and then groups of exactly three: where "." groups and "," is the
// point, "1.000" is 1000, "1.000,5" is 1000.5 and "1,5" is 1.5, while "1.5" and "1.00"
// fit neither reading and are refused. Where the locale's groups have other sizes, they
// are read as the locale writes them too: with groupSize 3 and higherGroupSize 2, as in
// India, "1,00,000" is 100000 (a first group of one or two digits, then twos, then the
// last three), and "100,000" still is. Where the locale groups with a space of any kind
// (U+0020, U+00A0, U+202F or U+2009), each of those four groups: "1 000" typed with the
// space bar is a thousand in French, whose own separator is U+202F. Where it groups with
// an apostrophe of any kind (Apostrophes), each of those groups: "1'000" typed on a Swiss
// keyboard is a thousand in Swiss German, whose own separator is U+2019. Blanks around
// are ignored and direction marks dropped, as for TextToDate. No exponent, no "inf" or
// "nan". A number too large for a double gives an infinity, which rtcDateAdd refuses as
// out of range.
std::optional<double> TextToNumber(std::string_view text, const DateLocale &locale);

// Plain decimal digits, with a leading minus sign when negative.
std::string NumberToText(std::int64_t n);
