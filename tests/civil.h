// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers: civil date-times written "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss", parsed
// here by hand so that no test depends on the parser it checks.

#include "platform/calendar.h"

#include <QMetaType>
#include <QString>
#include <QtTest>

#include <cstdint>
#include <cstdio>

inline CivilTime at(const char *text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const int n = std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    if (n != 3 && n != 6)
        qFatal("bad civil time in a test: %s", text);
    return civilTime(y, unsigned(mo), unsigned(d), h, mi, s);
}

inline QString civilText(CivilTime t)
{
    using namespace std::chrono;
    const auto day = floor<days>(t);
    const year_month_day ymd { day };
    const hh_mm_ss tod { t - day };
    return QString::asprintf("%04d-%02u-%02u %02ld:%02ld:%02ld", int(ymd.year()), unsigned(ymd.month()),
        unsigned(ymd.day()), long(tod.hours().count()), long(tod.minutes().count()), long(tod.seconds().count()));
}

// Days from 1 January 1970 by the classic days-from-civil arithmetic, independent of the
// calendar functions under test.
inline std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

inline DateLocale monthFirstLocale()
{
    return { DateOrder::MonthFirst, "/", ".", "," };
}

inline DateLocale dayFirstLocale()
{
    return { DateOrder::DayFirst, ".", ",", "." };
}

namespace QTest {
template<>
inline char *toString(const CivilTime &t)
{
    return qstrdup(civilText(t).toLatin1().constData());
}
} // namespace QTest

Q_DECLARE_METATYPE(DateOrder)
