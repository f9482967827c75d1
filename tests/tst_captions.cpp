// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// What the calculators write, as tables of values: the day of a typed date, the span
// between two, a date moved by a count, the tooltips of the boxes, and what each shows
// for a text it cannot read. No window is built here; the window tests check that each
// window shows these.

#include "civil.h"
#include "settings/datestyle.h"
#include "tools/captions.h"

#include <QtTest>

namespace {

// The first argument picks the style, true for American and false for European, as long as the
// second is true. With the second false, a false first one gives the American name as well, which
// dateStyles() checks.
const DateStyle American = ResolveDateStyle(true, true);
const DateStyle European = ResolveDateStyle(false, true);

// The data tables keep units as words, and this turns them into the Interval that
// movedDateCaption() takes. The tests dereference the result without asking whether it holds a
// value, so a unit column must hold one of these four words, in lower case.
std::optional<Interval> unitNamed(const QString &unit)
{
    if (unit == QLatin1String("days"))
        return Interval::Day;
    if (unit == QLatin1String("weeks"))
        return Interval::Week;
    if (unit == QLatin1String("months"))
        return Interval::Month;
    if (unit == QLatin1String("years"))
        return Interval::Year;
    return std::nullopt;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot without that ending then runs once per row, so the two names must stay in step.
// QFETCH looks a column up by the variable's name and type, so both must match an addColumn.
class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    void dateStyles();
    void dayNames_data();
    void dayNames();
    void dayOfTextsThatNameNoDate_data();
    void dayOfTextsThatNameNoDate();
    void breakdowns_data();
    void breakdowns();
    void spansOfTextsThatNameNoDate_data();
    void spansOfTextsThatNameNoDate();
    void movedDates_data();
    void movedDates();
    void countsAsTheLocaleWritesThem_data();
    void countsAsTheLocaleWritesThem();
    void movedDatesOfBadInput_data();
    void movedDatesOfBadInput();
    void boxTips_data();
    void boxTips();
    void todayWithinTheSupportedYears_data();
    void todayWithinTheSupportedYears();
};

void TestCaptions::dateStyles()
{
    QCOMPARE(American.name(), QStringLiteral("American Style mm/dd/yyyy"));
    QCOMPARE(American.order(), DateOrder::MonthFirst);
    QCOMPARE(European.name(), QStringLiteral("European Style dd/mm/yyyy"));
    QCOMPARE(European.order(), DateOrder::DayFirst);
    QCOMPARE(ResolveDateStyle(false, false).name(), American.name()); // equal to the comparand
    // The order comes from the style and the separator from the locale: a locale that writes the
    // day first supplies its points but does not turn the American order round.
    QCOMPARE(American.writtenForm(dayFirstLocale()), QStringLiteral("mm.dd.yyyy"));
    // 21 cannot be a month, so a swapped order would show at once as 12.21.1998.
    QCOMPARE(European.write(at("1998-12-21"), dayFirstLocale()), QStringLiteral("21.12.1998"));
}

void TestCaptions::dayNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("day");
    // The seven rows from here run through the week from Sunday to Saturday. In each the day and
    // the month are the same number, so a mix-up of the two orders cannot be what makes one fail.
    QTest::newRow("12/12/1999") << "12/12/1999" << "Sunday";
    QTest::newRow("02/02/1998") << "02/02/1998" << "Monday";
    QTest::newRow("03/03/1998") << "03/03/1998" << "Tuesday";
    QTest::newRow("09/09/1998") << "09/09/1998" << "Wednesday";
    QTest::newRow("11/11/1999") << "11/11/1999" << "Thursday";
    QTest::newRow("01/01/1999") << "01/01/1999" << "Friday";
    QTest::newRow("01/01/2000") << "01/01/2000" << "Saturday";
    // The first and the last supported day share a weekday because they lie 3615899 days apart,
    // which is exactly 516557 weeks. The last row of breakdowns_data() holds that same span.
    QTest::newRow("first day") << "01/01/0100" << "Friday";
    QTest::newRow("last day") << "12/31/9999" << "Friday";
    QTest::newRow("leap day") << "02/29/2000" << "Tuesday";
    // 1900 divides by 100 but not by 400, so it has no 29 February: Wednesday the 28th is followed
    // directly by Thursday 1 March.
    QTest::newRow("after no leap day") << "03/01/1900" << "Thursday";
    // One-digit parts and a two-digit year are read too. The weekday pins the century: 4 July 1976
    // was a Sunday, while 4 July 2076 is a Saturday.
    QTest::newRow("short form") << "7/4/76" << "Sunday";
    // clang-format on
}

