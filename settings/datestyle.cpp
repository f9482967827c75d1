// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "datestyle.h"

DateOrder DateStyle::order() const
{
    return Pattern.startsWith(QLatin1String("mm")) ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

QString DateStyle::writtenForm(const DateLocale &locale) const
{
    QString form = Pattern;
    return form.replace(QLatin1Char('/'), QString::fromStdString(locale.dateSeparator));
}

QString DateStyle::write(CivilTime date, const DateLocale &locale) const
{
    return QString::fromStdString(rtcVarFromFormatVar(date, Pattern.toStdString(), locale));
}

DateStyle ResolveDateStyle(bool monthFirst, bool comparand)
{
    if (monthFirst == comparand)
        return { QStringLiteral("mm/dd/yyyy"), QStringLiteral("American Style ") };
    return { QStringLiteral("dd/mm/yyyy"), QStringLiteral("European Style ") };
}
