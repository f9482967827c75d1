// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "safereplace.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// As many links as the kernel itself follows before it gives up.
constexpr int MaxLinks = 40;

// How often a replace looks again when what it found changed under it (another program,
// or another replace at the same moment), and how often it draws a new temporary name
// when the one drawn is taken, before it gives up.
constexpr int MaxAttempts = 16;

// How long a replace waits, in steps, for another one that is removing what killed
// replaces left in the folder; a folder locked by anything else for longer is written
// in all the same.
constexpr int CleanUpWaitSteps = 200;
constexpr std::chrono::milliseconds CleanUpWaitStep { 1 };

// What fill gives when the old file has an extended attribute the new one cannot be
// given (never an errno, which are positive).
constexpr int AttributesNotCopied = -1;

// The temporary name beside the file: its own name, this, and random letters or digits.
constexpr std::string_view TemporaryInfix = ".saving-";
constexpr std::size_t TemporaryRandomLength = 6;

// A descriptor closed when it goes out of scope. One whose close can report a lost
// write is closed by hand.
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

std::string procPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// Each step below gives 0, or the error of the call that failed, taken at once, so that
// no later call (a close, an unlink) can change the reason the caller is given.

int writeAll(const SystemCalls &system, int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = system.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // a regular file that takes nothing and gives no error
        done += std::size_t(n);
    }
    return 0;
}

// Up to maxBytes from the start of fd into content: 0, or the error of the read.
int readStart(const SystemCalls &system, int fd, std::size_t maxBytes, std::string &content)
{
    content.resize(maxBytes);
    std::size_t done = 0;
    while (done < maxBytes) {
        const ssize_t n = system.pread(fd, content.data() + done, maxBytes - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    content.resize(done);
    return 0;
}

std::string directoryOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string baseNameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows path while it is a symbolic link, to the name that is to hold the file: a
// file, or no file yet. A relative target is relative to the link's own folder.
int followLinks(std::string &path)
{
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        if (links == MaxLinks)
            return ELOOP;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0)
            return errno;
        if (std::size_t(n) == sizeof target)
            return ENAMETOOLONG;
        const std::string to(target, std::size_t(n));
        path = to.starts_with('/') || path.find('/') == std::string::npos ? to : directoryOf(path) + '/' + to;
    }
}

ReplaceStatus kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return ReplaceStatus::Pipe;
    if (S_ISSOCK(mode))
        return ReplaceStatus::Socket;
    if (S_ISCHR(mode))
        return ReplaceStatus::CharacterDevice;
    if (S_ISBLK(mode))
        return ReplaceStatus::BlockDevice;
    if (S_ISDIR(mode))
        return ReplaceStatus::Folder;
    return ReplaceStatus::OtherNode;
}

// Opens again, with flags, the very file that fd stands for (any descriptor of it, even
// an O_PATH one, which opens nothing) and whose status expected was read when fd was
// opened, and reads its status now into opened. Through /proc it is that very file.
// Without /proc (or where this process may not look there) the name is opened in dirFd,
// without waiting and with flags (O_NOFOLLOW among them where a link must not be
// followed), and must still be that same file: EAGAIN when the name has been given to
// another file in between, so that the caller looks again.
int reopenSame(int fd, int dirFd, const std::string &name, const struct stat &expected, int flags, Descriptor &file,
    struct stat &opened)
{
    file.reset(::open(procPath(fd).c_str(), (flags & ~O_NOFOLLOW) | O_NOCTTY | O_CLOEXEC));
    if (!file)
        file.reset(::openat(dirFd, name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file)
        return errno == ELOOP || errno == ENXIO ? EAGAIN : errno;
    if (::fstat(file.get(), &opened) != 0)
        return errno;
    return sameFile(opened, expected) ? 0 : EAGAIN;
}

// What a replace found at a name, and what it may do there.
struct Found
{
    enum What {
        Nothing, // no file: one may be created
        OwnFile, // the caller's own file, which may be replaced
        Refused, // a node or a file that is not the caller's to replace
        Failed, // it could not be looked at
    };
    What what = Failed;
    ReplaceStatus refusal = ReplaceStatus::Failed; // Refused: what is there
    int error = 0; // Failed: why; EAGAIN when it changed while being looked at
    Descriptor file; // OwnFile: open for reading, with a shared lock
    struct stat st
    { }; // OwnFile: the file
    std::optional<std::string> content; // OwnFile, and Refused as Locked: what the file holds
};

Found failed(int error)
{
    Found f;
    f.error = error;
    return f;
}

Found refused(ReplaceStatus why)
{
    Found f;
    f.what = Found::Refused;
    f.refusal = why;
    return f;
}

// The work of one replace: the folder the file is in, and what it may replace there.
class Replace
{
public:
    Replace(const ReplacePolicy &policy, const SystemCalls &system) : policy_(policy), system_(system) { }