void TestCaptions::dayNames()
{
    QFETCH(QString, text);
    QFETCH(QString, day);
    QCOMPARE(whichDayCaption(text, DateOrder::MonthFirst, monthFirstLocale()), day);
}

void TestCaptions::dayOfTextsThatNameNoDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "Sunday";
    // A day past the month's end is refused, not rolled over: this must not become 1 May, nor the
    // next row 1 March.
    QTest::newRow("31 April") << "04/31/1999";
    QTest::newRow("29 Feb 1999") << "02/29/1999";
    // Four digits are taken as written, so this is the year 99, just before the first supported
    // year, and not 1999.
    QTest::newRow("year 99 in four digits") << "01/01/0099";
    // The order passed in is binding. 21 cannot be a month, and the text is not tried again with
    // the day first, although it would be a date that way.
    QTest::newRow("day-first date") << "21/12/1998";
}

void TestCaptions::dayOfTextsThatNameNoDate()
{
    QFETCH(QString, text);
    QCOMPARE(whichDayCaption(text, DateOrder::MonthFirst, monthFirstLocale()), QStringLiteral("Not a date"));
}

void TestCaptions::breakdowns_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("years");

    // The columns are QString, and the stream operator for a const char * stores a QString, so the
    // rows can be written as plain literals.
    const auto row = [](const char *name, const char *a, const char *b, const char *d, const char *w, const char *m,
                        const char *y) { QTest::newRow(name) << a << b << d << w << m << y; };
    // From 12 December it is 19 days to the 31st and one more to 1 January, so 20 in all, or 2 * 7
    // + 6. No whole month fits, and the larger units are still written, as zeros.
    row("three weeks", "12/12/1999", "01/01/2000", "20 days left", "2 weeks and 6 days left",
        "0 months 2 weeks and 6 days left", "0 years 0 months 2 weeks and 6 days left");
    // 365 is 52 * 7 + 1, while by the calendar the same span is exactly 12 months. The words keep
    // their plural whatever the number, hence "1 days" and "1 years".
    row("one year", "01/01/1999", "01/01/2000", "365 days left", "52 weeks and 1 days left",
        "12 months 0 weeks and 0 days left", "1 years 0 months 0 weeks and 0 days left");
    row("two years", "01/01/1998", "01/01/2000", "730 days left", "104 weeks and 2 days left",
        "24 months 0 weeks and 0 days left", "2 years 0 months 0 weeks and 0 days left");
    row("over the year end", "12/25/1999", "01/02/2000", "8 days left", "1 weeks and 1 days left",
        "0 months 1 weeks and 1 days left", "0 years 0 months 1 weeks and 1 days left");
    row("one day", "12/31/1999", "01/01/2000", "1 days left", "0 weeks and 1 days left",
        "0 months 0 weeks and 1 days left", "0 years 0 months 0 weeks and 1 days left");
    row("equal dates", "12/12/1999", "12/12/1999", "0 days left", "0 weeks and 0 days left",
        "0 months 0 weeks and 0 days left", "0 years 0 months 0 weeks and 0 days left");
    // The division goes towards zero, so -20 is -2 weeks and -6 days and not -3 weeks and 1 day.
    // Each part that is not zero carries the sign itself.
    row("backwards", "01/01/2000", "12/12/1999", "-20 days left", "-2 weeks and -6 days left",
        "0 months -2 weeks and -6 days left", "0 years 0 months -2 weeks and -6 days left");
    // A month on from 31 January is 28 February in 1999, as the day is cut to the month's length.
    // That reaches the second date, so the 28 days count as a whole month.
    row("to a shorter month's end", "01/31/1999", "02/28/1999", "28 days left", "4 weeks and 0 days left",
        "1 months 0 weeks and 0 days left", "0 years 1 months 0 weeks and 0 days left");
    // Months are counted from the first date in one step: 4 months on from 31 July is 30 November,
    // 5 would be 31 December and pass the second date, and 30 days remain. Stepping on from each
    // shortened date would go by 30 September, 30 October and 30 November to 30 December, and give
    // 5 months.
    row("from a month's end", "07/31/2019", "12/30/2019", "152 days left", "21 weeks and 5 days left",
        "4 months 4 weeks and 2 days left", "0 years 4 months 4 weeks and 2 days left");
    // Twelve months on from 29 February 2000 is 28 February 2001, so this is a full year although
    // the day of the month differs.
    row("from a leap day", "02/29/2000", "02/28/2001", "365 days left", "52 weeks and 1 days left",
        "12 months 0 weeks and 0 days left", "1 years 0 months 0 weeks and 0 days left");
    // 182 months back from 15 March 2005 is 15 January 1990, and 5 more days back is the 10th. A
    // 183rd month would land on 15 December 1989, past the second date.
    row("backwards over years", "03/15/2005", "01/10/1990", "-5543 days left", "-791 weeks and -6 days left",
        "-182 months 0 weeks and -5 days left", "-15 years -2 months 0 weeks and -5 days left");
    // Backward spans are counted from the first date too: the most whole months it can go
    // back without passing the second, then the days; a month back from 31 May is 30 April.
    row("back to a shorter month's end", "05/31/1999", "04/30/1999", "-31 days left", "-4 weeks and -3 days left",
        "-1 months 0 weeks and 0 days left", "0 years -1 months 0 weeks and 0 days left");
    row("back to a leap day", "03/31/2000", "02/29/2000", "-31 days left", "-4 weeks and -3 days left",
        "-1 months 0 weeks and 0 days left", "0 years -1 months 0 weeks and 0 days left");
    // Eight months back from 3 May is 3 September, and 13 August lies 21 days before that, which
    // is 3 weeks exactly. A ninth month would reach 3 August, too far.
    row("back over a year end", "05/03/7799", "08/13/7798", "-263 days left", "-37 weeks and -4 days left",
        "-8 months -3 weeks and 0 days left", "0 years -8 months -3 weeks and 0 days left");
    // 9899 * 12 + 11 is 118799 months, which lead to 1 December 9999 and leave 30 days, or 4 weeks
    // and 2 days.
    row("whole range", "01/01/0100", "12/31/9999", "3615899 days left", "516557 weeks and 0 days left",
        "118799 months 4 weeks and 2 days left", "9899 years 11 months 4 weeks and 2 days left");
    // clang-format on
}

