// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Fuzzes the date reader with arbitrary text, in both orders and with three locales. A
// date it accepts must lie in the supported range and read back as itself once written,
// and direction marks change nothing, wherever they stand.

#include "platform/calendar.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

std::string withoutDirectionMarks(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto mark = std::find_if(std::begin(DirectionMarks), std::end(DirectionMarks),
            [&](std::string_view m) { return text.substr(i, m.size()) == m; });
        if (mark != std::end(DirectionMarks)) {
            i += mark->size();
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
    const std::string unmarked = withoutDirectionMarks(text);
    // Taking a mark out of bytes that are no UTF-8 can join the bytes around it into
    // another mark: such a text has no one reading without its marks.
    const bool wellMarked = withoutDirectionMarks(unmarked) == unmarked;
    const DateLocale locales[] = { { DateOrder::MonthFirst, "/", ".", "," }, { DateOrder::DayFirst, ".", ",", "." },
        { DateOrder::DayFirst, "\xC2\xB7", "\xD9\xAB", "\xD9\xAC" } };
    for (const DateLocale &locale : locales) {
        for (DateOrder order : { DateOrder::MonthFirst, DateOrder::DayFirst }) {
            const auto date = TextToDate(text, order, locale);
            if (wellMarked && date != TextToDate(unmarked, order, locale))
                __builtin_trap();
            if (!date)
                continue;
            if (!inSupportedRange(*date))
                __builtin_trap();
            const char *pattern = order == DateOrder::MonthFirst ? "mm/dd/yyyy" : "dd/mm/yyyy";
            const auto day = CivilTime { std::chrono::floor<std::chrono::days>(*date) };
            const auto back = TextToDate(rtcVarFromFormatVar(day, pattern, locale), order, locale);
            if (!back || *back != day)
                __builtin_trap();
        }
    }
    return 0;
}
