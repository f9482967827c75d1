// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "calendar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iterator>
#include <limits>

using namespace std::chrono;

namespace {

// Floor division, for counts that must round towards minus infinity on both sides of
// the epoch.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t secondsOf(CivilTime t)
{
    return t.time_since_epoch().count();
}

std::int64_t dayNumber(CivilTime t)
{
    return floor<days>(t).time_since_epoch().count();
}

year_month_day ymdOf(CivilTime t)
{
    return year_month_day { floor<days>(t) };
}

// The length of the blank that s starts with (atEnd: ends with), or 0.
std::size_t blankAt(std::string_view s, bool atEnd)
{
    for (const std::string_view blank : Blanks) {
        if (atEnd ? s.ends_with(blank) : s.starts_with(blank))
            return blank.size();
    }
    return 0;
}

std::string_view trimmed(std::string_view s)
{
    while (const std::size_t n = blankAt(s, false))
        s.remove_prefix(n);
    while (const std::size_t n = blankAt(s, true))
        s.remove_suffix(n);
    return s;
}

// Where digits are grouped by a space of some kind, every kind groups them: a user types
// the space bar, the locale writes a no-break one. The length of the space s starts
// with, or 0.
std::size_t spaceAt(std::string_view s)
{
    return s.starts_with('\t') ? 0 : blankAt(s, false);
}

// The same for apostrophes: the locale writes U+2019, a keyboard types U+0027.
std::size_t apostropheAt(std::string_view s)
{
    for (const std::string_view apostrophe : Apostrophes) {
        if (s.starts_with(apostrophe))
            return apostrophe.size();
    }
    return 0;
}

// Whether a group separator is one of a family that groups alike (spaces, apostrophes).
bool isWhole(std::string_view separator, std::size_t (*at)(std::string_view))
{
    return !separator.empty() && at(separator) == separator.size();
}

// The length of the direction mark s starts with, or 0.
std::size_t directionMarkAt(std::string_view s)
{
    for (const std::string_view mark : DirectionMarks) {
        if (s.starts_with(mark))
            return mark.size();
    }
    return 0;
}

// text without its direction marks; text itself, in the usual case of none, and otherwise
// a copy kept in storage.
std::string_view withoutDirectionMarks(std::string_view text, std::string &storage)
{
    // Every mark starts with the byte 0xD8 or 0xE2, which most texts do not hold at all.
    std::size_t i = 0;
    while (i < text.size() && !((text[i] == '\xD8' || text[i] == '\xE2') && directionMarkAt(text.substr(i))))
        ++i;
    if (i == text.size())
        return text;
    storage.assign(text.substr(0, i));
    while (i < text.size()) {
        if (const std::size_t n = directionMarkAt(text.substr(i)))
            i += n;
        else
            storage += text[i++];
    }
    return storage;
}

// c in UTF-8 into out, which holds four bytes; its length, or 0 for no character.
std::size_t utf8Of(char32_t c, char *out)
{
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    if (c < 0x110000) {
        out[0] = char(0xF0 | (c >> 18));
        out[1] = char(0x80 | ((c >> 12) & 0x3F));
        out[2] = char(0x80 | ((c >> 6) & 0x3F));
        out[3] = char(0x80 | (c & 0x3F));
        return 4;
    }
    return 0;
}

template<std::size_t N>
bool listed(char32_t c, const std::string_view (&list)[N])
{
    char utf8[4];
    const std::size_t n = utf8Of(c, utf8);
    return n && std::find(std::begin(list), std::end(list), std::string_view(utf8, n)) != std::end(list);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes a run of 1 to maxDigits digits from the front of s.
std::optional<int> takeNumber(std::string_view &s, std::size_t maxDigits, std::size_t *digitCount)
{
    std::size_t n = 0;
    int value = 0;
    while (n < s.size() && isDigit(s[n])) {
        if (n == maxDigits)
            return std::nullopt;
        value = value * 10 + (s[n] - '0');
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    s.remove_prefix(n);
    if (digitCount)
        *digitCount = n;
    return value;
}

// Takes one date separator from the front of s: one of "/", ".", "-", or the locale's.
std::optional<std::string_view> takeSeparator(std::string_view &s, const DateLocale &locale)
{
    if (s.empty())
        return std::nullopt;
    const std::string_view own = locale.dateSeparator;
    if (!own.empty() && s.substr(0, own.size()) == own) {
        s.remove_prefix(own.size());
        return own;
    }
    if (s.front() == '/' || s.front() == '.' || s.front() == '-') {
        std::string_view sep = s.substr(0, 1);
        s.remove_prefix(1);
        return sep;
    }
    return std::nullopt;
}

std::optional<CivilTime> makeDate(int y, int m, int d)
{
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1)
        return std::nullopt;
    const year_month_day ymd { year { y }, month { unsigned(m) }, day { unsigned(d) } };
    if (!ymd.ok())
        return std::nullopt;
    return CivilTime { CivilDay { ymd } };
}

// " hh:mm:ss" after a date.
std::optional<seconds> parseTimeOfDay(std::string_view s)
{
    std::size_t n = 0;
    auto h = takeNumber(s, 2, &n);
    if (!h || s.empty() || s.front() != ':')
        return std::nullopt;
    s.remove_prefix(1);
    auto m = takeNumber(s, 2, &n);
    if (!m || n != 2 || s.empty() || s.front() != ':')
        return std::nullopt;
    s.remove_prefix(1);
    auto sec = takeNumber(s, 2, &n);
    if (!sec || n != 2 || !s.empty() || *h > 23 || *m > 59 || *sec > 59)
        return std::nullopt;
    return hours { *h } + minutes { *m } + seconds { *sec };
}

// Characters, not bytes: a locale's separator may take more than one byte.
std::size_t characterCount(std::string_view s)
{
    return std::size_t(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<CivilTime> parseDate(std::string_view s, DateOrder order, const DateLocale &locale)
{
    if (characterCount(s) > 10)
        return std::nullopt;
    std::size_t n1 = 0, n2 = 0, n3 = 0;
    auto f1 = takeNumber(s, 4, &n1);
    if (!f1)
        return std::nullopt;
    auto sep1 = takeSeparator(s, locale);
    if (!sep1)
        return std::nullopt;
    auto f2 = takeNumber(s, 2, &n2);
    if (!f2)
        return std::nullopt;
    auto sep2 = takeSeparator(s, locale);
    if (!sep2 || *sep2 != *sep1)
        return std::nullopt;
    auto f3 = takeNumber(s, 4, &n3);
    if (!f3 || !s.empty())
        return std::nullopt;

    if (n1 >= 3) { // a year comes first only when written with three or four digits
        if (n3 > 2)
            return std::nullopt;
        return makeDate(*f1, *f2, *f3);
    }
    int y = *f3;
    if (n3 <= 2)
        y += y < 30 ? 2000 : 1900;
    return order == DateOrder::MonthFirst ? makeDate(y, *f1, *f2) : makeDate(y, *f2, *f1);
}

// The widest move that could still land in the supported range, in seconds.
constexpr long double MaxSpanSeconds = static_cast<long double>(secondsOf(MaxCivilTime) - secondsOf(MinCivilTime));

std::optional<CivilTime> checked(std::int64_t secondsSinceEpoch)
{
    const CivilTime t { seconds { secondsSinceEpoch } };
    if (!inSupportedRange(t))
        return std::nullopt;
    return t;
}

std::optional<CivilTime> addSeconds(CivilTime date, double count, std::int64_t unitSeconds)
{
    const long double offset = static_cast<long double>(count) * unitSeconds;
    if (!(std::fabs(offset) <= MaxSpanSeconds)) // also refuses NaN
        return std::nullopt;
    return checked(secondsOf(date) + static_cast<std::int64_t>(std::floor(offset)));
}

std::optional<CivilTime> addMonths(CivilTime date, double count, std::int64_t monthsPerUnit)
{
    const double whole = std::round(count);
    constexpr double MaxMonths = 12.0 * 10000;
    if (!(std::fabs(whole) * monthsPerUnit <= MaxMonths))
        return std::nullopt;
    const auto day0 = floor<days>(date);
    const year_month_day ymd { day0 };
    const std::int64_t total
        = std::int64_t(int(ymd.year())) * 12 + (unsigned(ymd.month()) - 1) + std::int64_t(whole) * monthsPerUnit;
    const int y = int(floorDiv(total, 12));
    const unsigned m = unsigned(total - std::int64_t(y) * 12) + 1;
    if (y < 100 || y > 9999)
        return std::nullopt;
    const year_month_day_last last { year { y }, month_day_last { month { m } } };
    const day d = std::min(ymd.day(), last.day());
    return CivilTime { CivilDay { year_month_day { year { y }, month { m }, d } } } + (date - day0);
}

} // namespace

bool isBlank(char32_t c)
{
    return listed(c, Blanks);
}

bool isDirectionMark(char32_t c)
{
    return listed(c, DirectionMarks);
}

std::optional<Interval> intervalFromCode(std::string_view code)
{
    if (code == "s")
        return Interval::Second;
    if (code == "n")
        return Interval::Minute;
    if (code == "h")
        return Interval::Hour;
    if (code == "d")
        return Interval::Day;
    if (code == "ww")
        return Interval::Week;
    if (code == "m")
        return Interval::Month;
    if (code == "yyyy")
        return Interval::Year;
    return std::nullopt;
}

CivilTime SystemClock::now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    return civilTime(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday), tm.tm_hour, tm.tm_min,
        std::min(tm.tm_sec, 59)); // a leap second reads as :59
}

CivilTime rtcGetPresentDate(const Clock &clock)
{
    return clock.now();
}

CivilTime rtcGetDateVar(const Clock &clock)
{
    return CivilTime { floor<days>(clock.now()) };
}

std::int64_t rtcDateDiff(Interval unit, CivilTime a, CivilTime b, int firstDayOfWeek, int)
{
    // Each count is "boundaries in (a, b]": the boundary index of b less that of a, which
    // comes out negated by itself when b is the earlier.
    switch (unit) {
    case Interval::Second:
        return secondsOf(b) - secondsOf(a);
    case Interval::Minute:
        return floorDiv(secondsOf(b), 60) - floorDiv(secondsOf(a), 60);
    case Interval::Hour:
        return floorDiv(secondsOf(b), 3600) - floorDiv(secondsOf(a), 3600);
    case Interval::Day:
        return dayNumber(b) - dayNumber(a);
    case Interval::Week: {
        // Day 0 of the epoch, 1 January 1970, was a Thursday; day 3 a Sunday.
        const std::int64_t firstDay = 3 + (firstDayOfWeek - 1);
        return floorDiv(dayNumber(b) - firstDay, 7) - floorDiv(dayNumber(a) - firstDay, 7);
    }
    case Interval::Month: {
        const auto ya = ymdOf(a), yb = ymdOf(b);
        return (std::int64_t(int(yb.year())) - int(ya.year())) * 12
            + (std::int64_t(unsigned(yb.month())) - unsigned(ya.month()));
    }
    case Interval::Year:
        return std::int64_t(int(ymdOf(b).year())) - int(ymdOf(a).year());
    }
    return 0;
}

std::optional<CivilTime> rtcDateAdd(Interval unit, double count, CivilTime date)
{
    if (!inSupportedRange(date) || !std::isfinite(count))
        return std::nullopt;
    switch (unit) {
    case Interval::Second:
        return addSeconds(date, count, 1);
    case Interval::Minute:
        return addSeconds(date, count, 60);
    case Interval::Hour:
        return addSeconds(date, count, 3600);
    case Interval::Day:
        return addSeconds(date, count, 86400);
    case Interval::Week:
        return addSeconds(date, count, 7 * 86400);
    case Interval::Month:
        return addMonths(date, count, 1);
    case Interval::Year:
        return addMonths(date, count, 12);
    }
    return std::nullopt;
}

int rtcGetDayOfWeek(CivilTime date, int firstDayOfWeek)
{
    const int sundayBased = int(weekday { floor<days>(date) }.c_encoding()); // 0 Sunday
    return (sundayBased - (firstDayOfWeek - 1) + 14) % 7 + 1;
}

std::string rtcVarFromFormatVar(CivilTime date, std::string_view pattern, const DateLocale &locale, int, int)
{
    const auto ymd = ymdOf(date);
    const auto digits = [](std::string &out, int value, int width) {
        char buf[8];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            buf[i] = char('0' + value % 10);
        out.append(buf, std::size_t(width));
    };
    std::string out;
    out.reserve(10);
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.substr(0, 4) == "yyyy") {
            digits(out, int(ymd.year()), 4);
            i += 4;
        } else if (rest.substr(0, 2) == "mm") {
            digits(out, int(unsigned(ymd.month())), 2);
            i += 2;
        } else if (rest.substr(0, 2) == "dd") {
            digits(out, int(unsigned(ymd.day())), 2);
            i += 2;
        } else if (rest.front() == '/') {
            out += locale.dateSeparator;
            ++i;
        } else {
            out += rest.front();
            ++i;
        }
    }
    return out;
}

