// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Fuzzes the settings reader with arbitrary file contents: it must always give usable
// settings, whatever a person or a program left in config.ini; and the rule for what is
// Kalvori's own file agrees with the reading.

#include "settings/settings.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file(&content);
    file.open(QIODevice::ReadOnly);
    for (const DateLocale &locale :
        { DateLocale { DateOrder::MonthFirst, "/", ".", "," }, DateLocale { DateOrder::DayFirst, ".", ",", "." } }) {
        file.seek(0);
        const Settings s = readSettings(file, locale);
        if (s.ShutState < 0 || s.ShutState > 2)
            __builtin_trap();
        // What is written back reads back the same.
        QByteArray written = settingsFileContent(s);
        QBuffer again(&written);
        again.open(QIODevice::ReadOnly);
        const Settings back = readSettings(again, locale);
        if (back.ShutState != s.ShutState || back.MonthFirst != s.MonthFirst)
            __builtin_trap();
        // A save may always replace what Kalvori wrote itself.
        if (!isSettingsFile(written))
            __builtin_trap();
    }
    // A file Kalvori takes as its own and that is not blank holds both values: the reading
    // takes them from it, so the locale's default plays no part.
    if (isSettingsFile(content) && !content.trimmed().isEmpty()) {
        Settings read[2];
        int i = 0;
        for (const DateLocale &locale : { DateLocale { DateOrder::MonthFirst, "/", ".", "," },
                 DateLocale { DateOrder::DayFirst, ".", ",", "." } }) {
            file.seek(0);
            read[i++] = readSettings(file, locale);
        }
        if (read[0].ShutState != read[1].ShutState || read[0].MonthFirst != read[1].MonthFirst)
            __builtin_trap();
    }
    return 0;
}
