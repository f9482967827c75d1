// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The calendar functions, one benchmark each (rtcDateDiff and rtcDateAdd per unit).

#include "platform/calendar.h"

#include <benchmark/benchmark.h>

namespace {

// Times date arithmetic, formatting and parsing on fixed inputs. Each loop passes its inputs and
// its result through DoNotOptimize, so that the compiler can neither compute the answer once ahead
// of time nor drop the call. The benchmarks that run per unit take their argument as an index into
// both Units and Codes, which must therefore keep the same order.
const Interval Units[] = { Interval::Second, Interval::Minute, Interval::Hour, Interval::Day, Interval::Week,
    Interval::Month, Interval::Year };
const char *const Codes[] = { "s", "n", "h", "d", "ww", "m", "yyyy" };
const DateLocale Locale { DateOrder::MonthFirst, "/", ".", "," };

void dateDiff(benchmark::State &state)
{
    const Interval unit = Units[state.range(0)];
    // The dates are 20 days apart but lie in different months and years.
    CivilTime a = civilTime(1999, 12, 12, 10, 30, 15), b = civilTime(2000, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(rtcDateDiff(unit, a, b));
    }
    // Set after the loop, so it is not timed; argument 4 runs Interval::Week and is labelled "ww".
    state.SetLabel(Codes[state.range(0)]);
}
// Both ends are included: seven runs, 0 to 6, one for each entry of Units. A larger bound would
// read past the arrays.
BENCHMARK(dateDiff)->DenseRange(0, 6);

void dateAdd(benchmark::State &state)
{
    const Interval unit = Units[state.range(0)];
    CivilTime date = civilTime(1999, 12, 12);
    // Not a whole number, so the timing covers a count with a fraction.
    double count = 100.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(rtcDateAdd(unit, count, date));
    }
    state.SetLabel(Codes[state.range(0)]);
}
BENCHMARK(dateAdd)->DenseRange(0, 6);

void dayOfWeek(benchmark::State &state)
{
    CivilTime date = civilTime(1999, 12, 12);
    for (auto _ : state) {
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(rtcGetDayOfWeek(date));
    }
}
BENCHMARK(dayOfWeek);

void formatDate(benchmark::State &state)
{
    CivilTime date = civilTime(1999, 12, 12);
    for (auto _ : state) {
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(rtcVarFromFormatVar(date, "dd/mm/yyyy", Locale));
    }
}
BENCHMARK(formatDate);

void textToDate(benchmark::State &state)
{
    // Day and month are equal, so either order reads the same date.
    std::string text = "12/12/1999";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(TextToDate(text, DateOrder::MonthFirst, Locale));
    }
}
BENCHMARK(textToDate);

void textToNumber(benchmark::State &state)
{
    std::string text = "-100.25";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(TextToNumber(text, Locale));
    }
}
BENCHMARK(textToNumber);

} // namespace

// Defines main, so it stands outside the unnamed namespace; it runs what the BENCHMARK lines
// registered during static initialization.
BENCHMARK_MAIN();
