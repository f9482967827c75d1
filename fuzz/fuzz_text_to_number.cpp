// Fuzzes the number reader with arbitrary text, then moves a date by whatever number it
// accepts, in every unit: nothing may overflow, and a moved date is in range or refused.

#include "platform/calendar.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (const DateLocale &locale :
        { DateLocale { DateOrder::MonthFirst, "/", "." }, DateLocale { DateOrder::DayFirst, ".", "," } }) {
        const auto n = TextToNumber(text, locale);
        if (!n)
            continue;
        if (std::isnan(*n))
            __builtin_trap();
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
