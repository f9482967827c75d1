// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// What the calculators write into their labels and tooltips, as plain functions of plain
// values: the texts typed into the boxes, the date style, the user's date conventions and
// the clock. A window's handler reads its controls, calls one of these and writes the
// result; nothing here knows a widget.
//
// Every number is written as NumberToText writes it. The words are the language's
// (QCoreApplication::translate, context "Captions"), each caption a whole sentence for
// the translator; a count takes its unit in the plural form the language gives it
// ("1 Woche", "2 Wochen"), and English has one form for all: "1 weeks and 0 days left".

#include "platform/calendar.h"
#include "settings/datestyle.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// A whole number as a caption writes it: "-20".
QString numberText(std::int64_t n);

// A count and its unit: source is a message with %n ("%n weeks", marked for lupdate by
// QT_TRANSLATE_N_NOOP) in context, translated in the plural form of n's size and with n
// written as numberText writes it: "-1 weeks", "-1 Woche".
QString countText(const char *context, const char *source, std::int64_t n);

// Today's date, or nothing when the clock is outside the years 100 to 9999, which dates
// are written and calculated in.
std::optional<CivilTime> today(const Clock &clock);

// What a calculator shows for a result outside those years, and when it has no today to
// start from.
QString outOfRangeCaption();

// Which Day: the day name of a typed date, or "Not a date".
// Day names by rtcGetDayOfWeek's number, Sunday first, in English (each translated as
// it is shown); entry 0 is never shown.
extern const std::array<const char *, 8> DayNames;
QString whichDayCaption(const QString &text, DateOrder order, const DateLocale &locale);

// How Much Left: the span from a first typed date to a second, in one of its breakdowns.
// The months are calendar months counted from the first date (span.h), a week is seven
// days, and every part carries the sign of the span's direction.
enum class Breakdown {
    DayCount, // "20 days": the plain count the window shows once loaded
    Days, // "20 days left"
    Weeks, // "2 weeks and 6 days left"
    Months, // "0 months 2 weeks and 6 days left"
    Years, // "0 years 0 months 2 weeks and 6 days left"
};
// The breakdown, or which box is not a date: "First date: not a date".
QString howMuchCaption(
    Breakdown breakdown, const QString &first, const QString &second, DateOrder order, const DateLocale &locale);

// When Will It Be: a typed date moved by a typed count of unit, written in the style:
// the moved date, or "Not a number", "Not a date" or "Out of range". The count is read
// before the date.
QString movedDateCaption(
    Interval unit, const QString &count, const QString &date, const DateStyle &style, const DateLocale &locale);

// The date boxes' tooltips: what the box holds, then the forms a date is typed in, the
// style's and year first: "Type a date as dd.mm.yyyy or yyyy.mm.dd".
enum class DateBox {
    Date, // the one date of Which Day, and When Will It Be's start date
    FirstDate, // How Much Left's date counted from
    SecondDate, // How Much Left's date counted to
};
QString dateBoxTip(DateBox box, const DateStyle &style, const DateLocale &locale);

// The tooltip of When Will It Be's count box.
QString countBoxTip();
