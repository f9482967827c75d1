// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The calendar functions: boundary counts, moves, weekdays, and reading and writing
// dates and numbers, over the whole supported range.

#include "civil.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Feeds tables of written dates, numbers and counts to the calendar functions and compares what
// comes back with values fixed by hand. Dates pass through the tables as text and are turned into
// CivilTime by at() inside the test bodies, so a row stays readable and needs no special column
// type. Functions that can fail return a value that may be empty; the tests check for it first and
// then look at the content, and separate tables hold the input that must be refused. The reading
// tests build a DateLocale by hand, so results do not depend on the machine's settings. The tests
// share no state and can run in any order.
class TestCalendar : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs the slots by name: dateDiff_data() runs first and fills the table, then
    // dateDiff() runs once per row. Renaming one of the two without the other breaks the pair, and
    // QFETCH then finds no data.
    void dateDiff_data();
    void dateDiff();
    void dateDiffIsAntisymmetric();
    void dateAdd_data();
    void dateAdd();
    void dayOfWeek_data();
    void dayOfWeek();
    void formatDate_data();
    void formatDate();
    void textToDate_data();
    void textToDate();
    void textToDateRefuses_data();
    void textToDateRefuses();
    void textToNumber_data();
    void textToNumber();
    void textToNumberRefuses_data();
    void textToNumberRefuses();
    void groupsOfTheLocalesSizes_data();
    void groupsOfTheLocalesSizes();
    void multiByteSeparator();
    void numberToText();
    void presentDateAndToday();
};

// The difference is the number of unit starts passed on the way from one instant to the other, not
// the elapsed time divided by the unit. One second over midnight is therefore a whole day, and
// nearly 24 hours inside one date are none.
void TestCalendar::dateDiff_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The column type has to match both the streamed value and the QFETCH in dateDiff(), which is
    // why the plain literals below are wrapped in qint64.
    QTest::addColumn<qint64>("expected");

    QTest::newRow("year start passed") << "yyyy" << "1999-12-31" << "2000-01-01" << qint64(1);
    QTest::newRow("one second over midnight") << "d" << "1999-12-31 23:59:59" << "2000-01-01 00:00:00" << qint64(1);
    QTest::newRow("same day") << "d" << "1999-12-31 00:00:00" << "1999-12-31 23:59:59" << qint64(0);
    QTest::newRow("month start passed") << "m" << "1999-01-31" << "1999-02-01" << qint64(1);
    // 12 December 1999 is itself a Sunday but does not count as the starting point; the 19th and
    // the 26th do, which gives 2.
    QTest::newRow("two Sundays") << "ww" << "1999-12-12" << "2000-01-01" << qint64(2);
    // The end point does count when it is a Sunday, so the span is open at its start and closed at
    // its end.
    QTest::newRow("Sunday to Sunday") << "ww" << "1999-12-12" << "1999-12-19" << qint64(1);
    QTest::newRow("Saturday to Sunday") << "ww" << "1999-12-25" << "1999-12-26" << qint64(1);
    QTest::newRow("Friday to Saturday") << "ww" << "1999-12-31" << "2000-01-01" << qint64(0);
    // Going backwards gives the negated forward count, so the Sunday at the early end is still
    // left out: -2, not -3.
    QTest::newRow("back to a Sunday") << "ww" << "2000-01-01" << "1999-12-12" << qint64(-2);
    QTest::newRow("days back") << "d" << "2000-01-01" << "1999-12-12" << qint64(-20);
    QTest::newRow("months back") << "m" << "2000-01-01" << "1999-12-12" << qint64(-1);
    // The two instants the countdown is worked out for.
    QTest::newRow("countdown d") << "d" << "1999-12-31 10:30:15" << "2000-01-01" << qint64(1);
    // Only 13 h 29 min 45 s remain until midnight, but the hour marks from 11:00 up to 24:00 are
    // 14.
    QTest::newRow("countdown h") << "h" << "1999-12-31 10:30:15" << "2000-01-01" << qint64(14);
    // 10:30 is minute 630 of the day, and 1440 - 630 = 810; the 15 seconds already gone play no
    // part.
    QTest::newRow("countdown n") << "n" << "1999-12-31 10:30:15" << "2000-01-01" << qint64(810);
    // For seconds the marks and the elapsed time agree: 86400 - 37815 = 48585, where 10:30:15 is
    // second 37815 of its day.
    QTest::newRow("countdown s") << "s" << "1999-12-31 10:30:15" << "2000-01-01" << qint64(48585);
    QTest::newRow("after d") << "d" << "2000-01-01 10:30:15" << "2000-01-01" << qint64(0);
    // The target is the midnight before, so the hour number 10 itself is the distance, with a
    // minus sign. The minutes and seconds past the hour are not rounded in.
    QTest::newRow("after h") << "h" << "2000-01-01 10:30:15" << "2000-01-01" << qint64(-10);
    QTest::newRow("after n") << "n" << "2000-01-01 10:30:15" << "2000-01-01" << qint64(-630);
    QTest::newRow("after s") << "s" << "2000-01-01 10:30:15" << "2000-01-01" << qint64(-37815);
    // Leap years and the century rule.
    QTest::newRow("leap 2000") << "d" << "2000-02-28" << "2000-03-01" << qint64(2);
    // 1900 divides by 100 but not by 400, so 1 March follows 28 February directly; 2000 divides by
    // 400 and has the extra day.
    QTest::newRow("no leap 1900") << "d" << "1900-02-28" << "1900-03-01" << qint64(1);
    QTest::newRow("no leap 2100") << "d" << "2100-02-28" << "2100-03-01" << qint64(1);
    QTest::newRow("leap 2004") << "d" << "2004-02-28" << "2004-03-01" << qint64(2);
    // The ends of the range, before the Unix epoch and far after it.
    QTest::newRow("whole range d") << "d" << "0100-01-01" << "9999-12-31" << qint64(3615899);
    QTest::newRow("whole range yyyy") << "yyyy" << "0100-01-01" << "9999-12-31" << qint64(9899);
    // 9899 years of twelve months bring January 100 to January 9999, and 11 more reach December:
    // 118799.
    QTest::newRow("whole range m") << "m" << "0100-01-01" << "9999-12-31" << qint64(9899 * 12 + 11);
    // The result is 312413759999, far beyond 32 bits. The cast stands before the multiplication so
    // that the product is worked out in 64 bits too.
    QTest::newRow("whole range s") << "s" << "0100-01-01" << "9999-12-31 23:59:59"
                                   << qint64(3615899) * 86400 + 86399;
    // Instants before the epoch have negative second counts. Dividing those by 60 toward zero
    // would put both instants in the same minute and give 0; the division has to round down for
    // the mark between them to be counted.
    QTest::newRow("minute marks before epoch") << "n" << "0100-01-01 00:00:59" << "0100-01-01 00:01:00"
                                               << qint64(1);
    // The first instant is second -1. Rounded down it lies in hour -1 and the second in hour 0,
    // one mark apart; rounded toward zero both would be hour 0.
    QTest::newRow("hour marks before epoch") << "h" << "1969-12-31 23:59:59" << "1970-01-01 00:00:00"
                                             << qint64(1);
    // clang-format on
}

