// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save killed between its two steps leaves this name beside the file it replaces; the
// next save removes it.
const char *const SavingSuffix = ".saving";

// As many links as the kernel itself follows before it gives up.
constexpr int MaxLinks = 40;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Each step of a save below gives 0, or the error of the call that failed, taken at once,
// so that no later call (a close, an unlink) can change the reason the user is shown.

int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // a regular file that takes nothing and gives no error
        done += n;
    }
    return 0;
}

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// Follows path while it is a symbolic link, to the name that is to hold the settings: a
// file, or no file yet (a dangling link names the file to be created). A relative target
// is relative to the link's own directory.
int followLinks(QByteArray &path)
{
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        if (links == MaxLinks)
            return ELOOP;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        if (n < 0)
            return errno;
        if (size_t(n) == sizeof target)
            return ENAMETOOLONG;
        const QByteArray to(target, n);
        path = to.startsWith('/') || !path.contains('/') ? to : directoryOf(path) + '/' + to;
    }
}

// Where the settings go, and what the file they replace was like.
struct Place
{
    QByteArray path; // never a link
    QByteArray directory;
    QByteArray saving; // the second name a replacement needs
    std::optional<struct stat> old; // the regular file now there, if any
};

// The new file takes the old one's owner and group where this process may give them
// (a user may give a group of their own, but no owner but themselves), and its
// permissions, so that a private file stays private.
int takeOldAttributes(int fd, const Place &place)
{
    if (!place.old)
        return 0; // a new file: the user's umask decides
    const struct stat &old = *place.old;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    // After the owner: changing the owner clears the set-user-ID and set-group-ID bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

int fill(int fd, const Place &place, const QByteArray &content)
{
    if (const int error = takeOldAttributes(fd, place))
        return error;
    if (const int error = writeAll(fd, content))
        return error;
    // fsync rather than fdatasync: the permissions and owner must survive a power cut too.
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Makes the new name itself survive a power cut; the rename alone only changes the
// directory in memory.
int flushDirectory(const QByteArray &directory)
{
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0; // a directory this user may not read cannot be flushed by them; the file is in place
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (error == EINVAL || error == EROFS)
        error = 0; // a file system that does not flush directories, or needs no flush
    ::close(fd);
    return error;
}

int renameSaving(const Place &place)
{
    if (::rename(place.saving.constData(), place.path.constData()) != 0) {
        const int error = errno;
        ::unlink(place.saving.constData());
        return error;
    }
    return flushDirectory(place.directory);
}

// Through the named temporary file: written under the second name, then renamed.
int replaceThroughNamedFile(const Place &place, const QByteArray &content)
{
    const int fd = ::open(place.saving.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = fill(fd, place, content);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(place.saving.constData());
        return error;
    }
    return renameSaving(place);
}

// The new content goes into a file without a name (O_TMPFILE), so a crash while it is
// written leaves nothing behind; it is given its name only once complete. A new file gets
// it directly; an existing one is replaced by a rename, which is atomic, so the file
// always holds either the old or the new settings. Linux cannot replace a name with an
// unnamed file in one step, hence the second name for the rename.
int replaceAtomically(const Place &place, const QByteArray &content)
{
    ::unlink(place.saving.constData());
    const int fd = ::open(place.directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return replaceThroughNamedFile(place, content); // a file system without unnamed files
        return errno;
    }
    if (const int error = fill(fd, place, content)) {
        ::close(fd);
        return error;
    }
    // Naming an unnamed file takes its /proc/self/fd entry (linkat with AT_EMPTY_PATH
    // needs a privilege). Without /proc, or where that link fails, the named file does
    // the same work.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    int error = 0;
    bool linkable = true;
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, place.path.constData(), AT_SYMLINK_FOLLOW) == 0)
        error = flushDirectory(place.directory);
    else if (errno != EEXIST)
        linkable = false;
    else if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, place.saving.constData(), AT_SYMLINK_FOLLOW) == 0)
        error = renameSaving(place);
    else if (errno == EEXIST)
        error = EEXIST; // another save is under way beside this one
    else
        linkable = false;
    ::close(fd);
    return linkable ? error : replaceThroughNamedFile(place, content);
}

// The errors of a directory that takes no new names, or of a name that cannot be
// replaced (a file mounted in place, a sticky directory and another user's file).
bool refusesNewNames(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

// The file itself, rewritten where it is: written over from its start, then cut to the
// new length, then flushed. A crash in between leaves the new lines first, which read as
// the new settings, and never an empty file.
int rewriteInPlace(const Place &place, const QByteArray &content)
{
    const int fd = ::open(place.path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st;
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(st.st_mode))
        error = EINVAL; // no longer the regular file it was a moment ago
    if (error == 0)
        error = writeAll(fd, content);
    if (error == 0 && ::ftruncate(fd, content.size()) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

int save(const QByteArray &content)
{
    const QByteArray name = QFile::encodeName(settingsFileName());
    Place place;
    place.path = name;
    if (const int error = followLinks(place.path))
        return error;
    if (place.path != name) {
        // A link is followed only where the system itself would follow it for an open:
        // another user's link in a sticky directory such as /tmp (fs.protected_symlinks)
        // must not make this save replace a file of theirs choosing.
        const int probe = ::open(name.constData(), O_PATH | O_CLOEXEC);
        if (probe < 0 && errno != ENOENT)
            return errno;
        if (probe >= 0)
            ::close(probe);
    }
    place.directory = directoryOf(place.path);
    place.saving = place.path + SavingSuffix;
    struct stat st;
    if (::lstat(place.path.constData(), &st) == 0 && S_ISREG(st.st_mode))
        place.old = st;

    const int error = replaceAtomically(place, content);
    if (error == 0 || !place.old || !refusesNewNames(error))
        return error;
    return rewriteInPlace(place, content);
}

// The settings a save could not write, and the file they were meant for: until a save
// succeeds, they are what that file would hold.
struct Unsaved
{
    QString file;
    Settings settings;
};
std::optional<Unsaved> unsaved;

QString folder; // empty: the working directory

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

void setSettingsFolder(const QString &path)
{
    folder = path;
}

QString settingsFolder()
{
    return folder;
}

QString settingsFileName()
{
    return folder.isEmpty() ? SettingsFileName : folder + QLatin1Char('/') + SettingsFileName;
}

QString settingsFilePath()
{
    return QFileInfo(settingsFileName()).absoluteFilePath();
}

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

// A folder set for the settings that does not exist yet is made when a save needs it, with
// any folder above it that is missing, private to the user (0700), as the XDG base
// directory specification asks for the folders it names.
static int makeSettingsFolder()
{
    if (folder.isEmpty())
        return 0;
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    struct stat st;
    if (::stat(path.constData(), &st) == 0)
        return 0; // there already (a file of that name fails the save with its own reason)
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            return 0;
    }
}

SaveResult SaveSettings(const Settings &settings)
{
    int error = makeSettingsFolder();
    if (error == 0)
        error = save(settingsFileContent(settings));
    if (error) {
        unsaved = Unsaved { settingsFilePath(), settings };
        return SaveResult::failure(systemReason(error));
    }
    unsaved.reset();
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
    if (unsaved && unsaved->file == settingsFilePath())
        return unsaved->settings;
    QFile file(settingsFileName());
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