    ReplaceResult run(const std::string &name, std::string_view content);

private:
    struct Temporary;

    Found examine(const std::string &name) const;
    int makeFile(const std::string &base, const Found *old, std::string_view content, const std::string *target,
        Temporary &temporary) const;
    int nameTemporary(
        const std::string &base, const std::function<int(const std::string &name)> &take, Temporary &temporary) const;
    int fill(int fd, const Found *old, std::string_view content) const;
    int copyAttributes(int from, int to) const;
    int create(const std::string &base, std::string_view content) const;
    int swapIn(const std::string &name, const Found &found, std::string_view content, ReplaceStatus &refusal) const;
    int rewriteInPlace(const std::string &name, const Found &found, std::string_view content) const;
    int flushDirectory() const;
    void enterFolder(const std::string &base) const;
    void removeStaleTemporaries(const std::string &base) const;

    const ReplacePolicy &policy_;
    const SystemCalls &system_;
    Descriptor dir_; // the folder that holds the file
};

// A complete new file under a temporary name of this replace's own.
struct Replace::Temporary
{
    int dirFd = -1;
    std::string name;
    Descriptor file; // holds the shared lock until the replace is over

    ~Temporary()
    {
        if (!name.empty())
            ::unlinkat(dirFd, name.c_str(), 0);
    }
    // The name now holds a file this replace no longer answers for.
    void forget() { name.clear(); }
};

// Looks at what name in the folder holds now. Only the descriptors opened here are
// judged, never what the name held a moment earlier; a pipe or a device is never opened.
Found Replace::examine(const std::string &name) const
{
    Descriptor node(::openat(dir_.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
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
        return refused(kindOf(f.st.st_mode));
    struct stat opened;
    if (const int error = reopenSame(node.get(), dir_.get(), name, f.st, O_RDONLY | O_NOFOLLOW, f.file, opened))
        return failed(error);
    std::string content;
    if (const int error = readStart(system_, f.file.get(), policy_.maxSize + 1, content))
        return failed(error);
    if (content.size() > policy_.maxSize || !policy_.isOwn(content))
        return refused(ReplaceStatus::NotOwn);
    // No write permission is the user's lock. Root may write any file, so for root only
    // a file with no write bit at all is locked; that holds for everyone else too.
    const auto locked = [&content] {
        Found l = refused(ReplaceStatus::Locked);
        l.content = std::move(content);
        return l;
    };
    if ((f.st.st_mode & 0222) == 0)
        return locked();
    if (::faccessat(dir_.get(), name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == EACCES || errno == EPERM)
            return locked();
        return failed(errno);
    }
    f.content = std::move(content);
    struct stat now;
    if (::fstatat(dir_.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, f.st))
        return failed(EAGAIN); // the name was given to another file while it was checked
    (void)::flock(f.file.get(), LOCK_SH);
    f.what = Found::OwnFile;
    return f;
}

// Gives the file to every extended attribute of the file from, and so its access
// control lists, which are stored as attributes: 0, or AttributesNotCopied when one of
// them cannot be read or given (a "security." one, say, without the privilege to set it).
int Replace::copyAttributes(int from, int to) const
{
    std::string names(256, '\0');
    ssize_t size;
    while ((size = ::flistxattr(from, names.data(), names.size())) < 0 && errno == ERANGE) {
        const ssize_t needed = ::flistxattr(from, nullptr, 0);
        if (needed < 0)
            return AttributesNotCopied;
        names.resize(std::size_t(needed) + 1);
    }
    if (size < 0)
        return errno == ENOTSUP ? 0 : AttributesNotCopied; // a file system without attributes
    names.resize(std::size_t(size));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char *name = names.c_str() + at;
        const ssize_t length = ::fgetxattr(from, name, nullptr, 0);
        std::string value(std::size_t(std::max<ssize_t>(length, 0)), '\0');
        if (length < 0 || ::fgetxattr(from, name, value.data(), value.size()) != length
            || system_.setAttribute(to, name, value.data(), value.size()) != 0)
            return AttributesNotCopied;
    }
    return 0;
}

// The new file takes the old one's owner and group where this process may give them (a
// user may give a group of their own, but no owner but themselves), its permissions, so
// that a private file stays private, and its extended attributes; then the content,
// flushed.
int Replace::fill(int fd, const Found *old, std::string_view content) const
{
    if (old) { // a new file: the user's umask decides
        if (::fchown(fd, old->st.st_uid, old->st.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), old->st.st_gid);
        // After the owner: changing the owner clears the set-user-ID and set-group-ID bits.
        if (::fchmod(fd, old->st.st_mode & 07777) != 0)
            return errno;
        if (const int error = copyAttributes(old->file.get(), fd))
            return error;
    }
    if (const int error = writeAll(system_, fd, content))
        return error;
    // fsync rather than fdatasync: the permissions and owner must survive a power cut too.
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Makes a change of names survive a power cut; the rename alone only changes the folder
// in memory.
int Replace::flushDirectory() const
{
    int error = ::fsync(dir_.get()) == 0 ? 0 : errno;
    if (error == EINVAL || error == EROFS || error == EBADF)
        error = 0; // a file system that does not flush folders, or needs no flush
    return error;
}

std::string temporaryName(const std::string &base)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[TemporaryRandomLength];
    if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) {
        // No random source: the process and the clock still make the name this one's own.
        for (unsigned char &r : random)
            r = static_cast<unsigned char>(::getpid() * 31 + ::clock() + (&r - random) * 7);
    }
    std::string name = base + std::string(TemporaryInfix);
    for (unsigned char r : random)
        name += Letters[r % (sizeof Letters - 1)];
    return name;
}

// Gives temporary a name of this replace's own: take(name) makes the name hold the new
// file, and gives 0, EEXIST when the name is taken (another is drawn), or another error.
int Replace::nameTemporary(
    const std::string &base, const std::function<int(const std::string &name)> &take, Temporary &temporary) const
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const std::string name = temporaryName(base);
        const int error = take(name);
        if (error == EEXIST)
            continue;
        if (error == 0) {
            temporary.dirFd = dir_.get();
            temporary.name = name;
        }
        return error;
    }
    return EEXIST;
}

