// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// As many links as the kernel itself follows before it gives up.
constexpr int MaxLinks = 40;

// How often a save looks again when what it found changed under it (another program, or
// another Kalvori saving at the same moment) before it gives up.
constexpr int MaxAttempts = 16;

// The temporary name a save uses beside the file it replaces: the file's own name, this,
// and six random letters or digits, so that saves running at once never share one.
const char *const TemporaryInfix = ".saving-";
constexpr int TemporaryRandomLength = 6;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A descriptor closed when it goes out of scope. A descriptor whose close can report a
// lost write is closed by hand.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) { }
    Descriptor(Descriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes it now: 0, or the error of the close.
    int close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_ = -1;
};

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray procPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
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

QByteArray baseNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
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

// What a node that is not a regular file is, as the warning names it.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("not a regular file");
}

// Opens again, with flags, the very file that fd (any descriptor of it, even an O_PATH
// one, which opens nothing) stands for and whose status expected was read earlier, and
// reads its status now into opened. Through /proc it is that very file; without /proc (or
// where this process may not look there) the name is opened, without following a link and
// without waiting, and must still be the same file: EAGAIN when it has changed in
// between, so that the caller looks again.
int reopen(int fd, int dirFd, const QByteArray &name, const struct stat &expected, int flags, Descriptor &file,
    struct stat &opened)
{
    file.reset(::open(procPath(fd).constData(), flags | O_NOCTTY | O_CLOEXEC));
    if (!file)
        file.reset(::openat(dirFd, name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file)
        return errno == ELOOP || errno == ENXIO ? EAGAIN : errno;
    if (::fstat(file.get(), &opened) != 0)
        return errno;
    return sameFile(opened, expected) ? 0 : EAGAIN;
}

// The start of the file, or nothing when it is longer than any settings file.
std::optional<QByteArray> readSmallFile(int fd)
{
    QByteArray content(MaxSettingsFileSize + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::pread(fd, content.data() + done, size_t(content.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    if (done > MaxSettingsFileSize)
        return std::nullopt;
    content.truncate(done);
    return content;
}

// What a save found at a name, and what it may do there.
struct Found
{
    enum What {
        Nothing, // no file: one may be created
        OwnFile, // Kalvori's own settings file, which it may replace
        Refused, // a node or file that is not Kalvori's to replace
        Failed, // it could not be looked at
    };
    What what = Failed;
    int error = 0; // Failed: why; EAGAIN when it changed while being looked at
    QString refusal; // Refused: what is there, as "is a named pipe, not a settings file"
    QString remedy; // Refused: how the user lets Kalvori keep the settings, if there is a way
    Descriptor file; // OwnFile: open for reading, with a shared lock
    struct stat st
    { }; // OwnFile: the file
};

Found failed(int error)
{
    Found f;
    f.error = error;
    return f;
}

Found refused(QString why, QString remedy = {})
{
    Found f;
    f.what = Found::Refused;
    f.refusal = std::move(why);
    f.remedy = std::move(remedy);
    return f;
}

// Looks at what name in dirFd holds now. Only the descriptors opened here are judged,
// never what the name held a moment earlier; a pipe or a device is never opened.
Found examine(int dirFd, const QByteArray &name)
{
    Descriptor node(::openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!node) {
        if (errno == ENOENT) {
            Found f;
            f.what = Found::Nothing;
            return f;
        }
        return failed(errno);
    }
    Found f;
    if (::fstat(node.get(), &f.st) != 0)
        return failed(errno);
    if (S_ISLNK(f.st.st_mode))
        return failed(EAGAIN); // a link appeared since the links were followed
    if (!S_ISREG(f.st.st_mode))
        return refused(QStringLiteral("is %1, not a settings file").arg(kindOf(f.st.st_mode)));
    struct stat opened;
    if (const int error = reopen(node.get(), dirFd, name, f.st, O_RDONLY, f.file, opened))
        return failed(error);
    const std::optional<QByteArray> content = readSmallFile(f.file.get());
    if (!content || !isSettingsFile(*content))
        return refused(QStringLiteral("looks like another program's file"),
            QStringLiteral("To let Kalvori keep your choices, move that file away."));
    // No write permission is the user's lock. Root may write any file, so for root only
    // a file with no write bit at all is locked; that holds for everyone else too.
    const auto locked = [] {
        return refused(QStringLiteral("has no write permission, which Kalvori takes as a lock"),
            QStringLiteral("To let Kalvori keep your choices, make the file writable."));
    };
    if ((f.st.st_mode & 0222) == 0)
        return locked();
    if (::faccessat(dirFd, name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == EACCES || errno == EPERM)
            return locked();
        return failed(errno);
    }
    struct stat now;
    if (::fstatat(dirFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, f.st))
        return failed(EAGAIN); // the name was given to another file while it was checked
    (void)::flock(f.file.get(), LOCK_SH);
    f.what = Found::OwnFile;
    return f;
}

// The new file takes the old one's owner and group where this process may give them
// (a user may give a group of their own, but no owner but themselves), and its
// permissions, so that a private file stays private.
int takeOldAttributes(int fd, const struct stat *old)
{
    if (!old)
        return 0; // a new file: the user's umask decides
    if (::fchown(fd, old->st_uid, old->st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old->st_gid);
    // After the owner: changing the owner clears the set-user-ID and set-group-ID bits.
    return ::fchmod(fd, old->st_mode & 07777) == 0 ? 0 : errno;
}

int fill(int fd, const struct stat *old, const QByteArray &content)
{
    if (const int error = takeOldAttributes(fd, old))
        return error;
    if (const int error = writeAll(fd, content))
        return error;
    // fsync rather than fdatasync: the permissions and owner must survive a power cut too.
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Makes a change of names survive a power cut; the rename alone only changes the
// directory in memory.
int flushDirectory(int dirFd)
{
    int error = ::fsync(dirFd) == 0 ? 0 : errno;
    if (error == EINVAL || error == EROFS || error == EBADF)
        error = 0; // a file system that does not flush directories, or needs no flush
    return error;
}

QByteArray temporaryName(const QByteArray &base)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[TemporaryRandomLength];
    if (::getrandom(random, sizeof random, 0) != qsizetype(sizeof random)) {
        // No random source: the process and the clock still make the name this save's own.
        for (unsigned char &r : random)
            r = (unsigned char)(::getpid() * 31 + ::clock() + (&r - random) * 7);
    }
    QByteArray name = base + TemporaryInfix;
    for (unsigned char r : random)
        name += letters[r % (sizeof letters - 1)];
    return name;
}

bool isTemporaryName(const QByteArray &name, const QByteArray &base)
{
    const QByteArray prefix = base + TemporaryInfix;
    if (name.size() != prefix.size() + TemporaryRandomLength || !name.startsWith(prefix))
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(),
        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// A save killed between its steps can leave its temporary name behind: the new file, or
// the old one it had just swapped out. Only a save that holds the folder alone (see
// enterFolder) looks for them, so none of them belongs to a save under way; each save
// also holds a shared lock on its new file from before the file has a name. A temporary
// is removed only if a save could replace it (examine), and no other save has it open.
void removeStaleTemporaries(int dirFd, const QByteArray &base)
{
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryName(name, base))
            continue;
        const Found found = examine(dirFd, name);
        if (found.what != Found::OwnFile)
            continue;
        // examine holds a shared lock; only where no other save holds one does it become
        // this save's alone.
        if (::flock(found.file.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a save under way
        ::unlinkat(dirFd, name.constData(), 0);
    }
    ::closedir(dir);
}

// Saves in one folder, in this process or others, share it: each holds a shared lock on
// the folder (the lock goes with dirFd) while it runs. One that finds the folder free
// takes it alone for a moment to remove what killed saves left, before it makes any name
// of its own. Where the folder cannot be locked (this user may not read it, or its file
// system has no such locks), nothing is removed.
void enterFolder(int dirFd, const QByteArray &base)
{
    if (::flock(dirFd, LOCK_EX | LOCK_NB) == 0)
        removeStaleTemporaries(dirFd, base);
    else if (errno != EWOULDBLOCK)
        return;
    // Another save removing what was left takes a moment; a folder locked by anything
    // else for longer is saved in all the same.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (::flock(dirFd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return;
        ::usleep(1000);
    }
}

// A complete new file under a temporary name of this save's own, in dirFd.
struct Temporary
{
    int dirFd = -1;
    QByteArray name;
    Descriptor file; // holds the shared lock until the save is over

    ~Temporary()
    {
        if (!name.isEmpty())
            ::unlinkat(dirFd, name.constData(), 0);
    }
    // The name now holds a file this save no longer answers for.
    void forget() { name.clear(); }
};

// Through a named file: created under a name no other file has, locked, then written.
int makeNamedTemporary(
    int dirFd, const QByteArray &base, const struct stat *old, const QByteArray &content, Temporary &temporary)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const QByteArray name = temporaryName(base);
        Descriptor fd(::openat(dirFd, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd && errno == EEXIST)
            continue;
        if (!fd)
            return errno;
        temporary.dirFd = dirFd;
        temporary.name = name;
        (void)::flock(fd.get(), LOCK_SH);
        // An empty file is a settings file, so a save cleaning up may have taken this one
        // away before the lock was held.
        struct stat mine, named;
        if (::fstat(fd.get(), &mine) != 0 || ::fstatat(dirFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0
            || !sameFile(mine, named)) {
            temporary.forget();
            continue;
        }
        if (const int error = fill(fd.get(), old, content))
            return error;
        temporary.file = std::move(fd);
        return 0;
    }
    return EEXIST;
}

// The new content goes into a file without a name (O_TMPFILE), so a crash while it is
// written leaves nothing behind; it is given a name only once complete. Naming it takes
// its /proc/self/fd entry (linkat with AT_EMPTY_PATH needs a privilege). Where the file
// system has no unnamed files, or there is no /proc, a named file does the same work.
// target, when given, is the name the unnamed file takes directly (a new file): EEXIST
// when a name appeared there meanwhile.
int makeFile(int dirFd, const QByteArray &base, const struct stat *old, const QByteArray &content,
    const QByteArray *target, Temporary &temporary)
{
    Descriptor fd(::openat(dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (!fd && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
    if (fd) {
        (void)::flock(fd.get(), LOCK_SH);
        if (const int error = fill(fd.get(), old, content))
            return error;
        const QByteArray self = procPath(fd.get());
        if (target) {
            if (::linkat(AT_FDCWD, self.constData(), dirFd, target->constData(), AT_SYMLINK_FOLLOW) == 0)
                return 0;
            if (errno == EEXIST)
                return EEXIST;
        } else {
            for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
                const QByteArray name = temporaryName(base);
                if (::linkat(AT_FDCWD, self.constData(), dirFd, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                    temporary.dirFd = dirFd;
                    temporary.name = name;
                    temporary.file = std::move(fd);
                    return 0;
                }
                if (errno != EEXIST)
                    break;
            }
        }
        // Not linkable here: the named file below.
    }
    if (const int error = makeNamedTemporary(dirFd, base, old, content, temporary))
        return error;
    if (!target)
        return 0;
    // A new file takes its name by a second link, which never replaces a name.
    if (::linkat(dirFd, temporary.name.constData(), dirFd, target->constData(), 0) == 0)
        return 0; // the temporary name goes with temporary
    if (errno == EEXIST)
        return EEXIST;
    // A file system without hard links: renamed, if the name is still free.
    struct stat st;
    if (::fstatat(dirFd, target->constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (::renameat(dirFd, temporary.name.constData(), dirFd, target->constData()) != 0)
        return errno;
    temporary.forget();
    return 0;
}

// The errors of a directory that takes no new names, or of a name that cannot be
// replaced (a file mounted in place, a sticky directory and another user's file).
bool refusesNewNames(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

// The file itself, rewritten where it is: written over from its start, then cut to the
// new length, then flushed. A crash in between leaves the new lines first, which read as
// the new settings, and never an empty file; what is left of a longer old file after them
// is written over with line endings, so that the file is still Kalvori's own. It is the
// very file found: opened through its descriptor, or by its name and then compared.
int rewriteInPlace(int dirFd, const QByteArray &name, const Found &found, const QByteArray &content)
{
    Descriptor fd;
    struct stat st;
    if (const int error = reopen(found.file.get(), dirFd, name, found.st, O_WRONLY, fd, st))
        return error; // EAGAIN: no longer the file that was checked
    QByteArray bytes = content;
    const qint64 oldSize = std::min<qint64>(st.st_size, MaxSettingsFileSize);
    if (oldSize > bytes.size())
        bytes.append(qsizetype(oldSize - bytes.size()), '\n');
    int error = writeAll(fd.get(), bytes);
    if (error == 0 && ::ftruncate(fd.get(), content.size()) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (const int closing = fd.close(); error == 0)
        error = closing;
    return error;
}

// What one attempt at a save came to: 0, an error (EAGAIN: look again), or a refusal.
struct Outcome
{
    int error = 0;
    QString refusal;
    QString remedy;
};

// Replaces Kalvori's own file found at name with the new content. The two swap names in
// one step (RENAME_EXCHANGE), so config.ini always holds the old settings or the new ones,
// and the file that leaves is judged again once it has left: only when it is Kalvori's is
// it dropped; anything else (it changed since it was checked) is put back as it was.
Outcome replace(int dirFd, const QByteArray &name, const Found &found, const QByteArray &content)
{
    Temporary temporary;
    if (const int error = makeFile(dirFd, name, &found.st, content, nullptr, temporary)) {
        if (refusesNewNames(error))
            return { rewriteInPlace(dirFd, name, found, content), {}, {} };
        return { error, {}, {} };
    }
    if (::renameat2(dirFd, temporary.name.constData(), dirFd, name.constData(), RENAME_EXCHANGE) == 0) {
        const Found left = examine(dirFd, temporary.name);
        if (left.what == Found::OwnFile || left.what == Found::Nothing) {
            // The temporary name holds the old file now, and goes with temporary.
            return { flushDirectory(dirFd), {}, {} };
        }
        // Not the file that was checked, nor one Kalvori may drop: it goes back.
        if (::renameat2(dirFd, temporary.name.constData(), dirFd, name.constData(), RENAME_EXCHANGE) != 0) {
            temporary.forget(); // it holds that other file: it stays, under this name
            return { errno, {}, {} };
        }
        return left.what == Found::Refused ? Outcome { 0, left.refusal, left.remedy } : Outcome { EAGAIN, {}, {} };
    }
    const int error = errno;
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
        // A file system that cannot swap two names: a rename, if the name still holds the
        // file that was checked.
        struct stat now;
        if (::fstatat(dirFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, found.st))
            return { EAGAIN, {}, {} };
        if (::renameat(dirFd, temporary.name.constData(), dirFd, name.constData()) != 0)
            return { errno, {}, {} };
        temporary.forget();
        return { flushDirectory(dirFd), {}, {} };
    }
    if (refusesNewNames(error))
        return { rewriteInPlace(dirFd, name, found, content), {}, {} };
    return { error, {}, {} };
}

// The working directory's absolute path. A removed directory has none any more; the
// system still tells the one it had.
QString workingFolder()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer))
        return QFile::decodeName(buffer);
    const ssize_t n = ::readlink("/proc/self/cwd", buffer, sizeof buffer);
    if (n <= 0 || size_t(n) == sizeof buffer)
        return QStringLiteral(".");
    QByteArray path(buffer, n);
    const QByteArray deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFile::decodeName(path);
}

QString absolutePath(const QByteArray &path)
{
    const QString name = QFile::decodeName(path);
    return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : workingFolder() + QLatin1Char('/') + name);
}

// The directory that is to hold the file: open to read, so that it can be flushed and
// listed, or, where this user may only pass through it, for the path alone.
int openDirectory(const QByteArray &directory, Descriptor &dirFd)
{
    dirFd.reset(::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd && errno == EACCES)
        dirFd.reset(::open(directory.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return dirFd ? 0 : errno;
}

bool removed(int dirFd)
{
    struct stat st;
    return ::fstat(dirFd, &st) == 0 && st.st_nlink == 0;
}

SaveResult save(const QByteArray &content)
{
    const QByteArray name = QFile::encodeName(settingsFileName());
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        QByteArray path = name;
        if (const int error = followLinks(path)) {
            if (error == ELOOP)
                return SaveResult::failure(
                    QStringLiteral("It is a loop of links, or a chain of links too long to follow."));
            return SaveResult::failure(systemReason(error));
        }
        if (path != name) {
            // A link is followed only where the system itself would follow it for an open:
            // another user's link in a sticky directory such as /tmp (fs.protected_symlinks)
            // must not make this save replace a file of theirs choosing.
            const int probe = ::open(name.constData(), O_PATH | O_CLOEXEC);
            if (probe < 0 && errno != ENOENT)
                return SaveResult::failure(systemReason(errno));
            if (probe >= 0)
                ::close(probe);
        }
        const QByteArray directory = directoryOf(path);
        const QByteArray base = baseNameOf(path);
        Descriptor dirFd;
        if (const int error = openDirectory(directory, dirFd)) {
            if (error == ENOENT && path != name)
                return SaveResult::failure(
                    QStringLiteral("It leads to %1, in a folder that does not exist.").arg(absolutePath(path)));
            if (error == ENOENT)
                return SaveResult::failure(
                    QStringLiteral("The folder %1 does not exist.").arg(absolutePath(directory)));
            return SaveResult::failure(systemReason(error));
        }

        enterFolder(dirFd.get(), base);
        Found found = examine(dirFd.get(), base);
        Outcome outcome;
        switch (found.what) {
        case Found::Nothing: {
            Temporary temporary;
            int error = makeFile(dirFd.get(), base, nullptr, content, &base, temporary);
            if (error == 0)
                error = flushDirectory(dirFd.get());
            outcome.error = error == EEXIST ? EAGAIN : error; // a name appeared: look at it
            break;
        }
        case Found::OwnFile:
            outcome = replace(dirFd.get(), base, found, content);
            break;
        case Found::Refused:
            outcome = { 0, found.refusal, found.remedy };
            break;
        case Found::Failed:
            outcome.error = found.error;
            break;
        }
        if (!outcome.refusal.isEmpty()) {
            QString reason = path == name ? QStringLiteral("It %1, so Kalvori leaves it as it is.").arg(outcome.refusal)
                                          : QStringLiteral("It leads to %1, which %2, so Kalvori leaves it as it is.")
                                                .arg(absolutePath(path), outcome.refusal);
            if (!outcome.remedy.isEmpty())
                reason += QLatin1Char(' ') + outcome.remedy;
            return SaveResult::refusal(reason);
        }
        if (outcome.error == EAGAIN)
            continue;
        if (outcome.error != 0 && removed(dirFd.get()))
            return SaveResult::failure(QStringLiteral("The folder %1 no longer exists.").arg(absolutePath(directory)));
        return outcome.error == 0 ? SaveResult::success() : SaveResult::failure(systemReason(outcome.error));
    }
    return SaveResult::failure(QStringLiteral("It kept changing while Kalvori was saving it."));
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
// The longest line, without its ending, that the reading takes whether it ends in LF or
// in CR LF: a settings file's lines are never longer.
constexpr qint64 MaxSettingsLineLength = MaxLineLength - 1;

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
    return absolutePath(QFile::encodeName(settingsFileName()));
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
// directory rules ask for the folders they name.
static int makeSettingsFolder(const QString &absoluteFolder)
{
    const QByteArray path = QFile::encodeName(absoluteFolder);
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
    SaveResult result;
    const QString absoluteFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (const int error = absoluteFolder.isEmpty() ? 0 : makeSettingsFolder(absoluteFolder); error == ENOTDIR)
        result = SaveResult::failure(
            QStringLiteral("The folder %1 cannot be made: part of its path is a file, not a folder.")
                .arg(absoluteFolder));
    else if (error)
        result = SaveResult::failure(systemReason(error));
    else
        result = save(settingsFileContent(settings));
    if (result)
        unsaved.reset();
    else
        unsaved = Unsaved { settingsFilePath(), settings };
    return result;
}

bool isSettingsFile(const QByteArray &content)
{
    if (content.size() > MaxSettingsFileSize)
        return false;
    if (content.trimmed().isEmpty())
        return true; // empty, or blank lines only
    // The two lines as the reading takes them, each no longer than the reading allows
    // whatever its ending.
    const auto fits = [](QByteArray line) {
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        return line.size() <= MaxSettingsLineLength;
    };
    QByteArray data = content;
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    const auto first = readShortLine(file);
    if (!first || !fits(*first) || !parseShutState(*first))
        return false;
    const auto second = readShortLine(file);
    if (!second || !fits(*second) || !parseMonthFirst(*second))
        return false;
    return file.readAll().trimmed().isEmpty(); // nothing after but blank lines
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
    const Settings defaults = parseSettings({}, std::nullopt, locale);
    // Only a regular file is read: opening a pipe could wait for a writer that never
    // comes, and a device could never end or act on being opened. So the name is first
    // opened for its path alone, which opens nothing behind it, and only a regular file
    // found there is opened to be read.
    const QByteArray name = QFile::encodeName(settingsFileName());
    Descriptor node(::open(name.constData(), O_PATH | O_CLOEXEC));
    struct stat st;
    if (!node || ::fstat(node.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return defaults;
    Descriptor fd(::open(procPath(node.get()).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        // Without /proc: the name, opened without waiting, must still be that file.
        fd.reset(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened;
        if (!fd || ::fstat(fd.get(), &opened) != 0 || !sameFile(opened, st))
            return defaults;
    }
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly))
        return defaults;
    return readSettings(file, locale); // fd closes after file, which does not own it
}

DateStyle ResolveDateStyle(bool monthFirst, bool comparand)
{
    if (monthFirst == comparand)
        return { QStringLiteral("mm/dd/yyyy"), QStringLiteral("American Style ") };
    return { QStringLiteral("dd/mm/yyyy"), QStringLiteral("European Style ") };
}
