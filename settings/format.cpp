// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "format.h"

#include <algorithm>
#include <optional>

namespace {

// Long enough for any line a person could mean; a longer one is not a settings line.
constexpr qsizetype MaxLineLength = MaxSettingsLineLength + 1;

// The next line of content from at, with its ending, or nothing when there is none or it
// is overlong (no line ending within MaxLineLength + 2 bytes, and more to come).
std::optional<QByteArray> readShortLine(QByteArrayView content, qsizetype &at)
{
    if (at >= content.size())
        return std::nullopt;
    const qsizetype limit = std::min(content.size(), at + MaxLineLength + 2);
    qsizetype end = at;
    while (end < limit && content[end] != '\n')
        ++end;
    if (end < limit)
        ++end; // the line feed
    const QByteArray line = content.sliced(at, end - at).toByteArray();
    at = end;
    if (!line.endsWith('\n') && at < content.size())
        return std::nullopt;
    return line;
}

// Read by its value, as a number is read, so that "01" is 1. Only plain digits count: a
// sign or a fraction is nothing this program writes, and a guess at what it meant (is
// "1.5" 1 or 2?) could tick a box the user never ticked.
std::optional<short> parseShutState(const QByteArray &line)
{
    const QByteArray v = line.trimmed();
    if (v.isEmpty() || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qsizetype first = 0;
    while (first < v.size() - 1 && v.at(first) == '0')
        ++first;
    const QByteArray digits = v.mid(first);
    if (digits == "0" || digits == "1" || digits == "2")
        return short(digits.at(0) - '0');
    return std::nullopt;
}

std::optional<bool> parseMonthFirst(const QByteArray &line)
{
    QByteArray v = line.trimmed().toUpper();
    if (v.size() >= 2 && v.startsWith('#') && v.endsWith('#'))
        v = v.mid(1, v.size() - 2);
    if (v == "TRUE")
        return true;
    if (v == "FALSE")
        return false;
    return std::nullopt;
}

// Whether a line, without its ending, is no longer than a settings file's lines are.
bool fits(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line.size() <= MaxSettingsLineLength;
}

} // namespace

QByteArray settingsFileContent(const Settings &settings)
{
    QByteArray content = QByteArray::number(settings.ShutState);
    content += "\r\n";
    content += settings.MonthFirst ? "#TRUE#" : "#FALSE#";
    content += "\r\n";
    return content;
}

Settings readSettings(QByteArrayView start, const DateLocale &locale)
{
    Settings s;
    const bool localeMonthFirst = locale.order == DateOrder::MonthFirst;
    s.MonthFirst = localeMonthFirst;
    qsizetype at = 0;
    const auto first = readShortLine(start, at);
    if (!first)
        return s;
    s.ShutState = parseShutState(*first).value_or(0);
    if (const auto second = readShortLine(start, at))
        s.MonthFirst = parseMonthFirst(*second).value_or(localeMonthFirst);
    return s;
}

bool isSettingsFile(QByteArrayView content)
{
    if (content.size() > MaxSettingsFileSize)
        return false;
    if (content.trimmed().isEmpty())
        return true; // empty, or blank lines only
    qsizetype at = 0;
    const auto first = readShortLine(content, at);
    if (!first || !fits(*first) || !parseShutState(*first))
        return false;
    const auto second = readShortLine(content, at);
    if (!second || !fits(*second) || !parseMonthFirst(*second))
        return false;
    return content.sliced(at).trimmed().isEmpty(); // nothing after but blank lines
}

QByteArray paddedSettingsContent(QByteArrayView content, qsizetype oldSize)
{
    QByteArray bytes = content.toByteArray();
    if (oldSize > bytes.size())
        bytes.append(oldSize - bytes.size(), '\n');
    return bytes;
}
