// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The millennium clock's figures and caption.

#include "app/countdown.h"
#include "civil.h"

#include <QtTest>

// Pins down the countdown to the start of 2000 from three sides: the finished caption at chosen
// moments, the single fields of one moment on either side of the target, and a second-by-second
// sweep across it. The figures run one second behind the true distance, so zero is reached a
// second early and the target itself already counts as negative.
class TestCountdown : public QObject
{
    Q_OBJECT
private slots:
    void caption_data();
    void caption();
    void fields();
    void remaindersStayInRange();
};

// Qt Test runs caption() once per row here, pairing the two by the _data suffix; the column names
// must match those caption() fetches.
void TestCountdown::caption_data()
{
    // clang-format off
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a year before") << "1999-01-01 00:00:00" << "364 days 23 hours 59 minutes 59 seconds left";
    // The unit words stay plural even for 1.
    QTest::newRow("two days before") << "1999-12-30 00:00:00" << "1 days 23 hours 59 minutes 59 seconds left";
    QTest::newRow("the last morning") << "1999-12-31 10:30:15" << "0 days 13 hours 29 minutes 44 seconds left";
    QTest::newRow("two seconds before") << "1999-12-31 23:59:58" << "0 days 0 hours 0 minutes 1 seconds left";
    QTest::newRow("one second before") << "1999-12-31 23:59:59" << "0 days 0 hours 0 minutes 0 seconds left";
    // Zero seconds left, less one, is -1, which floors to day -1 plus 23:59:59. The day figure
    // alone carries the sign.
    QTest::newRow("the moment") << "2000-01-01 00:00:00" << "-1 days 23 hours 59 minutes 59 seconds left";
    QTest::newRow("the morning after") << "2000-01-01 10:30:15" << "-1 days 13 hours 29 minutes 44 seconds left";
    // Far from the target the figures no longer fit 32 bits of seconds; they stay right.
    QTest::newRow("year 100") << "0100-01-01 00:00:00" << "693959 days 23 hours 59 minutes 59 seconds left";
    // 2921940 days less a second have passed; the second taken off makes that whole days, so the
    // other figures are 0.
    QTest::newRow("year 9999") << "9999-12-31 23:59:59" << "-2921940 days 0 hours 0 minutes 0 seconds left";
    // clang-format on
}

void TestCountdown::caption()
{
    QFETCH(QString, now);
    QFETCH(QString, expected);
    QCOMPARE(countdownCaption(countdownAt(at(qPrintable(now)))), expected);
}

void TestCountdown::fields()
{
    // 13:29:45 remains, or 48585 seconds; less one, 48584 gives 809 whole minutes, and 809 - 13 *
    // 60 leaves 29.
    const Countdown before = countdownAt(at("1999-12-31 10:30:15"));
    QCOMPARE(before.DaysLeft, 0);
    QCOMPARE(before.TotalHours, 13);
    QCOMPARE(before.HoursLeft, 13);
    QCOMPARE(before.TotalMinutes, 809);
    QCOMPARE(before.MinutesLeft, 29);
    QCOMPARE(before.TotalSeconds, 48584);
    QCOMPARE(before.SecondsLeft, 44);

    // Here -37815 - 1 = -37816 seconds floors to -11 hours, and -11 + 24 gives 13.
    const Countdown after = countdownAt(at("2000-01-01 10:30:15"));
    QCOMPARE(after.DaysLeft, -1);
    QCOMPARE(after.TotalHours, -11);
    QCOMPARE(after.HoursLeft, 13);
    QCOMPARE(after.TotalMinutes, -631);
    QCOMPARE(after.MinutesLeft, 29);
    QCOMPARE(after.TotalSeconds, -37816);
    QCOMPARE(after.SecondsLeft, 44);
}

void TestCountdown::remaindersStayInRange()
{
    // Every second of two days around the target: the figures are the floor divisions of
    // (seconds left - 1), whatever the sign.
    const CivilTime target = at("2000-01-01");
    for (std::int64_t s = -86400 * 2; s <= 86400 * 2; ++s) {
        // A positive s lies before the target, a negative one after it.
        const Countdown c = countdownAt(target - std::chrono::seconds { s });
        const std::int64_t r = s - 1;
        // C++ division truncates towards zero, so a negative dividend with a remainder needs one
        // less: -1 / 86400 is 0, floored -1. This holds for positive b.
        const auto floorDiv = [](std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && (a < 0)); };
        if (c.DaysLeft != floorDiv(r, 86400) || c.HoursLeft != floorDiv(r, 3600) - 24 * floorDiv(r, 86400)
            || c.MinutesLeft != floorDiv(r, 60) - 60 * floorDiv(r, 3600) || c.SecondsLeft != r - 60 * floorDiv(r, 60))
            QFAIL(qPrintable(QStringLiteral("wrong figures %1 s before the target").arg(s)));
        QVERIFY(c.HoursLeft >= 0 && c.HoursLeft < 24 && c.MinutesLeft >= 0 && c.MinutesLeft < 60 && c.SecondsLeft >= 0
            && c.SecondsLeft < 60);
    }
}

// Needs no display, as only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