void TestCalendar::dateDiff()
{
    QFETCH(QString, code);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qint64, expected);
    const auto unit = intervalFromCode(code.toStdString());
    // QVERIFY leaves the function when it fails, so the dereference on the next line is not
    // reached with an empty unit.
    QVERIFY(unit);
    // The pointers from qPrintable live until the end of the full expression, long enough for at()
    // here; storing one in a variable first would leave it dangling.
    QCOMPARE(rtcDateDiff(*unit, at(qPrintable(from)), at(qPrintable(to))), expected);
}

// Swapping the two instants must flip the sign and nothing else. This catches rounding that
// favours one direction, which fixed examples could miss.
void TestCalendar::dateDiffIsAntisymmetric()
{
    // The later instant has the earlier time of day, so whole days and leftover hours pull in
    // opposite directions.
    const CivilTime a = at("1987-03-14 17:45:02"), b = at("2043-11-02 06:07:59");
    for (const char *code : { "s", "n", "h", "d", "ww", "m", "yyyy" }) {
        const Interval unit = *intervalFromCode(code);
        QCOMPARE(rtcDateDiff(unit, b, a), -rtcDateDiff(unit, a, b));
    }
    // A code outside the supported set yields an empty result instead of falling back to some
    // unit.
    QVERIFY(!intervalFromCode("q"));
}