// A file with the new content, under a temporary name (target null), or directly under
// the name target, which must not exist yet (EEXIST when one appeared meanwhile). It is
// written without a name (O_TMPFILE), so a kill while it is written leaves nothing
// behind, and named once complete through its /proc/self/fd entry (linkat with
// AT_EMPTY_PATH needs a privilege). Where the file system has no unnamed files, or they
// cannot be linked, or there is no /proc, a named temporary does the same work.
int Replace::makeFile(const std::string &base, const Found *old, std::string_view content, const std::string *target,
    Temporary &temporary) const
{
    Descriptor unnamed(system_.openUnnamed(dir_.get(), O_RDWR | O_CLOEXEC, 0666));
    if (!unnamed && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
    if (unnamed) {
        (void)::flock(unnamed.get(), LOCK_SH);
        if (const int error = fill(unnamed.get(), old, content))
            return error;
        const std::string self = procPath(unnamed.get());
        const auto linkAs = [&](const std::string &name) {
            return system_.link(AT_FDCWD, self.c_str(), dir_.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        };
        const int error = target ? linkAs(*target) : nameTemporary(base, linkAs, temporary);
        if (error == 0 && !target)
            temporary.file = std::move(unnamed);
        if (error == 0 || (target && error == EEXIST))
            return error;
        // Not linkable here: the named file below.
    }
    const int error = nameTemporary(
        base,
        [&](const std::string &name) {
            Descriptor fd(::openat(dir_.get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (!fd)
                return errno;
            (void)::flock(fd.get(), LOCK_SH);
            // An empty file is the caller's own, so a replace cleaning up may have taken
            // this one away before the lock was held: another name, then.
            struct stat mine, named;
            if (::fstat(fd.get(), &mine) != 0 || ::fstatat(dir_.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0
                || !sameFile(mine, named))
                return EEXIST;
            temporary.file = std::move(fd);
            return 0;
        },
        temporary);
    if (error)
        return error;
    if (const int error = fill(temporary.file.get(), old, content))
        return error;
    if (!target)
        return 0;
    // A new file takes its name by a second link, which never replaces a name.
    if (system_.link(dir_.get(), temporary.name.c_str(), dir_.get(), target->c_str(), 0) == 0)
        return 0; // the temporary name goes with temporary
    if (errno == EEXIST)
        return EEXIST;
    // A file system without hard links: renamed, if the name is still free.
    struct stat st;
    if (::fstatat(dir_.get(), target->c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (::renameat(dir_.get(), temporary.name.c_str(), dir_.get(), target->c_str()) != 0)
        return errno;
    temporary.forget();
    return 0;
}

// A new file where there was none.
int Replace::create(const std::string &base, std::string_view content) const
{
    Temporary temporary;
    int error = makeFile(base, nullptr, content, &base, temporary);
    if (error == 0)
        error = flushDirectory();
    return error == EEXIST ? EAGAIN : error; // a name appeared: look at it
}

// The errors of a folder that takes no new names, or of a name that cannot be replaced
// (a file mounted in place, a sticky folder and another user's file).
bool refusesNewNames(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

// The file itself, rewritten where it is: written over from its start, then cut to the
// new length, then flushed. A kill in between leaves the new content first, padded as the
// policy pads, and never an empty file. It is the very file found: opened through its
// descriptor, or by its name and then compared.
int Replace::rewriteInPlace(const std::string &name, const Found &found, std::string_view content) const
{
    Descriptor fd;
    struct stat st;
    if (const int error = reopenSame(found.file.get(), dir_.get(), name, found.st, O_WRONLY | O_NOFOLLOW, fd, st))
        return error; // EAGAIN: no longer the file that was checked
    const std::size_t oldSize = std::min(std::size_t(std::max<off_t>(st.st_size, 0)), policy_.maxSize);
    int error = writeAll(system_, fd.get(), policy_.padInPlace(content, oldSize));
    if (error == 0 && ::ftruncate(fd.get(), off_t(content.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (const int closing = fd.close(); error == 0)
        error = closing;
    return error;
}

// Replaces the caller's own file found at name with the new content. The two swap names
// in one step, so the name always holds the old file or the new one, and the file that
// leaves is judged again once it has left: only when it is the caller's is it dropped;
// anything else (it changed since it was checked) is put back as it was, and refusal
// says what it is.
int Replace::swapIn(const std::string &name, const Found &found, std::string_view content, ReplaceStatus &refusal) const
{
    // A file with more than one name keeps them all, as with an editor: a new file would
    // take this name only, and the other names would keep the old content. The same for
    // attributes a new file cannot be given.
    if (found.st.st_nlink > 1)
        return rewriteInPlace(name, found, content);
    Temporary temporary;
    if (const int error = makeFile(name, &found, content, nullptr, temporary)) {
        const bool inPlace = refusesNewNames(error) || error == AttributesNotCopied;
        return inPlace ? rewriteInPlace(name, found, content) : error;
    }
    if (system_.exchange(dir_.get(), temporary.name.c_str(), name.c_str()) == 0) {
        const Found left = examine(temporary.name);
        if (left.what == Found::OwnFile || left.what == Found::Nothing)
            return flushDirectory(); // the temporary name holds the old file, and goes with it
        // Not the file that was checked, nor one the caller may drop: it goes back.
        if (system_.exchange(dir_.get(), temporary.name.c_str(), name.c_str()) != 0) {
            temporary.forget(); // it holds that other file: it stays, under this name
            return errno;
        }
        if (left.what != Found::Refused)
            return EAGAIN;
        refusal = left.refusal;
        return 0;
    }
    const int error = errno;
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
        // A file system that cannot swap two names: a rename, if the name still holds the
        // file that was checked.
        struct stat now;
        if (::fstatat(dir_.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, found.st))
            return EAGAIN;
        if (::renameat(dir_.get(), temporary.name.c_str(), dir_.get(), name.c_str()) != 0)
            return errno;
        temporary.forget();
        return flushDirectory();
    }
    return refusesNewNames(error) ? rewriteInPlace(name, found, content) : error;
}

// A replace killed between its steps can leave its temporary name behind: the new file,
// or the old one it had just swapped out. Only a replace that holds the folder alone (see
// enterFolder) looks for them, so none of them belongs to one under way; each replace
// also holds a shared lock on its new file from before the file has a name. A temporary
// is removed only if a replace could replace it (examine), and none has it open.
void Replace::removeStaleTemporaries(const std::string &base) const
{
    const int listFd = ::openat(dir_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name(entry->d_name);
        if (!isTemporaryName(name, base))
            continue;
        const Found found = examine(name);
        if (found.what != Found::OwnFile)
            continue;
        // examine holds a shared lock; only where no other replace holds one does it
        // become this one's alone.
        if (::flock(found.file.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a replace under way
        ::unlinkat(dir_.get(), name.c_str(), 0);
    }
    ::closedir(dir);
}

// Replaces in one folder, in this process or others, share it: each holds a shared lock
// on the folder (the lock goes with its descriptor) while it runs. One that finds the
// folder free takes it alone for a moment to remove what killed replaces left, before it
// makes any name of its own. Where the folder cannot be locked (this user may not read
// it, or its file system has no such locks), nothing is removed.
void Replace::enterFolder(const std::string &base) const
{
    if (::flock(dir_.get(), LOCK_EX | LOCK_NB) == 0)
        removeStaleTemporaries(base);
    else if (errno != EWOULDBLOCK)
        return;
    for (int step = 0; step < CleanUpWaitSteps; ++step) {
        if (::flock(dir_.get(), LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return;
        std::this_thread::sleep_for(CleanUpWaitStep);
    }
}

// The folder that is to hold the file: open to read, so that it can be flushed and
// listed, or, where this user may only pass through it, for the path alone.
int openDirectory(const std::string &directory, Descriptor &dirFd)
{
    dirFd.reset(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd && errno == EACCES)
        dirFd.reset(::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return dirFd ? 0 : errno;
}

bool removed(int dirFd)
{
    struct stat st;
    return ::fstat(dirFd, &st) == 0 && st.st_nlink == 0;
}

ReplaceResult Replace::run(const std::string &name, std::string_view content)
{
    ReplaceResult result;
    result.path = absolutePath(name);
    const auto finish = [&result](ReplaceStatus status, int error = 0) {
        result.status = status;
        result.error = error;
        return result;
    };
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        std::string path = name;
        if (const int error = followLinks(path))
            return error == ELOOP ? finish(ReplaceStatus::LinkLoop) : finish(ReplaceStatus::Failed, error);
        result.path = absolutePath(path);
        if (path != name) {
            // A link is followed only where the system itself would follow it for an open:
            // another user's link in a sticky folder such as /tmp (fs.protected_symlinks)
            // must not make this replace write a file of their choosing.
            Descriptor probe(::open(name.c_str(), O_PATH | O_CLOEXEC));
            if (!probe && errno != ENOENT)
                return finish(ReplaceStatus::Failed, errno);
        }
        const std::string base = baseNameOf(path);
        if (const int error = openDirectory(directoryOf(path), dir_))
            return error == ENOENT ? finish(ReplaceStatus::MissingFolder) : finish(ReplaceStatus::Failed, error);

        enterFolder(base);
        const Found found = examine(base);
        // The file holds these bytes already: there is nothing to do, whatever its
        // permissions, and nothing to tell.
        if (found.content == content)
            return finish(ReplaceStatus::Unchanged);
        ReplaceStatus refusal = ReplaceStatus::Replaced;
        int error = 0;
        switch (found.what) {
        case Found::Nothing:
            error = create(base, content);
            break;
        case Found::OwnFile:
            error = swapIn(base, found, content, refusal);
            break;
        case Found::Refused:
            refusal = found.refusal;
            break;
        case Found::Failed:
            error = found.error;
            break;
        }
        if (refusal != ReplaceStatus::Replaced)
            return finish(refusal);
        if (error == EAGAIN)
            continue;
        if (error != 0 && removed(dir_.get()))
            return finish(ReplaceStatus::FolderRemoved);
        return error == 0 ? finish(ReplaceStatus::Replaced) : finish(ReplaceStatus::Failed, error);
    }
    return finish(ReplaceStatus::KeptChanging);
}

// The working folder's absolute path. A removed folder has none any more; the system
// still tells the one it had.
std::string workingFolder()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer))
        return buffer;
    const ssize_t n = ::readlink("/proc/self/cwd", buffer, sizeof buffer);
    if (n <= 0 || std::size_t(n) == sizeof buffer)
        return ".";
    std::string path(buffer, std::size_t(n));
    constexpr std::string_view Deleted = " (deleted)";
    if (path.ends_with(Deleted))
        path.resize(path.size() - Deleted.size());
    return path;
}

// path with "." and ".." parts and repeated slashes taken out, as a reader names it.
std::string cleaned(const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string &part : parts)
        out += '/' + part;
    return out.empty() ? std::string("/") : out;
}

} // namespace

const SystemCalls &realSystemCalls()
{
    static const SystemCalls calls {
        [](int fd, const void *data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd, void *data, std::size_t size, off_t offset) { return ::pread(fd, data, size, offset); },
        [](int dirFd, int flags, mode_t mode) { return ::openat(dirFd, ".", O_TMPFILE | flags, mode); },
        [](int fromDirFd, const char *from, int toDirFd, const char *to, int flags) {
            return ::linkat(fromDirFd, from, toDirFd, to, flags);
        },
        [](int dirFd, const char *first, const char *second) {
            return ::renameat2(dirFd, first, dirFd, second, RENAME_EXCHANGE);
        },
        [](int fd, const char *name, const void *value, std::size_t size) {
            return ::fsetxattr(fd, name, value, size, 0);
        },
    };
    return calls;
}

ReplaceResult replaceFile(
    const std::string &name, std::string_view content, const ReplacePolicy &policy, const SystemCalls &system)
{
    return Replace(policy, system).run(name, content);
}

std::optional<std::string> readRegularFile(const std::string &name, std::size_t maxBytes, const SystemCalls &system)
{
    // Opening a pipe could wait for a writer that never comes, and a device could never
    // end or act on being opened. So the name is first opened for its path alone, which
    // opens nothing behind it, and only a regular file found there is opened to be read.
    Descriptor node(::open(name.c_str(), O_PATH | O_CLOEXEC));
    struct stat st;
    if (!node || ::fstat(node.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    Descriptor file;
    struct stat opened;
    if (reopenSame(node.get(), AT_FDCWD, name, st, O_RDONLY, file, opened) != 0)
        return std::nullopt;
    std::string content;
    if (readStart(system, file.get(), maxBytes, content) != 0)
        return std::nullopt;
    return content;
}

std::string absolutePath(const std::string &path)
{
    return cleaned(path.starts_with('/') ? path : workingFolder() + '/' + path);
}

bool isTemporaryName(std::string_view name, std::string_view base)
{
    const std::size_t prefix = base.size() + TemporaryInfix.size();
    if (name.size() != prefix + TemporaryRandomLength || !name.starts_with(base)
        || name.substr(base.size(), TemporaryInfix.size()) != TemporaryInfix)
        return false;
    return std::all_of(name.begin() + std::ptrdiff_t(prefix), name.end(),
        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}