void TestCaptions::breakdowns()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, days);
    QFETCH(QString, weeks);
    QFETCH(QString, months);
    QFETCH(QString, years);
    // Both texts, the order and the locale are held fixed, so the five captions of a row differ by
    // the breakdown alone and have to agree on one span.
    const auto caption = [&](Breakdown breakdown) {
        return howMuchCaption(breakdown, first, second, DateOrder::MonthFirst, monthFirstLocale());
    };
    QCOMPARE(caption(Breakdown::Days), days);
    QCOMPARE(caption(Breakdown::Weeks), weeks);
    QCOMPARE(caption(Breakdown::Months), months);
    QCOMPARE(caption(Breakdown::Years), years);
    // The plain count a window shows once loaded is the day count without " left".
    QCOMPARE(caption(Breakdown::DayCount) + QStringLiteral(" left"), days);
}

void TestCaptions::spansOfTextsThatNameNoDate_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first empty") << "" << "01/01/2000" << "First date: not a date";
    QTest::newRow("first letters") << "today" << "01/01/2000" << "First date: not a date";
    QTest::newRow("second no such day") << "12/12/1999" << "02/30/2000" << "Second date: not a date";
    // A year outside the supported range is reported as no date here, with the same words as an
    // impossible day.
    QTest::newRow("second out of range") << "12/12/1999" << "01/01/0099" << "Second date: not a date";
    // With two bad texts the first is the one named, so the first date has to be looked at before
    // the second.
    QTest::newRow("both") << "x" << "y" << "First date: not a date";
    // clang-format on
}

void TestCaptions::spansOfTextsThatNameNoDate()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, caption);
    // The complaint does not depend on the breakdown, so each of the five must give the same text.
    for (Breakdown b : { Breakdown::DayCount, Breakdown::Days, Breakdown::Weeks, Breakdown::Months, Breakdown::Years })
        QCOMPARE(howMuchCaption(b, first, second, DateOrder::MonthFirst, monthFirstLocale()), caption);
}

