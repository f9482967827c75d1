// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Fuzzes the settings reader with arbitrary file contents: it must always give usable
// settings, whatever a person or a program left in config.ini; and the rule for what is
// Kalvori's own file agrees with the reading.

#include "settings/format.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char *>(data), qsizetype(size));
    const DateLocale locales[] = { { DateOrder::MonthFirst, "/", ".", "," }, { DateOrder::DayFirst, ".", ",", "." } };
    for (const DateLocale &locale : locales) {
        const Settings s = readSettings(content, locale);
        if (s.ShutState < 0 || s.ShutState > 2)
            __builtin_trap();
        // What is written back reads back the same.
        const QByteArray written = settingsFileContent(s);
        const Settings back = readSettings(written, locale);
        if (back.ShutState != s.ShutState || back.MonthFirst != s.MonthFirst)
            __builtin_trap();
        // A save may always replace what Kalvori wrote itself, and what a save rewriting
        // it where it is leaves until it is cut to length.
        if (!isSettingsFile(written) || !isSettingsFile(paddedSettingsContent(written, MaxSettingsFileSize)))
            __builtin_trap();
        // The start of a file is all the reading needs.
        const Settings fromStart = readSettings(content.first(std::min(content.size(), SettingsReadLength)), locale);
        if (fromStart.ShutState != s.ShutState || fromStart.MonthFirst != s.MonthFirst)
            __builtin_trap();
    }
    // A file Kalvori takes as its own and that is not blank holds both values: the reading
    // takes them from it, so the locale's default plays no part.
    if (isSettingsFile(content) && !content.trimmed().isEmpty()) {
        const Settings a = readSettings(content, locales[0]), b = readSettings(content, locales[1]);
        if (a.ShutState != b.ShutState || a.MonthFirst != b.MonthFirst)
            __builtin_trap();
    }
    return 0;
}
