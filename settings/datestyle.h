// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The date style: how the calculators write dates, month first ("American Style
// mm/dd/yyyy") or day first ("European Style dd/mm/yyyy"), as the stored MonthFirst
// chooses it. A calculator reads typed dates in the order its style writes them, so
// every date it writes reads back as itself.
//
// Dates are always written with the letters of Pattern; what the user reads of a pattern
// (the main window's options, the style's name, the date boxes' tooltips) is in the
// letters of the language, "TT.MM.JJJJ" in German, translated in context "DateStyle".

#include "platform/calendar.h"

#include <QString>

struct DateStyle
{
    QString Pattern; // "mm/dd/yyyy" or "dd/mm/yyyy", as dates are written
    QString Label; // "American Style " or "European Style ", in English

    // The order the style writes day and month in, and so reads them back.
    DateOrder order() const;
    // The pattern as the user reads it, with the locale's separator: "dd.mm.yyyy".
    QString writtenForm(const DateLocale &locale) const;
    // date written in the style: "21.12.1998".
    QString write(CivilTime date, const DateLocale &locale) const;
    // The style's name as the calculators show it: "European Style dd/mm/yyyy".
    QString name() const;
};

// The pattern of an order as the user reads it, with separator: "mm/dd/yyyy".
QString shownPattern(DateOrder order, const QString &separator = QStringLiteral("/"));
// The year-first form a date may be typed in whatever the style: "yyyy.mm.dd".
QString yearFirstForm(const DateLocale &locale);

// The style for a stored MonthFirst: the American one when it equals comparand.
DateStyle ResolveDateStyle(bool monthFirst, bool comparand);
