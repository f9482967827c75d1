// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Fuzzes the number reader with arbitrary text, under locales that group digits and one
// that does not, then moves a date by whatever number it accepts, in every unit: nothing
// may overflow, and a moved date is in range or refused. A text read with its digits
// grouped names the same number as the text without its group separators (every kind of
// space, where the locale groups with one), read with no grouping at all.

#include "platform/calendar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Where a locale groups digits with a space of some kind, every blank but the tab
// groups them, as the reader documents.
std::string withoutGroupSeparators(std::string_view text, const std::string &group)
{
    std::vector<std::string_view> separators { group };
    if (group != "\t" && std::find(std::begin(Blanks), std::end(Blanks), group) != std::end(Blanks)) {
        separators.clear();
        std::copy_if(std::begin(Blanks), std::end(Blanks), std::back_inserter(separators),
            [](std::string_view blank) { return blank != "\t"; });
    }
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto found = std::find_if(separators.begin(), separators.end(),
            [&](std::string_view separator) { return text.substr(i, separator.size()) == separator; });
        if (found != separators.end()) {
            i += found->size();
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const DateLocale locales[] = {
        { DateOrder::MonthFirst, "/", ".", "" }, { DateOrder::MonthFirst, "/", ".", "," },
        { DateOrder::DayFirst, ".", ",", "." },
        { DateOrder::DayFirst, "/", ",", "\xE2\x80\xAF" }, // a narrow no-break space groups
        { DateOrder::DayFirst, "/", "\xD9\xAB", "\xD9\xAC" }, // Arabic point and separator
    };
    for (const DateLocale &locale : locales) {
        const auto n = TextToNumber(text, locale);
        if (!n)
            continue;
        if (std::isnan(*n))
            __builtin_trap();
        if (!locale.groupSeparator.empty()) {
            DateLocale ungrouped = locale;
            ungrouped.groupSeparator.clear();
            const auto plain = TextToNumber(withoutGroupSeparators(text, locale.groupSeparator), ungrouped);
            if (!plain || *plain != *n)
                __builtin_trap();
        }
        for (const CivilTime start : { MinCivilTime, civilTime(1999, 12, 12), civilTime(9999, 12, 31) }) {
            for (Interval unit : { Interval::Second, Interval::Minute, Interval::Hour, Interval::Day, Interval::Week,
                     Interval::Month, Interval::Year }) {
                const auto moved = rtcDateAdd(unit, *n, start);
                if (moved && !inSupportedRange(*moved))
                    __builtin_trap();
                if (moved)
                    (void)rtcDateDiff(unit, start, *moved);
            }
        }
    }
    return 0;
}