std::optional<CivilTime> TextToDate(std::string_view text, DateOrder order, const DateLocale &locale)
{
    std::string unmarked;
    text = trimmed(withoutDirectionMarks(text, unmarked));
    std::string_view datePart = text;
    std::optional<seconds> time = seconds { 0 };
    if (const auto blank = text.find(' '); blank != std::string_view::npos) {
        datePart = text.substr(0, blank);
        time = parseTimeOfDay(text.substr(blank + 1));
        if (!time)
            return std::nullopt;
    }
    auto date = parseDate(datePart, order, locale);
    if (!date)
        return std::nullopt;
    return *date + *time;
}

std::optional<double> TextToNumber(std::string_view text, const DateLocale &locale)
{
    std::string unmarked;
    text = trimmed(withoutDirectionMarks(text, unmarked));
    // Rewritten as "[-]digits[.digits]" for std::from_chars, which knows no locale.
    std::string plain;
    plain.reserve(text.size());
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-')
            plain += '-';
        text.remove_prefix(1);
    }
    const auto startsWith = [](std::string_view s, std::string_view prefix) {
        return !prefix.empty() && s.substr(0, prefix.size()) == prefix;
    };
    const auto takeDigits = [&text, &plain] {
        std::size_t n = 0;
        while (n < text.size() && isDigit(text[n]))
            ++n;
        plain.append(text.substr(0, n));
        text.remove_prefix(n);
        return n;
    };
    // A group separator that is also the decimal point could not be told from it.
    const std::string_view group
        = locale.groupSeparator != locale.decimalPoint ? std::string_view(locale.groupSeparator) : std::string_view();
    std::size_t (*const family)(std::string_view) = isWhole(group, spaceAt) ? spaceAt
        : isWhole(group, apostropheAt)                                      ? apostropheAt
                                                                            : nullptr;
    // The length of the group separator text starts with, or 0.
    const auto groupAt = [&](std::string_view s) -> std::size_t {
        if (family)
            return family(s);
        return startsWith(s, group) ? group.size() : 0;
    };

    // The groups are read as the locale writes them, a first group of 1 to higher digits,
    // then groups of higher, then the last group of size; or in threes, as ever.
    const std::size_t size = std::size_t(locale.groupSize > 0 ? locale.groupSize : 3);
    const std::size_t higher = std::size_t(locale.higherGroupSize > 0 ? locale.higherGroupSize : 3);
    std::size_t digits = takeDigits();
    if (digits >= 1 && groupAt(text)) {
        bool inThrees = digits <= 3, asTheLocale = digits <= higher;
        std::optional<std::size_t> last; // the digits of the group read last
        while (const std::size_t separator = groupAt(text)) {
            text.remove_prefix(separator);
            const std::size_t n = takeDigits();
            if (last) { // another group came, so the one before was not the last
                inThrees = inThrees && *last == 3;
                asTheLocale = asTheLocale && *last == higher;
            }
            last = n;
            digits += n;
        }
        if (!(inThrees && *last == 3) && !(asTheLocale && *last == size))
            return std::nullopt;
    }
    if (startsWith(text, locale.decimalPoint)) {
        text.remove_prefix(locale.decimalPoint.size());
        plain += '.';
        digits += takeDigits();
    } else if (!text.empty() && text.front() == '.' && group != ".") {
        text.remove_prefix(1);
        plain += '.';
        digits += takeDigits();
    }
    if (!text.empty() || digits == 0)
        return std::nullopt;

    double value = 0;
    const char *first = plain.data();
    const char *last = plain.data() + plain.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too large, or a fraction too small to hold: tell the two apart by the whole part.
        const bool negative = plain.front() == '-';
        const std::string_view whole = std::string_view(plain).substr(negative ? 1 : 0);
        const bool large = whole.substr(0, whole.find('.')).find_first_not_of('0') != std::string_view::npos;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    if (ec != std::errc {} || end != last)
        return std::nullopt;
    return value;
}

std::string NumberToText(std::int64_t n)
{
    return std::to_string(n);
}
