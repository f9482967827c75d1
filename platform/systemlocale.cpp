// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "systemlocale.h"

#include <QLocale>

#include <tuple>
#include <utility>

namespace {

// The span of a date format from its first field letter to its last, quotes skipped.
std::pair<qsizetype, qsizetype> fieldSpan(const QString &format)
{
    qsizetype first = -1, last = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c.isLetter()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return { first, last };
}

qsizetype unquotedIndexOf(const QString &format, QChar letter)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == letter)
            return i;
    }
    return -1;
}

// The sizes of a locale's digit groups, as it writes a large number: Qt has no other way
// to tell them. Counted from the right, since the first group may be longer than the
// others where a locale groups only from five digits on ("1234 567" in Qt's Polish);
// three and three where the locale writes no groups at all.
std::pair<int, int> groupSizesOf(const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    if (group.isEmpty())
        return { 3, 3 };
    QLocale grouping = locale;
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    const QStringList groups = grouping.toString(qlonglong(12345678901234)).split(group);
    // Characters, not UTF-16 units, and no invisible marks.
    const auto digits = [](const QString &text) {
        int n = 0;
        for (const char32_t c : text.toUcs4())
            n += QChar::category(c) == QChar::Other_Format ? 0 : 1;
        return n;
    };
    if (groups.size() < 3)
        return { 3, 3 };
    const int size = digits(groups.at(groups.size() - 1)), higher = digits(groups.at(groups.size() - 2));
    return { size > 0 ? size : 3, higher > 0 ? higher : 3 };
}

} // namespace

DateOrder dateOrderOf(const QString &format)
{
    const auto day = unquotedIndexOf(format, QLatin1Char('d'));
    const auto month = unquotedIndexOf(format, QLatin1Char('M'));
    return (month >= 0 && (day < 0 || month < day)) ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

QString dateSeparatorOf(const QString &format)
{
    const auto [first, last] = fieldSpan(format);
    for (qsizetype i = first + 1; first >= 0 && i < last; ++i) {
        const QChar c = format.at(i);
        // Punctuation and symbols are what a reader sees; format characters (category
        // Cf, such as U+200F), blanks, letters and digits are not marks between fields.
        if (c != QLatin1Char('\'') && (c.isPunct() || c.isSymbol()))
            return QString(c);
    }
    return {};
}

DateLocale dateLocaleOf(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    DateLocale conventions;
    conventions.order = dateOrderOf(format);
    const QString separator = dateSeparatorOf(format);
    conventions.dateSeparator = separator.isEmpty() ? std::string("/") : separator.toStdString();
    conventions.decimalPoint = locale.decimalPoint().toStdString();
    conventions.groupSeparator = locale.groupSeparator().toStdString();
    std::tie(conventions.groupSize, conventions.higherGroupSize) = groupSizesOf(locale);
    return conventions;
}

DateLocale systemDateLocale()
{
    return dateLocaleOf(QLocale::system());
}
