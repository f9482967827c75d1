// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "captions.h"

#include "span.h"

#include <QStringList>

QString numberText(std::int64_t n)
{
    return QString::fromStdString(NumberToText(n));
}

std::optional<CivilTime> today(const Clock &clock)
{
    const CivilTime date = rtcGetDateVar(clock);
    if (!inSupportedRange(date))
        return std::nullopt;
    return date;
}

QString outOfRangeCaption()
{
    return QStringLiteral("Out of range");
}

const std::array<const char *, 8> DayNames { "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
    "Saturday" };

QString whichDayCaption(const QString &text, DateOrder order, const DateLocale &locale)
{
    const auto date = TextToDate(text.toStdString(), order, locale);
    if (!date)
        return QStringLiteral("Not a date");
    return QString::fromLatin1(DayNames[std::size_t(rtcGetDayOfWeek(*date, FirstDayOfWeekSunday))]);
}

QString howMuchCaption(
    Breakdown breakdown, const QString &first, const QString &second, DateOrder order, const DateLocale &locale)
{
    const auto a = TextToDate(first.toStdString(), order, locale);
    if (!a)
        return QStringLiteral("First date: not a date");
    const auto b = TextToDate(second.toStdString(), order, locale);
    if (!b)
        return QStringLiteral("Second date: not a date");

    const Span s = spanBetween(*a, *b);
    // Division truncates towards zero, so each part has the sign of the span's direction.
    const auto weeksAndDays = [](std::int64_t days) {
        return numberText(days / 7) + QLatin1String(" weeks") + QLatin1String(" and ") + numberText(days % 7)
            + QLatin1String(" days left");
    };
    switch (breakdown) {
    case Breakdown::DayCount:
        return numberText(s.days) + QLatin1String(" days");
    case Breakdown::Days:
        return numberText(s.days) + QLatin1String(" days left");
    case Breakdown::Weeks:
        return weeksAndDays(s.days);
    case Breakdown::Months:
        return numberText(s.months) + QLatin1String(" months ") + weeksAndDays(s.restDays);
    case Breakdown::Years:
        return numberText(s.months / 12) + QLatin1String(" years ") + numberText(s.months % 12)
            + QLatin1String(" months ") + weeksAndDays(s.restDays);
    }
    return {};
}

QString movedDateCaption(
    Interval unit, const QString &count, const QString &date, const DateStyle &style, const DateLocale &locale)
{
    const auto n = TextToNumber(count.toStdString(), locale);
    if (!n)
        return QStringLiteral("Not a number");
    const auto start = TextToDate(date.toStdString(), style.order(), locale);
    if (!start)
        return QStringLiteral("Not a date");
    const auto moved = rtcDateAdd(unit, *n, *start);
    if (!moved)
        return outOfRangeCaption();
    return style.write(*moved, locale);
}

QString dateBoxTip(DateBox box, const DateStyle &style, const DateLocale &locale)
{
    // A date whose first field has three or four digits is read year, month, day, in
    // either style.
    const QString separator = QString::fromStdString(locale.dateSeparator);
    const QString yearFirst
        = QStringList { QStringLiteral("yyyy"), QStringLiteral("mm"), QStringLiteral("dd") }.join(separator);
    const QString forms = style.writtenForm(locale) + QLatin1String(" or ") + yearFirst;
    switch (box) {
    case DateBox::Date:
        return QStringLiteral("Type a date as ") + forms;
    case DateBox::FirstDate:
        return QStringLiteral("Type the first date as ") + forms;
    case DateBox::SecondDate:
        return QStringLiteral("Type the second date as ") + forms;
    }
    return {};
}

QString countBoxTip()
{
    return QStringLiteral("Type a number, negative to go back");
}