void TestCaptions::movedDates_data()
{
    // clang-format off
    QTest::addColumn<bool>("american");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");

    // The halves show how fractions are treated. Weeks are turned into days and rounded down: 1.5
    // weeks is 10.5 days, so 10, and -0.5 days becomes -1. Halves of a month or a year go away
    // from zero: 1.5 months moves by 2, -0.5 by -1, and 2.5 years by 3.
    const struct {
        const char *unit, *count, *american, *european;
    } table[] = {
        { "days", "100", "03/21/2000", "21/03/2000" },   { "weeks", "100", "11/11/2001", "11/11/2001" },
        { "months", "100", "04/12/2008", "12/04/2008" }, { "years", "100", "12/12/2099", "12/12/2099" },
        { "days", "-100", "09/03/1999", "03/09/1999" },  { "days", "0", "12/12/1999", "12/12/1999" },
        { "weeks", "1.5", "12/22/1999", "22/12/1999" },  { "days", "-0.5", "12/11/1999", "11/12/1999" },
        { "months", "1.5", "02/12/2000", "12/02/2000" }, { "months", "-0.5", "11/12/1999", "12/11/1999" },
        { "years", "2.5", "12/12/2002", "12/12/2002" },  { "years", "-1899", "12/12/0100", "12/12/0100" },
    };
    // The start, 12/12/1999, reads the same in both orders, so one text serves both styles and the
    // two rows differ in how the result is written.
    for (const auto &r : table) {
        QTest::addRow("%s %s, American", r.count, r.unit) << true << "12/12/1999" << r.unit << r.count << r.american;
        QTest::addRow("%s %s, European", r.count, r.unit) << false << "12/12/1999" << r.unit << r.count << r.european;
    }
    // The day is cut to the length of the month arrived at. The rows below do the same for a leap
    // February, for a leap day moved by a year, and for a step back.
    QTest::newRow("31 Jan + 1 month") << true << "01/31/1999" << "months" << "1" << "02/28/1999";
    QTest::newRow("31 Jan + 1 month, leap") << true << "01/31/2000" << "months" << "1" << "02/29/2000";
    QTest::newRow("29 Feb + 1 year") << false << "29/02/2000" << "years" << "1" << "28/02/2001";
    QTest::newRow("31 Mar - 1 month") << false << "31/03/1999" << "months" << "-1" << "28/02/1999";
    // The last supported day can still be reached; one day more would be out of range.
    QTest::newRow("to the last day") << true << "12/30/9999" << "days" << "1" << "12/31/9999";
    // clang-format on
}

void TestCaptions::movedDates()
{
    QFETCH(bool, american);
    QFETCH(QString, date);
    QFETCH(QString, unit);
    QFETCH(QString, count);
    QFETCH(QString, expected);
    // The locale stays the same for both styles, which is why European dates are written with
    // slashes in this table.
    QCOMPARE(
        movedDateCaption(*unitNamed(unit), count, date, american ? American : European, monthFirstLocale()), expected);
}

void TestCaptions::countsAsTheLocaleWritesThem_data()
{
    // clang-format off
    QTest::addColumn<bool>("german"); // German conventions, or English ones
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("moved");
    // From 12 December 1999, in the European style.
    QTest::newRow("de: a thousand") << true << "1.000" << "days" << "07.09.2002";
    // 1000 days on is 7 September 2002, and the half day is dropped, so this row expects the same
    // date as the one above.
    QTest::newRow("de: a thousand and a half") << true << "1.000,5" << "days" << "07.09.2002";
    QTest::newRow("de: one and a half") << true << "1,5" << "weeks" << "22.12.1999";
    QTest::newRow("de: a point groups, so 1.5 fits neither") << true << "1.5" << "weeks" << "Not a number";
    // A group separator must be followed by three digits. The text is refused, not read as 1 or as
    // 100.
    QTest::newRow("de: a group of two") << true << "1.00" << "days" << "Not a number";
    QTest::newRow("en: a thousand") << false << "1,000" << "days" << "07/09/2002";
    QTest::newRow("en: one and a half") << false << "1.5" << "weeks" << "22/12/1999";
    QTest::newRow("en: a comma groups, so 1,5 fits neither") << false << "1,5" << "weeks" << "Not a number";
    // clang-format on
}

void TestCaptions::countsAsTheLocaleWritesThem()
{
    QFETCH(bool, german);
    QFETCH(QString, count);
    QFETCH(QString, unit);
    QFETCH(QString, moved);
    const DateLocale conventions = german ? dayFirstLocale() : monthFirstLocale();
    // The start is written with the locale's own separator, 12.12.1999 or 12/12/1999, so that a
    // failing row is about the count and not about the date.
    const QString start = European.write(at("1999-12-12"), conventions);
    QCOMPARE(movedDateCaption(*unitNamed(unit), count, start, European, conventions), moved);
}

