// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The date style: how the calculators write dates, month first ("American Style
// mm/dd/yyyy") or day first ("European Style dd/mm/yyyy"), as the stored MonthFirst
// chooses it. A calculator reads typed dates in the order its style writes them, so
// every date it writes reads back as itself.

#include "platform/calendar.h"

#include <QString>

struct DateStyle
{
    QString Pattern; // "mm/dd/yyyy" or "dd/mm/yyyy"
    QString Label; // "American Style " or "European Style "

    // The order the style writes day and month in, and so reads them back.
    DateOrder order() const;
    // The pattern as dates are written in it, with the locale's separator: "dd.mm.yyyy".
    QString writtenForm(const DateLocale &locale) const;
    // date written in the style: "21.12.1998".
    QString write(CivilTime date, const DateLocale &locale) const;
    // The style's name as the calculators show it: "European Style dd/mm/yyyy".
    QString name() const { return Label + Pattern; }
};

// The style for a stored MonthFirst: the American one when it equals comparand.
DateStyle ResolveDateStyle(bool monthFirst, bool comparand);