// The count is a double, so the table covers fractions, infinities and NaN as well as whole moves.
// Days and weeks move by exact time, while months and years move the calendar fields and then fit
// the day into the month reached.
void TestCalendar::dateAdd_data()
{
    // clang-format off
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("expected"); // empty: out of range

    const double inf = std::numeric_limits<double>::infinity();
    // 20 days lead to 1 January, 31 more to 1 February and 29 more to 1 March, 80 in total; the
    // remaining 20 end on 21 March. Without the leap day it would be the 22nd.
    QTest::newRow("100 days over a leap day") << "d" << 100.0 << "1999-12-12" << "2000-03-21";
    QTest::newRow("100 weeks") << "ww" << 100.0 << "1999-12-12" << "2001-11-11";
    // 100 months are 8 years and 4 months, so December 1999 becomes April 2008.
    QTest::newRow("100 months") << "m" << 100.0 << "1999-12-12" << "2008-04-12";
    QTest::newRow("100 years") << "yyyy" << 100.0 << "1999-12-12" << "2099-12-12";
    QTest::newRow("-100 days") << "d" << -100.0 << "1999-12-12" << "1999-09-03";
    QTest::newRow("0 days") << "d" << 0.0 << "1999-12-12" << "1999-12-12";
    // Month ends: the day is kept, or the last day of a shorter month taken.
    QTest::newRow("31 Jan + 1 month") << "m" << 1.0 << "1999-01-31" << "1999-02-28";
    QTest::newRow("31 Jan + 1 month, leap") << "m" << 1.0 << "2000-01-31" << "2000-02-29";
    QTest::newRow("29 Feb + 1 year") << "yyyy" << 1.0 << "2000-02-29" << "2001-02-28";
    QTest::newRow("29 Feb + 4 years") << "yyyy" << 4.0 << "2000-02-29" << "2004-02-29";
    // The leap test applies to the year reached: 2100 is no leap year, although the start year
    // was.
    QTest::newRow("29 Feb 2000 + 100 years") << "yyyy" << 100.0 << "2000-02-29" << "2100-02-28";
    QTest::newRow("31 Mar - 1 month") << "m" << -1.0 << "1999-03-31" << "1999-02-28";
    // The day is fitted once, to the final month. Stepping month by month would cut 31 to 28 in
    // February 1999 and end on 28 December instead of the 31st.
    QTest::newRow("31 Jan - 13 months") << "m" << -13.0 << "2000-01-31" << "1998-12-31";
    QTest::newRow("time of day kept") << "m" << 1.0 << "1999-01-31 10:30:15" << "1999-02-28 10:30:15";
    // Fractions: exact for days and weeks, rounded half away from zero for months and years.
    QTest::newRow("1.5 weeks") << "ww" << 1.5 << "1999-12-12" << "1999-12-22 12:00:00";
    // A negative fraction moves back through midnight to noon of the day before.
    QTest::newRow("-0.5 days") << "d" << -0.5 << "1999-12-12" << "1999-12-11 12:00:00";
    QTest::newRow("0.25 days") << "d" << 0.25 << "1999-12-12" << "1999-12-12 06:00:00";
    QTest::newRow("1.5 months") << "m" << 1.5 << "1999-12-12" << "2000-02-12";
    // 2.5 becomes 3 and gives March. Rounding halves to the even number would give 2 and end in
    // February, so this row tells the two rules apart; 1.5 becomes 2 under both.
    QTest::newRow("2.5 months") << "m" << 2.5 << "1999-12-12" << "2000-03-12";
    // Away from zero means -1 here, not 0, so the date moves back to November.
    QTest::newRow("-0.5 months") << "m" << -0.5 << "1999-12-12" << "1999-11-12";
    QTest::newRow("0.4 years") << "yyyy" << 0.4 << "1999-12-12" << "1999-12-12";
    QTest::newRow("1.5 hours") << "h" << 1.5 << "1999-12-12" << "1999-12-12 01:30:00";
    // The ends of the range, and counts no calendar could hold.
    QTest::newRow("to first day") << "d" << -1.0 << "0100-01-02" << "0100-01-01";
    QTest::newRow("to last day") << "d" << 1.0 << "9999-12-30" << "9999-12-31";
    QTest::newRow("before first day") << "d" << -1.0 << "0100-01-01" << "";
    QTest::newRow("after last day") << "d" << 1.0 << "9999-12-31" << "";
    // Month moves need their own range check: the day is valid, but December 9999 plus one month
    // falls in year 10000.
    QTest::newRow("after last month") << "m" << 1.0 << "9999-12-01" << "";
    QTest::newRow("before first year") << "yyyy" << -1.0 << "0100-06-01" << "";
    // The same 3615899 that dateDiff counts between the two ends, applied here as a move, so both
    // functions must agree on the length of the range.
    QTest::newRow("whole range in days") << "d" << 3615899.0 << "0100-01-01" << "9999-12-31";
    QTest::newRow("huge days") << "d" << 99999999999.0 << "1999-12-12" << "";
    QTest::newRow("huge weeks") << "ww" << -1e300 << "1999-12-12" << "";
    QTest::newRow("huge months") << "m" << 99999999999.0 << "1999-12-12" << "";
    // Converting a double that does not fit an integer type is undefined in C++, so the range has
    // to be judged before the conversion. This count still fits in 64 bits, but times twelve it
    // would not.
    QTest::newRow("huge years") << "yyyy" << 1e18 << "1999-12-12" << "";
    QTest::newRow("largest double") << "m" << std::numeric_limits<double>::max() << "1999-12-12" << "";
    QTest::newRow("infinity") << "d" << inf << "1999-12-12" << "";
    // NaN compares false with everything, so a check that refuses only what is too small or too
    // large lets it through; it needs refusing in its own right.
    QTest::newRow("not a number") << "yyyy" << std::numeric_limits<double>::quiet_NaN() << "1999-12-12" << "";
    // clang-format on
}

void TestCalendar::dateAdd()
{
    QFETCH(QString, code);
    QFETCH(double, count);
    QFETCH(QString, from);
    QFETCH(QString, expected);
    const auto moved = rtcDateAdd(*intervalFromCode(code.toStdString()), count, at(qPrintable(from)));
    // An empty expected text stands for a refused move, so one table serves both outcomes.
    if (expected.isEmpty()) {
        // The message looks at the date only if there is one, which keeps an empty result from
        // being dereferenced.
        QVERIFY2(!moved, moved ? qPrintable(civilText(*moved)) : "");
    } else {
        QVERIFY(moved);
        QCOMPARE(*moved, at(qPrintable(expected)));
    }
}

// The result runs from 1 to 7 and is counted from the chosen first day: 1 makes the week begin on
// Sunday, 2 on Monday.
void TestCalendar::dayOfWeek_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("firstDayOfWeek");
    QTest::addColumn<int>("expected");

    QTest::newRow("Saturday 1 Jan 2000") << "2000-01-01" << 1 << 7;
    QTest::newRow("Sunday 12 Dec 1999") << "1999-12-12" << 1 << 1;
    QTest::newRow("Thursday 11 Nov 1999") << "1999-11-11" << 1 << 5;
    QTest::newRow("Tuesday 29 Feb 2000") << "2000-02-29" << 1 << 3;
    // The day after 28 February 1900; a leap day wrongly given to that year would shift the
    // weekday.
    QTest::newRow("Thursday 1 Mar 1900") << "1900-03-01" << 1 << 5;
    // Dates this far before the epoch have negative day numbers, where the % operator in C++ can
    // give a negative remainder; the result must still land between 1 and 7.
    QTest::newRow("Friday 1 Jan 100") << "0100-01-01" << 1 << 6;
    QTest::newRow("Friday 31 Dec 9999") << "9999-12-31" << 1 << 6;
    // The same Sunday that is day 1 of a week beginning on Sunday is day 7 of a week beginning on
    // Monday.
    QTest::newRow("Sunday, weeks from Monday") << "1999-12-12" << 2 << 7;
    QTest::newRow("Monday, weeks from Monday") << "1999-12-13" << 2 << 1;
}

void TestCalendar::dayOfWeek()
{
    QFETCH(QString, date);
    QFETCH(int, firstDayOfWeek);
    QFETCH(int, expected);
    QCOMPARE(rtcGetDayOfWeek(at(qPrintable(date)), firstDayOfWeek), expected);
}

