// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Whole-range properties of the span breakdown, and the agreement of the two windows
// that use it: How Much Left's breakdown, moved onto the first date by When Will It Be,
// gives the second date, forward and backward alike.

#include "civil.h"
#include "settings/datestyle.h"
#include "tools/captions.h"
#include "tools/span.h"

#include <QRegularExpression>
#include <QtTest>

#include <random>

namespace {

CivilTime randomDate(std::mt19937_64 &rng)
{
    using namespace std::chrono;
    std::uniform_int_distribution<std::int64_t> day(daysFromCivil(100, 1, 1), daysFromCivil(9999, 12, 31));
    return CivilTime { CivilDay { days { day(rng) } } };
}

QString written(CivilTime t)
{
    return QString::fromStdString(rtcVarFromFormatVar(t, "mm/dd/yyyy", monthFirstLocale()));
}

} // namespace

class TestSpan : public QObject
{
    Q_OBJECT
private slots:
    void partsDescribeTheSpan();
    void windowsAgree();
};

void TestSpan::partsDescribeTheSpan()
{
    std::mt19937_64 rng(20001231);
    constexpr int Pairs = 100000;
    for (int i = 0; i < Pairs; ++i) {
        CivilTime a = randomDate(rng), b = randomDate(rng);
        if (i % 3 == 0) // many short spans too, both ways, where month ends matter most
            b = a + std::chrono::days { std::int64_t(rng() % 241) - 120 };
        if (!inSupportedRange(b))
            continue;
        const Span s = spanBetween(a, b);
        const std::chrono::year_month_day ya { floor<std::chrono::days>(a) }, yb { floor<std::chrono::days>(b) };
        const std::int64_t days = daysFromCivil(int(yb.year()), int(unsigned(yb.month())), int(unsigned(yb.day())))
            - daysFromCivil(int(ya.year()), int(unsigned(ya.month())), int(unsigned(ya.day())));
        // The months go from a towards b as far as they can without passing it; the days
        // make up the rest, in the same direction.
        const int sign = b < a ? -1 : 1;
        const auto moved = rtcDateAdd(Interval::Month, double(s.months), a);
        const auto further = rtcDateAdd(Interval::Month, double(s.months + sign), a);
        const bool notPast = moved && (sign > 0 ? *moved <= b : *moved >= b);
        const bool furtherPasses = !further || (sign > 0 ? *further > b : *further < b);
        const bool ok = s.days == days && s.months * sign >= 0 && s.restDays * sign >= 0 && s.restDays * sign < 31
            && notPast && furtherPasses && *moved + std::chrono::days { s.restDays } == b;
        if (!ok)
            QFAIL(qPrintable(QStringLiteral("pair %1: %2 to %3").arg(i).arg(civilText(a), civilText(b))));
    }
}

void TestSpan::windowsAgree()
{
    std::mt19937_64 rng(19991212);
    const DateStyle american = ResolveDateStyle(true, true);
    const QRegularExpression parts(
        QStringLiteral("^(-?\\d+) years (-?\\d+) months (-?\\d+) weeks and (-?\\d+) days left$"));
    constexpr int Pairs = 5000;
    int backward = 0;
    for (int i = 0; i < Pairs; ++i) {
        const QString a = written(randomDate(rng));
        const QString b = written(i % 2 ? randomDate(rng)
                                        : *TextToDate(a.toStdString(), DateOrder::MonthFirst, monthFirstLocale())
                    + std::chrono::days { std::int64_t(rng() % 800) - 400 });
        if (!TextToDate(b.toStdString(), DateOrder::MonthFirst, monthFirstLocale()))
            continue;
        const auto m = parts.match(howMuchCaption(Breakdown::Years, a, b, DateOrder::MonthFirst, monthFirstLocale()));
        QVERIFY(m.hasMatch());
        const qint64 months = m.captured(1).toLongLong() * 12 + m.captured(2).toLongLong();
        const qint64 days = m.captured(3).toLongLong() * 7 + m.captured(4).toLongLong();
        backward += months < 0 || days < 0;
        // The first date moved by the months, then by the days, in When Will It Be.
        const QString step
            = movedDateCaption(Interval::Month, QString::number(months), a, american, monthFirstLocale());
        const QString end = movedDateCaption(Interval::Day, QString::number(days), step, american, monthFirstLocale());
        if (end != b)
            QFAIL(qPrintable(QStringLiteral("%1 to %2: %3 gives %4").arg(a, b, m.captured(0), end)));
    }
    QVERIFY(backward > Pairs / 4); // the backward pairs were tried, not passed over
}

QTEST_GUILESS_MAIN(TestSpan)
#include "tst_span.moc"
