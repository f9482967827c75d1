#include "settings.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Long enough for any line a person could mean; a longer one is not a settings line.
constexpr qint64 MaxLineLength = 256;

// The next line without its ending, or empty when there is none or it is overlong.
std::optional<QByteArray> readShortLine(QFile &file)
{
    QByteArray line = file.readLine(MaxLineLength + 2);
    if (line.isEmpty() && file.atEnd())
        return std::nullopt;
    if (!line.endsWith('\n') && !file.atEnd())
        return std::nullopt;
    return line;
}

std::optional<short> parseShutState(const QByteArray &line)
{
    const QByteArray v = line.trimmed();
    if (v == "0" || v == "1" || v == "2")
        return short(v.at(0) - '0');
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

} // namespace

DateOrder DateStyle::order() const
{
    return Pattern.startsWith(QLatin1String("mm")) ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

QString DateStyle::writtenForm(const DateLocale &locale) const
{
    QString form = Pattern;
    return form.replace(QLatin1Char('/'), QString::fromStdString(locale.dateSeparator));
}

QByteArray settingsFileContent(const Settings &settings)
{
    QByteArray content = QByteArray::number(settings.ShutState);
    content += "\r\n";
    content += settings.MonthFirst ? "#TRUE#" : "#FALSE#";
    content += "\r\n";
    return content;
}

std::optional<QString> SaveSettings(const Settings &settings)
{
    QSaveFile file(SettingsFileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray content = settingsFileContent(settings);
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

Settings parseSettings(const QByteArray &firstLine, const std::optional<QByteArray> &secondLine,
                       const DateLocale &locale)
{
    Settings s;
    s.ShutState = parseShutState(firstLine).value_or(0);
    const bool localeMonthFirst = locale.order == DateOrder::MonthFirst;
    s.MonthFirst = secondLine ? parseMonthFirst(*secondLine).value_or(localeMonthFirst) : localeMonthFirst;
    return s;
}

Settings LoadSettings(const DateLocale &locale)
{
    QFile file(SettingsFileName);
    if (!file.open(QIODevice::ReadOnly))
        return parseSettings({}, std::nullopt, locale);
    const auto first = readShortLine(file);
    if (!first)
        return parseSettings({}, std::nullopt, locale);
    return parseSettings(*first, readShortLine(file), locale);
}

DateStyle ResolveDateStyle(bool monthFirst, bool comparand)
{
    if (monthFirst == comparand)
        return { QStringLiteral("mm/dd/yyyy"), QStringLiteral("American Style ") };
    return { QStringLiteral("dd/mm/yyyy"), QStringLiteral("European Style ") };
}