// The slash in the pattern is a placeholder that the separator replaces, and mm means the month
// here, whereas the interval code for minutes is n.
void TestCalendar::formatDate_data()
{
    // clang-format off
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("day first, point") << "1991-01-13" << "dd/mm/yyyy" << "." << "13.01.1991";
    QTest::newRow("month first, point") << "1991-01-13" << "mm/dd/yyyy" << "." << "01.13.1991";
    QTest::newRow("month first, slash") << "1998-12-21" << "mm/dd/yyyy" << "/" << "12/21/1998";
    QTest::newRow("day first, dash") << "1998-12-21" << "dd/mm/yyyy" << "-" << "21-12-1998";
    // The year is padded to four digits; a bare 100 would break the fixed width of ten characters.
    QTest::newRow("first year") << "0100-01-01" << "mm/dd/yyyy" << "/" << "01/01/0100";
    QTest::newRow("last day") << "9999-12-31" << "dd/mm/yyyy" << "/" << "31/12/9999";
    QTest::newRow("time dropped") << "1999-12-31 23:59:59" << "dd/mm/yyyy" << "/" << "31/12/1999";
    // clang-format on
}

void TestCalendar::formatDate()
{
    QFETCH(QString, date);
    QFETCH(QString, pattern);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // The order stays MonthFirst even for rows that begin with dd, so the pattern alone must
    // decide which field comes first.
    const DateLocale locale { DateOrder::MonthFirst, separator.toStdString(), ".", "" };
    QCOMPARE(
        QString::fromStdString(rtcVarFromFormatVar(at(qPrintable(date)), pattern.toStdString(), locale)), expected);
}

// The number of digits carries meaning: one or two make a short year that gets a century, three or
// four are taken literally. A long first field marks a date written year first.
void TestCalendar::textToDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateOrder>("order");
    QTest::addColumn<QString>("expected");

    const auto M = DateOrder::MonthFirst, D = DateOrder::DayFirst;
    QTest::newRow("month first") << "12/21/1998" << M << "1998-12-21";
    QTest::newRow("day first") << "21/12/1998" << D << "1998-12-21";
    QTest::newRow("same text, two orders, M") << "04/07/1998" << M << "1998-04-07";
    QTest::newRow("same text, two orders, D") << "04/07/1998" << D << "1998-07-04";
    QTest::newRow("points") << "21.12.1998" << D << "1998-12-21";
    QTest::newRow("dashes") << "12-21-1998" << M << "1998-12-21";
    // The semicolon is accepted because textToDate() sets it as the locale's separator; slash,
    // point and dash are read besides it.
    QTest::newRow("locale's own separator") << "21;12;1998" << D << "1998-12-21";
    QTest::newRow("one digit fields") << "1/2/2003" << M << "2003-01-02";
    QTest::newRow("two digit year 03") << "1/2/03" << D << "2003-02-01";
    QTest::newRow("two digit year 29") << "1/1/29" << M << "2029-01-01";
    // The century changes between 29 and 30: 29 becomes 2029 and 30 becomes 1930.
    QTest::newRow("two digit year 30") << "1/1/30" << M << "1930-01-01";
    QTest::newRow("two digit year 99") << "12/31/99" << M << "1999-12-31";
    QTest::newRow("one digit year") << "1/1/0" << M << "2000-01-01";
    // Three digits are no short year, so 100 stays the year 100, the first one supported.
    QTest::newRow("three digit year") << "1/1/100" << M << "0100-01-01";
    QTest::newRow("last day") << "31/12/9999" << D << "9999-12-31";
    QTest::newRow("ISO, month first") << "1998-12-21" << M << "1998-12-21";
    QTest::newRow("ISO, day first") << "1998-12-21" << D << "1998-12-21";
    QTest::newRow("blanks around") << "  12/12/1999\t" << M << "1999-12-12";
    QTest::newRow("leap day 2000") << "29/02/2000" << D << "2000-02-29";
    QTest::newRow("leap day 2400") << "02/29/2400" << M << "2400-02-29";
    QTest::newRow("with a time") << "01/01/2000 00:00:00" << M << "2000-01-01 00:00:00";
    QTest::newRow("with a late time") << "12/31/1999 23:59:58" << M << "1999-12-31 23:59:58";
    // An hour may have one digit; minutes and seconds may not, as the refusing table shows.
    QTest::newRow("with a one-digit hour") << "12/31/1999 9:05:07" << M << "1999-12-31 09:05:07";
    QTest::newRow("no-break spaces around") << QString::fromUtf8("\u00A012/12/1999\u202F\u2009") << M << "1999-12-12";
    // Direction marks, as text copied from right-to-left writing carries them, are no part
    // of a date wherever they stand.
    QTest::newRow("left-to-right mark before") << QString::fromUtf8("\u200E12/12/1999") << M << "1999-12-12";
    QTest::newRow("right-to-left marks after the fields")
        << QString::fromUtf8("12\u200F/12\u200F/1999") << D << "1999-12-12";
    QTest::newRow("Arabic letter mark") << QString::fromUtf8("\u061C12/12/1999\u061C") << D << "1999-12-12";
    // A blank stands between the marks and the first digit. Trimming blanks before dropping the
    // marks would stop at the first mark and leave that blank inside the date.
    QTest::newRow("isolates around") << QString::fromUtf8("\u2067\u2066\u2068 12/12/1999\u2069 ") << M << "1999-12-12";
    QTest::newRow("marks in a time") << QString::fromUtf8("12/31/1999 \u200E23:\u200F59:58\u200E") << M
                                     << "1999-12-31 23:59:58";
    // A year of three or four digits first: year, month, day, whatever the order asked for.
    for (const auto order : { M, D }) {
        // The order goes into the row name so that the two passes of the loop give distinguishable
        // rows.
        const char *o = order == M ? "M" : "D";
        QTest::addRow("year first, slashes, %s", o) << "2026/12/23" << order << "2026-12-23";
        QTest::addRow("year first, points, %s", o) << "2026.12.23" << order << "2026-12-23";
        QTest::addRow("year first, dashes, %s", o) << "2026-12-23" << order << "2026-12-23";
        QTest::addRow("year first, the locale's separator, %s", o) << "2026;12;23" << order << "2026-12-23";
        QTest::addRow("year first, one-digit month and day, %s", o) << "2026/1/5" << order << "2026-01-05";
        // The 04 stays the month even when the day is asked for first; the order does not swap the
        // fields after a leading year.
        QTest::addRow("year first, a day that could be a month, %s", o) << "1998.04.07" << order << "1998-04-07";
    }
    QTest::newRow("year first, three digits") << "100/1/1" << M << "0100-01-01";
    QTest::newRow("year first, the last day") << "9999.12.31" << D << "9999-12-31";
    QTest::newRow("year first, leap day") << "2000/2/29" << D << "2000-02-29";
    QTest::newRow("year first, with a time") << "1999/12/31 23:59:58" << D << "1999-12-31 23:59:58";
}

