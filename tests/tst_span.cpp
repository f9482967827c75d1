// Whole-range properties of the span breakdown, and the agreement of the two windows
// that use it: How Much Left's breakdown, moved onto the first date by When Will It Be,
// gives the second date. A backward span is the forward one negated, so there the
// second date moved by the parts' sizes gives the first.

#include "app/settings.h"
#include "civil.h"
#include "tools/howmuch.h"
#include "tools/span.h"
#include "tools/whenwillitbeform.h"

#include <QRegularExpression>
#include <QtTest>

#include <random>

namespace {

// Days from 1 January 1970, by plain arithmetic (the classic days-from-civil method),
// independent of the calendar functions under test.
std::int64_t daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return std::int64_t(era) * 146097 + doe - 719468;
}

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
        if (i % 3 == 0) // many short spans too, where month ends matter most
            b = a + std::chrono::days { std::int64_t(rng() % 120) };
        if (!inSupportedRange(b))
            continue;
        const Span forward = spanBetween(std::min(a, b), std::max(a, b));
        const Span s = spanBetween(a, b);
        const CivilTime lo = std::min(a, b), hi = std::max(a, b);
        const std::chrono::year_month_day ylo { floor<std::chrono::days>(lo) }, yhi { floor<std::chrono::days>(hi) };
        const std::int64_t days = daysFromCivil(int(yhi.year()), int(unsigned(yhi.month())), int(unsigned(yhi.day())))
                - daysFromCivil(int(ylo.year()), int(unsigned(ylo.month())), int(unsigned(ylo.day())));
        const auto moved = rtcDateAdd(Interval::Month, double(forward.months), lo);
        const auto further = rtcDateAdd(Interval::Month, double(forward.months + 1), lo);
        const bool ok = forward.days == days && forward.months >= 0 && forward.restDays >= 0
                && forward.restDays / 7 <= 4 && moved && *moved <= hi && (!further || *further > hi)
                && *moved + std::chrono::days { forward.restDays } == hi
                && (a <= b ? s.days == forward.days && s.months == forward.months && s.restDays == forward.restDays
                           : s.days == -forward.days && s.months == -forward.months && s.restDays == -forward.restDays);
        if (!ok)
            QFAIL(qPrintable(QStringLiteral("pair %1: %2 to %3").arg(i).arg(civilText(a), civilText(b))));
    }
}

void TestSpan::windowsAgree()
{
    std::mt19937_64 rng(19991212);
    const DateStyle american = ResolveDateStyle(true, true);
    const QRegularExpression parts(QStringLiteral("^(-?\\d+) years (-?\\d+) months (-?\\d+) weeks and (-?\\d+) days left$"));
    constexpr int Pairs = 5000;
    for (int i = 0; i < Pairs; ++i) {
        const QString a = written(randomDate(rng));
        const QString b = written(i % 2 ? randomDate(rng) : *TextToDate(a.toStdString(), DateOrder::MonthFirst, monthFirstLocale()) + std::chrono::days { std::int64_t(rng() % 800) - 400 });
        if (!TextToDate(b.toStdString(), DateOrder::MonthFirst, monthFirstLocale()))
            continue;
        const auto m = parts.match(howMuchCaption(Breakdown::Years, a, b, DateOrder::MonthFirst, monthFirstLocale()));
        QVERIFY(m.hasMatch());
        const qint64 months = m.captured(1).toLongLong() * 12 + m.captured(2).toLongLong();
        const qint64 days = m.captured(3).toLongLong() * 7 + m.captured(4).toLongLong();
        const bool backward = months < 0 || days < 0;
        const QString from = backward ? b : a, to = backward ? a : b;
        const int sign = backward ? -1 : 1;
        const QString step =
                movedDateCaption(Interval::Month, QString::number(sign * months), from, american, monthFirstLocale());
        const QString end =
                movedDateCaption(Interval::Day, QString::number(sign * days), step, american, monthFirstLocale());
        if (end != to)
            QFAIL(qPrintable(QStringLiteral("%1 to %2: %3 gives %4").arg(a, b, m.captured(0), end)));
    }
}

QTEST_GUILESS_MAIN(TestSpan)
#include "tst_span.moc"
