// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "captions.h"

#include "span.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>

QString numberText(std::int64_t n)
{
    return QString::fromStdString(NumberToText(n));
}

QString countText(const char *context, const char *source, std::int64_t n)
{
    // The plural form is the one of the count's size, as in "-1 weeks" (a negative count
    // would pick no form at all), and Qt writes that size for %n; the number is then
    // written as numberText writes it, sign and all. A catalogue's forms hold no digit
    // but the count (the check of the catalogues holds them to it), so the count is the
    // one run of digits in the text.
    const std::int64_t size = n < 0 ? -n : n;
    const int count = int(std::min<std::int64_t>(size, std::numeric_limits<int>::max()));
    QString text = QCoreApplication::translate(context, source, nullptr, count);
    if (n >= 0 && size == count)
        return text;
    const QString written = QString::number(count);
    if (const auto at = text.indexOf(written); at >= 0)
        text.replace(at, written.size(), numberText(n));
    return text;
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
    return QCoreApplication::translate("Captions", "Out of range");
}

//: The day of the week as the language names it standing alone (CLDR's stand-alone
//: wide form, QLocale::standaloneDayName): Which Day's result.
const std::array<const char *, 8> DayNames { "", QT_TRANSLATE_NOOP("Captions", "Sunday"),
    QT_TRANSLATE_NOOP("Captions", "Monday"), QT_TRANSLATE_NOOP("Captions", "Tuesday"),
    QT_TRANSLATE_NOOP("Captions", "Wednesday"), QT_TRANSLATE_NOOP("Captions", "Thursday"),
    QT_TRANSLATE_NOOP("Captions", "Friday"), QT_TRANSLATE_NOOP("Captions", "Saturday") };

QString whichDayCaption(const QString &text, DateOrder order, const DateLocale &locale)
{
    const auto date = TextToDate(text.toStdString(), order, locale);
    if (!date)
        return QCoreApplication::translate("Captions", "Not a date");
    return QCoreApplication::translate("Captions", DayNames[std::size_t(rtcGetDayOfWeek(*date, FirstDayOfWeekSunday))]);
}

QString howMuchCaption(
    Breakdown breakdown, const QString &first, const QString &second, DateOrder order, const DateLocale &locale)
{
    const auto a = TextToDate(first.toStdString(), order, locale);
    if (!a)
        return QCoreApplication::translate("Captions", "First date: not a date");
    const auto b = TextToDate(second.toStdString(), order, locale);
    if (!b)
        return QCoreApplication::translate("Captions", "Second date: not a date");

    const Span s = spanBetween(*a, *b);
    //: How Much Left's parts: a count of each unit, for the sentences of the span below.
    const auto days
        = [](std::int64_t n) { return countText("Captions", QT_TRANSLATE_N_NOOP("Captions", "%n days"), n); };
    const auto weeks
        = [](std::int64_t n) { return countText("Captions", QT_TRANSLATE_N_NOOP("Captions", "%n weeks"), n); };
    const auto months
        = [](std::int64_t n) { return countText("Captions", QT_TRANSLATE_N_NOOP("Captions", "%n months"), n); };
    const auto years
        = [](std::int64_t n) { return countText("Captions", QT_TRANSLATE_N_NOOP("Captions", "%n years"), n); };
    // Division truncates towards zero, so each part has the sign of the span's direction.
    switch (breakdown) {
    case Breakdown::DayCount:
        return days(s.days);
    case Breakdown::Days:
        //: The span in days: %1 is "20 days".
        return QCoreApplication::translate("Captions", "%1 left").arg(days(s.days));
    case Breakdown::Weeks:
        //: The span in weeks and days: "2 weeks" and "6 days".
        return QCoreApplication::translate("Captions", "%1 and %2 left").arg(weeks(s.days / 7), days(s.days % 7));
    case Breakdown::Months:
        //: The span in months, weeks and days: "0 months", "2 weeks" and "6 days".
        return QCoreApplication::translate("Captions", "%1 %2 and %3 left")
            .arg(months(s.months), weeks(s.restDays / 7), days(s.restDays % 7));
    case Breakdown::Years:
        //: The span in years, months, weeks and days: "0 years", "0 months", "2 weeks", "6 days".
        return QCoreApplication::translate("Captions", "%1 %2 %3 and %4 left")
            .arg(years(s.months / 12), months(s.months % 12), weeks(s.restDays / 7), days(s.restDays % 7));
    }
    return {};
}

QString movedDateCaption(
    Interval unit, const QString &count, const QString &date, const DateStyle &style, const DateLocale &locale)
{
    const auto n = TextToNumber(count.toStdString(), locale);
    if (!n)
        return QCoreApplication::translate("Captions", "Not a number");
    const auto start = TextToDate(date.toStdString(), style.order(), locale);
    if (!start)
        return QCoreApplication::translate("Captions", "Not a date");
    const auto moved = rtcDateAdd(unit, *n, *start);
    if (!moved)
        return outOfRangeCaption();
    return style.write(*moved, locale);
}

QString dateBoxTip(DateBox box, const DateStyle &style, const DateLocale &locale)
{
    // A date whose first field has three or four digits is read year, month, day, in
    // either style.
    const QString form = style.writtenForm(locale), yearFirst = yearFirstForm(locale);
    switch (box) {
    case DateBox::Date:
        //: A date box's tooltip: %1 is the style's form ("mm/dd/yyyy"), %2 the year-first one ("yyyy/mm/dd").
        return QCoreApplication::translate("Captions", "Type a date as %1 or %2").arg(form, yearFirst);
    case DateBox::FirstDate:
        return QCoreApplication::translate("Captions", "Type the first date as %1 or %2").arg(form, yearFirst);
    case DateBox::SecondDate:
        return QCoreApplication::translate("Captions", "Type the second date as %1 or %2").arg(form, yearFirst);
    }
    return {};
}

QString countBoxTip()
{
    return QCoreApplication::translate("Captions", "Type a number, negative to go back");
}