void TestCalendar::textToDate()
{
    QFETCH(QString, text);
    QFETCH(DateOrder, order);
    QFETCH(QString, expected);
    const DateLocale locale { order, ";", ".", "" };
    const auto date = TextToDate(text.toStdString(), order, locale);
    QVERIFY(date);
    QCOMPARE(*date, at(qPrintable(expected)));
}

// Reading is strict: a text that breaks one rule gives no date at all, and nothing is repaired or
// guessed from the rest.
void TestCalendar::textToDateRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateOrder>("order");

    const auto M = DateOrder::MonthFirst, D = DateOrder::DayFirst;
    QTest::newRow("empty") << "" << M;
    QTest::newRow("blanks") << "   " << M;
    QTest::newRow("letters") << "Sunday" << M;
    QTest::newRow("31 April") << "31/04/1999" << D;
    QTest::newRow("29 Feb 1900") << "29/02/1900" << D;
    QTest::newRow("29 Feb 2100") << "02/29/2100" << M;
    QTest::newRow("29 Feb 1999") << "29.02.1999" << D;
    QTest::newRow("month 13") << "13/01/2000" << M;
    QTest::newRow("day 0") << "0/1/2000" << D;
    // There is no second try in the other order. A 21 in the month's place refuses the text,
    // because a fallback would make the meaning depend on the day's value.
    QTest::newRow("day-first text read month first") << "21/12/1998" << M;
    // Four digits are literal, so this is the year 99, below the range, and not 1999.
    QTest::newRow("year 99 written in four") << "01/01/0099" << M;
    QTest::newRow("year 0") << "01/01/0000" << M;
    QTest::newRow("five digit year") << "1/1/10000" << M;
    // A first field of three digits is also how a year-first date can begin, but neither reading
    // gives a valid date here.
    QTest::newRow("three digit day") << "001/01/2000" << M;
    QTest::newRow("two fields") << "12/12" << M;
    QTest::newRow("four fields") << "1/1/1/2000" << M;
    QTest::newRow("empty field") << "12//1999" << M;
    QTest::newRow("mixed separators") << "12/12.1999" << M;
    QTest::newRow("trailing text") << "12/12/1999x" << M;
    QTest::newRow("blank inside") << "12 /12/1999" << M;
    QTest::newRow("sign") << "+1/1/2000" << M;
    QTest::newRow("ISO with 3-digit day") << "1999-12-012" << M;
    QTest::newRow("ISO year out of range") << "0099-12-12" << M;
    QTest::newRow("year first, year 99 in three digits") << "099/12/12" << M;
    QTest::newRow("year first, five digits") << "10000/1/1" << M;
    // Month 23 is refused even though DayFirst was asked for and 23 December would make sense.
    QTest::newRow("year first, day before month") << "2026/23/12" << D;
    QTest::newRow("year first, three-digit month") << "2026/012/1" << M;
    QTest::newRow("year first, mixed separators") << "2026/12.23" << M;
    QTest::newRow("year first, 31 April") << "2026.4.31" << D;
    QTest::newRow("year first, two fields") << "2026/12" << M;
    QTest::newRow("year first, blank inside") << "2026/ 12/23" << M;
    QTest::newRow("no-break space inside") << QString::fromUtf8("12/12/\u00A01999") << M;
    QTest::newRow("only direction marks") << QString::fromUtf8("\u200E\u200F\u061C") << M;
    // Dropping the mark leaves a blank between the fields, and blanks are allowed only at the
    // ends.
    QTest::newRow("a blank beside a mark inside") << QString::fromUtf8("12/\u200E 12/1999") << M;
    QTest::newRow("a mark of another kind") << QString::fromUtf8("12/12/1999\u200B") << M; // zero-width space
    QTest::newRow("bad hour") << "01/01/2000 24:00:00" << M;
    QTest::newRow("bad minute") << "01/01/2000 10:60:00" << M;
    QTest::newRow("time without seconds") << "01/01/2000 10:00" << M;
    QTest::newRow("one-digit minute") << "01/01/2000 10:5:00" << M;
    QTest::newRow("one-digit second") << "01/01/2000 10:05:0" << M;
    // The first character is a digit in Unicode but not in ASCII; only 0 to 9 count as digits.
    QTest::newRow("full-width digits") << QString::fromUtf8("１/1/2000") << M;
    QTest::newRow("only separators") << "//" << M;
}

