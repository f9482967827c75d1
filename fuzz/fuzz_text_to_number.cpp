// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Fuzzes the number reader with arbitrary text, under locales that group digits and one
// that does not, then moves a date by whatever number it accepts, in every unit: nothing
// may overflow, and a moved date is in range or refused. A text read with its digits
// grouped names the same number as the text without its group separators (every kind of
// space, where the locale groups with one, and every apostrophe where it groups with an
// apostrophe), read with no grouping at all; and direction marks change nothing, wherever
// they stand.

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

// text with every occurrence of the given pieces taken out, from left to right.
std::string without(std::string_view text, const std::vector<std::string_view> &pieces)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto found = std::find_if(pieces.begin(), pieces.end(),
            [&](std::string_view piece) { return text.substr(i, piece.size()) == piece; });
        if (found != pieces.end()) {
            i += found->size();
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

// Where a locale groups digits with a space of some kind, every blank but the tab
// groups them, and where it groups with an apostrophe, every apostrophe, as the reader
// documents.
std::string withoutGroupSeparators(std::string_view text, const std::string &group)
{
    std::vector<std::string_view> separators { group };
    const auto in
        = [&group](const auto &list) { return std::find(std::begin(list), std::end(list), group) != std::end(list); };
    if (group != "\t" && in(Blanks)) {
        separators.clear();
        std::copy_if(std::begin(Blanks), std::end(Blanks), std::back_inserter(separators),
            [](std::string_view blank) { return blank != "\t"; });
    } else if (in(Apostrophes)) {
        separators.assign(std::begin(Apostrophes), std::end(Apostrophes));
    }
    return without(text, separators);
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
        { DateOrder::DayFirst, ".", ".", "\xE2\x80\x99" }, // Swiss German: an apostrophe groups
        { DateOrder::DayFirst, "/", ".", ",", 3, 2 }, // Indian English: 1,00,000
    };
    const std::vector<std::string_view> marks(std::begin(DirectionMarks), std::end(DirectionMarks));
    const std::string unmarked = without(text, marks);
    // Taking a mark out of bytes that are no UTF-8 can join the bytes around it into
    // another mark: such a text has no one reading without its marks.
    const bool wellMarked = without(unmarked, marks) == unmarked;
    for (const DateLocale &locale : locales) {
        const auto n = TextToNumber(text, locale);
        if (wellMarked && n != TextToNumber(unmarked, locale))
            __builtin_trap();
        if (!n)
            continue;
        if (std::isnan(*n))
            __builtin_trap();
        // Read as the reader reads it, with its marks taken out first: a mark may stand
        // between the bytes of a separator.
        if (wellMarked && !locale.groupSeparator.empty()) {
            DateLocale ungrouped = locale;
            ungrouped.groupSeparator.clear();
            const auto plain = TextToNumber(withoutGroupSeparators(unmarked, locale.groupSeparator), ungrouped);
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
