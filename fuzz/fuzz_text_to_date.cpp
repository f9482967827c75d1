// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Fuzzes the date reader with arbitrary text, in both orders and with two locales. A
// date it accepts must lie in the supported range and read back as itself once written.

#include "platform/calendar.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const DateLocale locales[] = { { DateOrder::MonthFirst, "/", ".", "," }, { DateOrder::DayFirst, ".", ",", "." },
        { DateOrder::DayFirst, "\xC2\xB7", "\xD9\xAB", "\xD9\xAC" } };
    for (const DateLocale &locale : locales) {
        for (DateOrder order : { DateOrder::MonthFirst, DateOrder::DayFirst }) {
            const auto date = TextToDate(text, order, locale);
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