void TestCalendar::textToDateRefuses()
{
    QFETCH(QString, text);
    QFETCH(DateOrder, order);
    const DateLocale locale { order, ";", ".", "" };
    const auto date = TextToDate(text.toStdString(), order, locale);
    QVERIFY2(!date, date ? qPrintable(civilText(*date)) : "");
}

// The rows vary the decimal point and the group separator, since the same text can mean different
// numbers: 1,000 is a thousand in the English rows and one in the German ones.
void TestCalendar::textToNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<double>("expected");

    // No grouping.
    QTest::newRow("whole") << "100" << "." << "" << 100.0;
    QTest::newRow("negative") << "-100" << "." << "" << -100.0;
    QTest::newRow("plus") << "+5" << "." << "" << 5.0;
    QTest::newRow("fraction") << "1.5" << "." << "" << 1.5;
    QTest::newRow("locale's comma") << "1,5" << "," << "" << 1.5;
    // Where the point does not group, it is accepted as a decimal point beside the locale's comma.
    QTest::newRow("point where comma is the locale's") << "-2.25" << "," << "" << -2.25;
    QTest::newRow("no whole part") << ".5" << "." << "" << 0.5;
    QTest::newRow("no fraction digits") << "5." << "." << "" << 5.0;
    QTest::newRow("blanks around") << " 7 " << "." << "" << 7.0;
    QTest::newRow("zero") << "-0" << "." << "" << 0.0;
    QTest::newRow("eleven digits") << "99999999999" << "." << "" << 99999999999.0;
    // A well-formed number too large for a double is still read and becomes infinity. The text
    // inf, by contrast, is refused.
    QTest::newRow("too large for a double") << QString(400, QLatin1Char('9')) << "." << ""
                                            << std::numeric_limits<double>::infinity();
    QTest::newRow("too small to hold") << "0." + QString(400, QLatin1Char('0')) + "1" << "." << "" << 0.0;
    // German: "." groups, "," is the point.
    QTest::newRow("de thousand") << "1.000" << "," << "." << 1000.0;
    QTest::newRow("de thousand and a half") << "1.000,5" << "," << "." << 1000.5;
    QTest::newRow("de one and a half") << "1,5" << "," << "." << 1.5;
    QTest::newRow("de millions") << "-12.345.678,9" << "," << "." << -12345678.9;
    QTest::newRow("de ungrouped") << "12345678" << "," << "." << 12345678.0;
    QTest::newRow("de comma first") << ",25" << "," << "." << 0.25;
    // The comma is the decimal point here, so the three digits after it are a fraction and not a
    // group.
    QTest::newRow("de comma is one point") << "1,000" << "," << "." << 1.0;
    // English: "," groups, "." is the point.
    QTest::newRow("en thousand") << "1,000" << "." << "," << 1000.0;
    QTest::newRow("en grouped with fraction") << "+1,000,000.25" << "." << "," << 1000000.25;
    QTest::newRow("en fraction") << "1.5" << "." << "," << 1.5;
    // A no-break space groups, "," is the point, and "." is a point too.
    QTest::newRow("fr narrow no-break space") << QString::fromUtf8("1\u202F000,5") << "," << QString::fromUtf8("\u202F") << 1000.5;
    QTest::newRow("fr point") << "1.5" << "," << QString::fromUtf8("\u202F") << 1.5;
    QTest::newRow("ch apostrophe") << QString::fromUtf8("1\u2019000.5") << "." << QString::fromUtf8("\u2019") << 1000.5;
    // Where an apostrophe of some kind groups, the keyboard's own apostrophe groups too.
    const QString rsquo = QString::fromUtf8("\u2019"), modifier = QString::fromUtf8("\u02BC");
    QTest::newRow("ch typed apostrophe") << "1'000" << "." << rsquo << 1000.0;
    QTest::newRow("ch typed apostrophes, fraction") << "-1'234'567.25" << "." << rsquo << -1234567.25;
    QTest::newRow("ch modifier letter apostrophe") << QString::fromUtf8("1\u02BC000") << "." << rsquo << 1000.0;
    QTest::newRow("modifier letter groups, typed apostrophe") << "12'345" << "," << modifier << 12345.0;
    // Different kinds of apostrophe may stand in one number; what matters is that each separates
    // full groups of three.
    QTest::newRow("apostrophes mixed") << QString::fromUtf8("1'000\u2019000\u02BC000") << "." << rsquo << 1e9;
    // Direction marks are no part of a number, wherever they stand.
    const QString arPoint = QString::fromUtf8("\u066B"), arGroup = QString::fromUtf8("\u066C");
    QTest::newRow("ar letter mark before the sign") << QString::fromUtf8("\u061C-5") << arPoint << arGroup << -5.0;
    // One mark sits between the group separator and its digits, so marks have to go before the
    // group lengths are checked.
    QTest::newRow("ar marks between groups") << QString::fromUtf8("\u200F1\u066C\u200F000\u066B5\u200F") << arPoint
                                             << arGroup << 1000.5;
    QTest::newRow("isolated number") << QString::fromUtf8(" \u2068100\u2069 ") << "." << "" << 100.0;
    QTest::newRow("ar separators") << QString::fromUtf8("1\u066C000\u066B5") << QString::fromUtf8("\u066B")
                                  << QString::fromUtf8("\u066C") << 1000.5;
    // A group separator that is also the point cannot group.
    QTest::newRow("same separator and point") << "1,5" << "," << "," << 1.5;
    // Where a space of some kind groups, each of the four kinds does: the space bar's too.
    const QString nnbsp = QString::fromUtf8("\u202F"), nbsp = QString::fromUtf8("\u00A0");
    QTest::newRow("fr space bar") << "1 000" << "," << nnbsp << 1000.0;
    QTest::newRow("fr no-break space") << QString::fromUtf8("1\u00A0000,25") << "," << nnbsp << 1000.25;
    QTest::newRow("fr thin spaces, mixed") << QString::fromUtf8("-1\u2009000 000\u202F000") << "," << nnbsp
                                           << -1000000000.0;
    QTest::newRow("ru space bar") << "12 345,5" << "," << nbsp << 12345.5;
    QTest::newRow("ru narrow no-break space") << QString::fromUtf8("12\u202F345") << "," << nbsp << 12345.0;
    QTest::newRow("space groups, no-break space typed") << QString::fromUtf8("1\u00A0000") << "," << " " << 1000.0;
    // The same character is trimmed at the ends and groups inside, so its position decides its
    // role.
    QTest::newRow("space groups, blanks around") << " 1 000 " << "," << nnbsp << 1000.0;
    QTest::newRow("space groups, point") << "1 000.5" << "," << nnbsp << 1000.5;
    // clang-format on
}

