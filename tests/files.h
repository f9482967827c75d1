// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers for what happens on disk: child processes that may give up root or take a
// view of the file systems of their own, the nodes that may stand where a file should,
// and the status, permissions and links of what a test left behind.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The ordinary user the tests act as where they run as root.
inline constexpr uid_t Nobody = 65534;

// In a child process: act as the ordinary user "nobody", in these supplementary groups
// only, for whom file permissions are an obstacle as they are for any user. A test that
// does not run as root is an ordinary user already.
inline bool becomeOrdinaryUser(const std::vector<gid_t> &groups = {})
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

// A child process running a job, and the pipe its result comes back through.
struct Child
{
    pid_t pid = -1;
    int result = -1;
};

// Starts job in a child process. The child may give up root or take a view of the file
// systems of its own; the test process keeps its own.
inline Child startChild(const std::function<QByteArray()> &job)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        const QByteArray result = job();
        for (qsizetype done = 0; done < result.size();) {
            const ssize_t n = ::write(pipeEnds[1], result.constData() + done, size_t(result.size() - done));
            if (n <= 0)
                ::_exit(1);
            done += n;
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    return { child, pipeEnds[0] };
}

// What the child's job returned, once it has ended.
inline QByteArray finishChild(const Child &child)
{
    if (child.pid < 0)
        return "no child";
    QByteArray result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(child.result, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.append(buffer, n);
    }
    ::close(child.result);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : QByteArray("the child did not finish");
}

// Runs job in a child process and gives back what it returned.
inline QByteArray inChild(const std::function<QByteArray()> &job)
{
    return finishChild(startChild(job));
}

// Runs job in a child process as the ordinary user when the tests run as root, for whom
// file permissions are no obstacle; otherwise runs it here. Gives the job's result, or 99
// when the child could not become the ordinary user.
inline int asOrdinaryUser(const std::function<int()> &job)
{
    if (::geteuid() != 0)
        return job();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(becomeOrdinaryUser() ? job() : 99);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

// In a child: mounts of its own, gone when it ends. Empty, or why it cannot have them,
// as "skip: ...".
inline QByteArray ownMounts()
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "skip: needs root, for a mount namespace of its own: " + QByteArray(std::strerror(errno));
    return {};
}

inline QString reasonFor(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

inline struct stat statOf(const QString &path)
{
    struct stat st
    { };
    if (::lstat(qPrintable(path), &st) != 0)
        qWarning("cannot stat %s", qPrintable(path));
    return st;
}

inline QString octal(mode_t mode)
{
    return QString::number(mode & 07777, 8);
}

inline QString linkText(const QString &path)
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink(qPrintable(path), target, sizeof target);
    return n < 0 ? QString() : QString::fromLocal8Bit(target, n);
}

// Every name under dir, folders and links included, relative to it.
inline QStringList tree(const QString &dir)
{
    QStringList names;
    QDirIterator it(
        dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(dir).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Sets or clears a folder's immutable attribute: 0, or why it cannot.
inline int setImmutable(const QString &dir, bool immutable)
{
    const int fd = ::open(qPrintable(dir), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int flags = 0;
    int error = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
    if (error == 0) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        error = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 ? 0 : errno;
    }
    ::close(fd);
    return error;
}

// What may stand where a file should.
enum Node { Pipe, Socket, Folder, CharacterDevice, BlockDevice };

// Makes a node of that kind at path: empty, or why it cannot be made here. A socket stays
// bound as long as socketFd is open.
inline QByteArray makeNode(int node, const QString &path, int &socketFd)
{
    const QByteArray name = QFile::encodeName(path);
    int made = 0;
    switch (node) {
    case Pipe:
        made = ::mkfifo(name.constData(), 0666);
        break;
    case Socket: {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (socketFd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return "no socket here";
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        made = ::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        break;
    }
    case Folder:
        made = ::mkdir(name.constData(), 0755);
        break;
    case CharacterDevice:
        // The numbers of /dev/null: harmless, whatever a faulty save did with it.
        made = ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3));
        break;
    case BlockDevice:
        // A number set aside for local use, with no driver behind it.
        made = ::mknod(name.constData(), S_IFBLK | 0666, makedev(240, 0));
        break;
    }
    if (made != 0 && (node == CharacterDevice || node == BlockDevice) && ::geteuid() != 0)
        return "needs root, to make a device: " + QByteArray(std::strerror(errno));
    if (made != 0)
        return "cannot make it here: " + QByteArray(std::strerror(errno));
    return {};
}

// Whether the kernel refuses to follow another user's link in a sticky folder.
inline bool linksProtected()
{
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    return setting.open(QIODevice::ReadOnly) && setting.readAll().trimmed() != "0";
}
