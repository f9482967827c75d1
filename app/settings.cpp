#include "settings.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The name a new file has between being written and replacing config.ini: two system
// calls long. A save killed in between leaves it behind; the next save removes it.
const char *const SavingName = "config.ini.saving";

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Long enough for any line a person could mean; a longer one is not a settings line.
constexpr qint64 MaxLineLength = 256;

// The next line without its ending, or empty when there is none or it is overlong.
std::optional<QByteArray> readShortLine(QIODevice &file)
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

Settings parseSettings(
    const QByteArray &firstLine, const std::optional<QByteArray> &secondLine, const DateLocale &locale)
{
    Settings s;
    s.ShutState = parseShutState(firstLine).value_or(0);
    const bool localeMonthFirst = locale.order == DateOrder::MonthFirst;
    s.MonthFirst = secondLine ? parseMonthFirst(*secondLine).value_or(localeMonthFirst) : localeMonthFirst;
    return s;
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

QString DateStyle::write(CivilTime date, const DateLocale &locale) const
{
    return QString::fromStdString(rtcVarFromFormatVar(date, Pattern.toStdString(), locale));
}

QByteArray settingsFileContent(const Settings &settings)
{
    QByteArray content = QByteArray::number(settings.ShutState);
    content += "\r\n";
    content += settings.MonthFirst ? "#TRUE#" : "#FALSE#";
    content += "\r\n";
    return content;
}

SaveResult SaveSettings(const Settings &settings)
{
    // The new content goes into a file without a name (O_TMPFILE), so a crash while it
    // is written leaves nothing behind; it is given its name only once complete. A new
    // config.ini gets it directly; an existing one is replaced by a rename, which is
    // atomic, so the file always holds either the old or the new settings.
    const QByteArray name = QFile::encodeName(SettingsFileName);
    ::unlink(SavingName);
    bool named = false;
    int fd = ::open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: write under the temporary name instead.
        fd = ::open(SavingName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        named = true;
    }
    if (fd < 0)
        return SaveResult::failure(systemReason(errno));

    const auto fail = [&](int error) {
        ::close(fd);
        if (named)
            ::unlink(SavingName);
        return SaveResult::failure(systemReason(error));
    };
    if (!writeAll(fd, settingsFileContent(settings)) || ::fdatasync(fd) != 0)
        return fail(errno ? errno : EIO);
    if (!named) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            ::close(fd);
            return SaveResult::success();
        }
        if (errno != EEXIST || ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, SavingName, AT_SYMLINK_FOLLOW) != 0)
            return fail(errno);
        named = true;
    }
    if (::rename(SavingName, name.constData()) != 0)
        return fail(errno);
    ::close(fd);
    return SaveResult::success();
}

Settings readSettings(QIODevice &file, const DateLocale &locale)
{
    const auto first = readShortLine(file);
    if (!first)
        return parseSettings({}, std::nullopt, locale);
    return parseSettings(*first, readShortLine(file), locale);
}

Settings LoadSettings(const DateLocale &locale)
{
    QFile file(SettingsFileName);
    // Only a regular file: opening a pipe or a device could block or never end.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return parseSettings({}, std::nullopt, locale);
    return readSettings(file, locale);
}

DateStyle ResolveDateStyle(bool monthFirst, bool comparand)
{
    if (monthFirst == comparand)
        return { QStringLiteral("mm/dd/yyyy"), QStringLiteral("American Style ") };
    return { QStringLiteral("dd/mm/yyyy"), QStringLiteral("European Style ") };
}
