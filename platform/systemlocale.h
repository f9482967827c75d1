// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The user's date and number conventions as the system states them: the Qt side of the
// DateLocale seam (calendar.h). The program reads them once from QLocale at start-up and
// passes them on; the calendar's readers and writers, and every test, take a DateLocale
// and never ask the system themselves.

#include "calendar.h"

#include <QString>

class QLocale;

// The order of day and month in a date format such as Qt's "dd.MM.yy": month first
// where an M comes before every d. Quoted text is not part of the fields.
DateOrder dateOrderOf(const QString &format);

// The first visible mark between the fields of a date format: "." for "dd.MM.yy", "/"
// for Arabic "d\u200F/M\u200F/yyyy", whose right-to-left marks show nothing. Format
// characters (such as those marks), blanks, letters and quotes are passed over; empty
// where no mark is left ("d MMM yyyy").
QString dateSeparatorOf(const QString &format);

// The date and number conventions of locale: the order and separator of its short date
// format ("/" where it has none), its decimal point, its group separator and the sizes of
// its digit groups (three and two for Indian English, which writes 1,00,000).
DateLocale dateLocaleOf(const QLocale &locale);

// The user's date and number conventions, read once from the system's locale.
DateLocale systemDateLocale();