void TestCalendar::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, groupSeparator);
    QFETCH(double, expected);
    // The group sizes are not set here and keep the defaults of DateLocale;
    // groupsOfTheLocalesSizes() is the test that changes them.
    const DateLocale locale { DateOrder::MonthFirst, "/", decimalPoint.toStdString(), groupSeparator.toStdString() };
    const auto n = TextToNumber(text.toStdString(), locale);
    QVERIFY(n);
    // QCOMPARE allows doubles a tiny relative difference, so a fraction such as 1000.25 is not
    // held to its last bit.
    QCOMPARE(*n, expected);
}

// The text doubles as the row name. The lists probe the edges of the grouping rule: a group too
// short or too long, a separator at either end, doubled, or after the decimal point. In the German
// rows 1.5 is refused because the point groups there and one digit is no group; reading it as 15
// or as 1.5 would both be guesses.
void TestCalendar::textToNumberRefuses_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("groupSeparator");
    // No grouping: "." the point.
    for (const char *text : { "", " ", "-", "+", ".", "-.", "1e5", "1e400", "inf", "nan", "1.2.3", "1 000", "0x10",
                              "abc", "1,5", "--1", "5-", "1.5e", "٣", "1,000" })
        QTest::newRow(text) << QString::fromUtf8(text) << "." << "";
    // English conventions: "." the point, "," groups.
    for (const char *text : { "1,5", "1,00", "1,0000", "1234,567", ",000", "1,000,", "1,,000", "1,000.5,5",
                              "1.000,5", "1 000", "-" })
        QTest::addRow("en %s", text) << QString::fromUtf8(text) << "." << ",";
    // German conventions: "," the point, "." groups and so is no point.
    for (const char *text : { "1.5", "1.00", "1.0000", "1234.567", ".5", "1.000.", "1.000,5.5", "1,000.5", "1,5,5",
                              "1 000" })
        QTest::addRow("de %s", text) << QString::fromUtf8(text) << "," << ".";
    // French conventions: a space of any kind groups, but only between groups of three.
    for (const char *text : { "1 00", "1  000", "1 0000", "1000 000", "1 ,5", "1 000 00", "1 000,5 5", "1 000 ,5",
                              "1\u00A0\u00A0000", "1_000" })
        QTest::addRow("fr %s", text) << QString::fromUtf8(text) << "," << QString::fromUtf8("\u202F");
    // Swiss conventions: an apostrophe of any kind groups, but only between groups of three.
    for (const char *text : { "1'00", "1''000", "1'0000", "1000'000", "'000", "1'000'", "1' 000", "1\u2019000'00" })
        QTest::addRow("ch %s", text) << QString::fromUtf8(text) << "." << QString::fromUtf8("\u2019");
    // An apostrophe groups nowhere else, and a direction mark makes no text a number.
    for (const char *text : { "1'000", "\u200E", "\u200F-", "\u200E.\u200E", "1\u200E 000" })
        QTest::addRow("en %s", text) << QString::fromUtf8(text) << "." << ",";
    // clang-format on
}

void TestCalendar::textToNumberRefuses()
{
    QFETCH(QString, text);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, groupSeparator);
    const DateLocale locale { DateOrder::MonthFirst, "/", decimalPoint.toStdString(), groupSeparator.toStdString() };
    const auto n = TextToNumber(text.toStdString(), locale);
    QVERIFY2(!n, n ? qPrintable(QString::number(*n)) : "");
}