void TestCaptions::movedDatesOfBadInput_data()
{
    // clang-format off
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty count") << "" << "12/12/1999" << "days" << "Not a number";
    QTest::newRow("letters") << "ten" << "12/12/1999" << "weeks" << "Not a number";
    QTest::newRow("exponent") << "1e400" << "12/12/1999" << "days" << "Not a number";
    // With both texts bad the complaint is about the count, so the count must be read before the
    // date.
    QTest::newRow("count read first") << "x" << "y" << "days" << "Not a number";
    QTest::newRow("bad date") << "100" << "12/32/1999" << "days" << "Not a date";
    QTest::newRow("empty date") << "100" << "" << "years" << "Not a date";
    // 9999999999 is more than the 2147483647 that a 32-bit int holds. The answer must be a refusal
    // and not the date of a wrapped number.
    QTest::newRow("ten nines of days") << "9999999999" << "12/12/1999" << "days" << "Out of range";
    QTest::newRow("ten nines of months") << "9999999999" << "12/12/1999" << "months" << "Out of range";
    // 1999 + 8001 is 10000, one year past the last; 8000 would still fit.
    QTest::newRow("past the last year") << "8001" << "12/12/1999" << "years" << "Out of range";
    QTest::newRow("before the first day") << "-1" << "01/01/0100" << "days" << "Out of range";
    QTest::newRow("many weeks back") << "-200000" << "12/12/1999" << "weeks" << "Out of range";
    // clang-format on
}

void TestCaptions::movedDatesOfBadInput()
{
    QFETCH(QString, count);
    QFETCH(QString, date);
    QFETCH(QString, unit);
    QFETCH(QString, caption);
    QCOMPARE(movedDateCaption(*unitNamed(unit), count, date, American, monthFirstLocale()), caption);
}

void TestCaptions::boxTips_data()
{
    // clang-format off
    QTest::addColumn<bool>("american");
    QTest::addColumn<bool>("dayFirstSystem");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // A tip takes its order from the style and its separator from the locale, and adds the form
    // with the year first, written with the same separator.
    QTest::newRow("American, slashes") << true << false << "Type a date as mm/dd/yyyy or yyyy/mm/dd"
        << "Type the first date as mm/dd/yyyy or yyyy/mm/dd" << "Type the second date as mm/dd/yyyy or yyyy/mm/dd";
    QTest::newRow("European, points") << false << true << "Type a date as dd.mm.yyyy or yyyy.mm.dd"
        << "Type the first date as dd.mm.yyyy or yyyy.mm.dd" << "Type the second date as dd.mm.yyyy or yyyy.mm.dd";
    QTest::newRow("American, points") << true << true << "Type a date as mm.dd.yyyy or yyyy.mm.dd"
        << "Type the first date as mm.dd.yyyy or yyyy.mm.dd" << "Type the second date as mm.dd.yyyy or yyyy.mm.dd";
    // clang-format on
}

void TestCaptions::boxTips()
{
    QFETCH(bool, american);
    QFETCH(bool, dayFirstSystem);
    QFETCH(QString, date);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const DateStyle &style = american ? American : European;
    const DateLocale locale = dayFirstSystem ? dayFirstLocale() : monthFirstLocale();
    QCOMPARE(dateBoxTip(DateBox::Date, style, locale), date);
    QCOMPARE(dateBoxTip(DateBox::FirstDate, style, locale), first);
    QCOMPARE(dateBoxTip(DateBox::SecondDate, style, locale), second);
    // This tip takes no style and no locale, so it is the same in each row.
    QCOMPARE(countBoxTip(), QStringLiteral("Type a number, negative to go back"));
}

void TestCaptions::todayWithinTheSupportedYears_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("today"); // empty: none
    // The time of day is dropped. The row for the last second shows that it is cut off and not
    // rounded up to the next day.
    QTest::newRow("an evening") << "1999-12-12 18:45:00"
                                << "1999-12-12 00:00:00";
    QTest::newRow("the first day") << "0100-01-01 00:00:00"
                                   << "0100-01-01 00:00:00";
    QTest::newRow("the last second") << "9999-12-31 23:59:59"
                                     << "9999-12-31 00:00:00";
    // One second before the range begins there is no today at all, and the nearest supported day
    // is not put in its place.
    QTest::newRow("before the year 100") << "0099-12-31 23:59:59"
                                         << "";
    QTest::newRow("after 9999") << "10000-01-01 00:00:00"
                                << "";
}

void TestCaptions::todayWithinTheSupportedYears()
{
    QFETCH(QString, now);
    QFETCH(QString, today);
    // The leading :: is needed because the fetched variable named today hides the function. The
    // fixed clock makes the result independent of the day the test runs on.
    const auto found = ::today(FixedClock(at(qPrintable(now))));
    // A missing day is turned into a null QString, which compares equal to the empty text in the
    // table.
    QCOMPARE(found ? civilText(*found) : QString(), today);
    QCOMPARE(outOfRangeCaption(), QStringLiteral("Out of range"));
}

// No application object is made, so what these tests call has to work without one. The include
// below brings in the moc output that a Q_OBJECT class in a .cpp needs.
QTEST_APPLESS_MAIN(TestCaptions)
#include "tst_captions.moc"
