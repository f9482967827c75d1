// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "datestyle.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The letters of a pattern's three fields, as the language writes them.
//: The letters that stand for the day in a date's pattern, as in dd/mm/yyyy.
const char *const DayLetters = QT_TRANSLATE_NOOP("DateStyle", "dd");
//: The letters that stand for the month in a date's pattern, as in dd/mm/yyyy.
const char *const MonthLetters = QT_TRANSLATE_NOOP("DateStyle", "mm");
//: The letters that stand for the year in a date's pattern, as in dd/mm/yyyy.
const char *const YearLetters = QT_TRANSLATE_NOOP("DateStyle", "yyyy");

QString letters(const char *field)
{
    return QCoreApplication::translate("DateStyle", field);
}

} // namespace

QString shownPattern(DateOrder order, const QString &separator)
{
    const QStringList fields = order == DateOrder::MonthFirst
        ? QStringList { letters(MonthLetters), letters(DayLetters), letters(YearLetters) }
        : QStringList { letters(DayLetters), letters(MonthLetters), letters(YearLetters) };
    return fields.join(separator);
}

QString yearFirstForm(const DateLocale &locale)
{
    return QStringList { letters(YearLetters), letters(MonthLetters), letters(DayLetters) }.join(
        QString::fromStdString(locale.dateSeparator));
}

DateOrder DateStyle::order() const
{
    return Pattern.startsWith(QLatin1String("mm")) ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

QString DateStyle::writtenForm(const DateLocale &locale) const
{
    return shownPattern(order(), QString::fromStdString(locale.dateSeparator));
}

QString DateStyle::name() const
{
    if (order() == DateOrder::MonthFirst)
        //: The calculators' note of the date style: %1 is its pattern, "mm/dd/yyyy".
        return QCoreApplication::translate("DateStyle", "American Style %1").arg(shownPattern(order()));
    //: The calculators' note of the date style: %1 is its pattern, "dd/mm/yyyy".
    return QCoreApplication::translate("DateStyle", "European Style %1").arg(shownPattern(order()));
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