// A group separator is valid when the group next to the decimal point has groupSize digits, the
// groups above it have higherGroupSize, and the leading one has at least one digit and no more
// than a full group. Uniform groups of three are accepted beside the Indian pattern, but the two
// may not be mixed in one number.
void TestCalendar::groupsOfTheLocalesSizes_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("higherGroupSize");
    QTest::addColumn<double>("expected"); // NaN: not a number
    // NaN marks a refusal because no row expects it as a real result.
    const double refused = std::numeric_limits<double>::quiet_NaN();
    // Indian conventions: three digits next to the point, then twos.
    QTest::newRow("in lakh") << "1,00,000" << 3 << 2 << 100000.0;
    // From the right the groups are 000, 00, 00 and 1, which makes ten million; the sign and the
    // fraction lie outside the grouping.
    QTest::newRow("in crore and a half") << "-1,00,00,000.5" << 3 << 2 << -10000000.5;
    QTest::newRow("in thousand") << "1,000" << 3 << 2 << 1000.0;
    QTest::newRow("in ten thousand") << "10,000" << 3 << 2 << 10000.0;
    QTest::newRow("in every group") << "12,34,56,78,90,123" << 3 << 2 << 1234567890123.0;
    // Groups of three, as the rest of the world and many Indian users write them, still read.
    QTest::newRow("in groups of three") << "100,000" << 3 << 2 << 100000.0;
    QTest::newRow("in million in threes") << "1,000,000" << 3 << 2 << 1000000.0;
    QTest::newRow("in ungrouped") << "100000" << 3 << 2 << 100000.0;
    // The group at the right end must have three digits; twos are allowed only above it.
    QTest::newRow("in last group of two") << "1,00,00" << 3 << 2 << refused;
    QTest::newRow("in a group of one") << "1,0,000" << 3 << 2 << refused;
    // A leading group of three does not fit the pattern of twos, and the 00 in the middle does not
    // fit threes, so neither reading accepts the text.
    QTest::newRow("in three before twos") << "100,00,000" << 3 << 2 << refused;
    QTest::newRow("in threes and twos mixed") << "1,00,000,000" << 3 << 2 << refused;
    QTest::newRow("in twos and threes mixed") << "1,000,00,000" << 3 << 2 << refused;
    QTest::newRow("in first group of four") << "1000,00,000" << 3 << 2 << refused;
    // The sizes count for every separator: a space in Hindi-like conventions, say.
    QTest::newRow("space, lakh typed with the space bar") << "1 00 000" << 3 << 2 << 100000.0;
    // Twos throughout, as Qt writes numbers in Toki Pona.
    QTest::newRow("twos, a hundred thousand") << "10,00,00" << 2 << 2 << 100000.0;
    // With twos throughout, the last group has two digits as well, so 1,00 is a hundred, while the
    // sizes 3 and 2 refuse such an ending.
    QTest::newRow("twos, a hundred") << "1,00" << 2 << 2 << 100.0;
    QTest::newRow("twos, a group of one") << "1,0" << 2 << 2 << refused;
    // Groups of three are read exactly as ever.
    QTest::newRow("threes, million") << "1,234,567" << 3 << 3 << 1234567.0;
    // With both sizes at three the Indian form is refused, so accepting it depends on the locale's
    // sizes.
    QTest::newRow("threes, no lakh") << "1,00,000" << 3 << 3 << refused;
    // clang-format on
}

void TestCalendar::groupsOfTheLocalesSizes()
{
    QFETCH(QString, text);
    QFETCH(int, groupSize);
    QFETCH(int, higherGroupSize);
    QFETCH(double, expected);
    // Rows typed with the space bar get a no-break space as separator. The two characters differ
    // on purpose: the row passes only if one kind of space stands for another under these group
    // sizes too.
    const bool space = text.contains(QLatin1Char(' '));
    DateLocale locale { DateOrder::MonthFirst, "/", ".", space ? "\u00A0" : "," };
    locale.groupSize = groupSize;
    locale.higherGroupSize = higherGroupSize;
    const auto n = TextToNumber(text.toStdString(), locale);
    // NaN is unequal even to itself, so a comparison with == could not recognise the marker.
    if (std::isnan(expected)) {
        // The f format writes the number without an exponent, so a wrongly accepted grouping is
        // easy to recognise in the message.
        QVERIFY2(!n, n ? qPrintable(QString::number(*n, 'f')) : "");
    } else {
        QVERIFY(n);
        QCOMPARE(*n, expected);
    }
}

void TestCalendar::multiByteSeparator()
{
    // A separator of two bytes: the written date still has ten characters and reads back.
    const DateLocale locale { DateOrder::DayFirst, "\xC2\xB7", ".", "" };
    // Ten characters take twelve bytes here: eight for the digits and two for each separator. Code
    // that measured the text or stepped over the separator by bytes would go wrong.
    const std::string written = rtcVarFromFormatVar(at("2000-01-01"), "dd/mm/yyyy", locale);
    // The literal is split because a hex escape in C++ takes in as many hex digits as follow;
    // joined, the digits 01 would become part of the escape.
    QCOMPARE(written,
        std::string("01\xC2\xB7"
                    "01\xC2\xB7"
                    "2000"));
    const auto back = TextToDate(written, DateOrder::DayFirst, locale);
    QVERIFY(back);
    QCOMPARE(*back, at("2000-01-01"));
    // A digit too many in the first field must still be noticed when the separator is longer than
    // one byte.
    QVERIFY(!TextToDate("001\xC2\xB7"
                        "01\xC2\xB7"
                        "2000",
        DateOrder::DayFirst, locale));
}

// Plain digits with a leading minus and no grouping, whatever the locale.
void TestCalendar::numberToText()
{
    QCOMPARE(NumberToText(0), std::string("0"));
    QCOMPARE(NumberToText(-20), std::string("-20"));
    QCOMPARE(NumberToText(48584), std::string("48584"));
    // The smallest value has no positive counterpart in 64 bits, so writing it by negating first
    // would overflow.
    QCOMPARE(NumberToText(std::numeric_limits<std::int64_t>::min()), std::string("-9223372036854775808"));
}

// The clock is passed in, so the test can fix the present instant. One function keeps the time of
// day and the other cuts it off, leaving midnight of the same date.
void TestCalendar::presentDateAndToday()
{
    FixedClock clock(at("1999-12-31 10:30:15"));
    QCOMPARE(rtcGetPresentDate(clock), at("1999-12-31 10:30:15"));
    QCOMPARE(rtcGetDateVar(clock), at("1999-12-31"));
}

// Builds a main() without an application object, as nothing here needs an event loop. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
