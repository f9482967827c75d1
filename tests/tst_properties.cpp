// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Whole-range properties of the calendar functions over random dates from 1 January 100
// to 31 December 9999, checked against an independent computation: day numbers from
// civil fields by plain arithmetic. Seeded, so every run checks the same dates.

#include "civil.h"

#include <QtTest>

#include <random>

namespace {

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table directly. February 2000 gives 29, February
// 1900 gives 28.
int daysIn(int y, int m)
{
    static const int length[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return m == 2 && isLeap(y) ? 29 : length[m - 1];
}

struct Fields
{
    int y, m, d;
};

// A random date of the supported range, drawn by its fields.
Fields randomFields(std::mt19937_64 &rng)
{
    // The remainder is 0 to 9899, so the year is 100 to 9999. The day is drawn last because its
    // range depends on the year and month.
    const int y = int(100 + rng() % 9900);
    const int m = int(1 + rng() % 12);
    const int d = int(1 + rng() % unsigned(daysIn(y, m)));
    return { y, m, d };
}

CivilTime civil(const Fields &f)
{
    return civilTime(f.y, unsigned(f.m), unsigned(f.d));
}

constexpr int Cases = 200000;

} // namespace

class TestProperties : public QObject
{
    Q_OBJECT
private slots:
    void dayCountsAndMoves();
    void writtenDatesReadBack();
    void dayOfWeekFollowsTheDayCount();
    void monthAndYearCountsFollowTheFields();
};

void TestProperties::dayCountsAndMoves()
{
    // Each test seeds its own generator, so its dates stay the same whichever tests run before it.
    std::mt19937_64 rng(1);
    const std::int64_t first = daysFromCivil(100, 1, 1), last = daysFromCivil(9999, 12, 31);
    for (int i = 0; i < Cases; ++i) {
        const Fields a = randomFields(rng);
        const std::int64_t dayA = daysFromCivil(a.y, a.m, a.d);
        // A move of -1000000 to 1000000 days, long enough to pass either end of the range. The
        // cast comes before the subtraction to keep it signed.
        const std::int64_t n = std::int64_t(rng() % 2000001) - 1000000;
        const auto moved = rtcDateAdd(Interval::Day, double(n), civil(a));
        const bool inRange = dayA + n >= first && dayA + n <= last;
        // Checked both ways: a result past either end fails, and so does a missing result within
        // the range.
        if (moved.has_value() != inRange)
            QFAIL(qPrintable(QStringLiteral("%1 + %2 days: range").arg(civilText(civil(a))).arg(n)));
        if (!moved)
            continue;
        // Division truncates toward zero, so before the epoch this holds only for whole days:
        // -86400 gives -1, but -86399 would give 0.
        const std::int64_t movedDay = moved->time_since_epoch().count() / 86400;
        if (movedDay != dayA + n || rtcDateDiff(Interval::Day, civil(a), *moved) != n
            || rtcDateDiff(Interval::Day, *moved, civil(a)) != -n)
            QFAIL(qPrintable(QStringLiteral("%1 + %2 days").arg(civilText(civil(a))).arg(n)));
    }
}

void TestProperties::writtenDatesReadBack()
{
    std::mt19937_64 rng(2);
    const char *patterns[] = { "mm/dd/yyyy", "dd/mm/yyyy" };
    const char *separators[] = { "/", ".", "-", ";" };
    for (int i = 0; i < Cases; ++i) {
        const Fields f = randomFields(rng);
        // One draw picks both the pattern and the reading order, since 03/04 names different days
        // in the two orders.
        const int p = int(rng() % 2);
        const DateOrder order = p == 0 ? DateOrder::MonthFirst : DateOrder::DayFirst;
        const DateLocale locale { order, separators[rng() % 4], ".", "" };
        const std::string text = rtcVarFromFormatVar(civil(f), patterns[p], locale);
        // Ten characters and the terminator fit, as each separator is a single byte.
        char expected[16];
        std::snprintf(expected, sizeof expected, "%02d%s%02d%s%04d", p == 0 ? f.m : f.d, locale.dateSeparator.c_str(),
            p == 0 ? f.d : f.m, locale.dateSeparator.c_str(), f.y);
        const auto back = TextToDate(text, order, locale);
        // The text is compared as well as the date read back, because a mistake shared by writer
        // and reader would survive the round trip.
        if (text != expected || !back || *back != civil(f))
            QFAIL(qPrintable(QStringLiteral("%1 written %2").arg(civilText(civil(f)), QString::fromStdString(text))));
    }
}

void TestProperties::dayOfWeekFollowsTheDayCount()
{
    std::mt19937_64 rng(3);
    const std::int64_t knownSunday = daysFromCivil(1999, 12, 12);
    for (int i = 0; i < Cases; ++i) {
        const Fields f = randomFields(rng);
        const std::int64_t offset = daysFromCivil(f.y, f.m, f.d) - knownSunday;
        // The remainder takes the sign of the offset, hence the second step: the day before the
        // Sunday has offset -1, which becomes 6 and then 7, Saturday.
        const int expected = int(((offset % 7) + 7) % 7) + 1; // 1 Sunday ... 7 Saturday
        if (rtcGetDayOfWeek(civil(f)) != expected)
            QFAIL(qPrintable(civilText(civil(f))));
    }
}

void TestProperties::monthAndYearCountsFollowTheFields()
{
    std::mt19937_64 rng(4);
    for (int i = 0; i < Cases; ++i) {
        const Fields a = randomFields(rng), b = randomFields(rng);
        // A time of day on either side never changes these counts.
        const CivilTime ta = civil(a) + std::chrono::seconds { std::int64_t(rng() % 86400) };
        const CivilTime tb = civil(b) + std::chrono::seconds { std::int64_t(rng() % 86400) };
        // Months and years count boundaries crossed, not full spans: 31 January to 1 February is
        // one month. The dates are drawn in no order, so negative counts are checked too.
        if (rtcDateDiff(Interval::Month, ta, tb) != std::int64_t(b.y - a.y) * 12 + (b.m - a.m)
            || rtcDateDiff(Interval::Year, ta, tb) != b.y - a.y
            || rtcDateDiff(Interval::Day, ta, tb) != daysFromCivil(b.y, b.m, b.d) - daysFromCivil(a.y, a.m, a.d))
            QFAIL(qPrintable(civilText(ta) + " to " + civilText(tb)));
    }
}

QTEST_APPLESS_MAIN(TestProperties)
#include "tst_properties.moc"
