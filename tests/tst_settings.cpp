// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The settings file: its exact bytes, lenient reading, what happens when it cannot be
// read or written, how a save keeps the user's file where and as the user made it
// (links, permissions, owner, a directory that takes no new names, no /proc), and what a
// save leaves alone: pipes, sockets, devices, folders, other programs' files and locked
// files, and the temporary files of another save running at the same time.

#include "civil.h"
#include "settings/settings.h"
#include "workdir.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <linux/fs.h>
#include <random>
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

namespace {

// Bytes this process has read so far, from /proc/self/io.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

constexpr uid_t Nobody = 65534;
const QByteArray OldContent("2\r\n#FALSE#\r\n"); // 12 bytes, one longer than "0\r\n#TRUE#\r\n"

QString reasonFor(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray outcome(const SaveResult &result)
{
    return result.saved ? QByteArray("saved") : "not saved: " + result.reason.toLocal8Bit();
}

// A child process running a job, and the pipe its result comes back through.
struct Child
{
    pid_t pid = -1;
    int result = -1;
};

// Starts job in a child process. The child may give up root or take a view of the file
// systems of its own; the test process keeps its own.
Child startChild(const std::function<QByteArray()> &job)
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
QByteArray finishChild(const Child &child)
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
QByteArray inChild(const std::function<QByteArray()> &job)
{
    return finishChild(startChild(job));
}

// In a child: act as the ordinary user "nobody", in these supplementary groups. A test
// that does not run as root is an ordinary user already.
bool becomeOrdinaryUser(const std::vector<gid_t> &groups = {})
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

// In a child: mounts of its own, gone when it ends. Empty, or why it cannot have them,
// as "skip: ...".
QByteArray ownMounts()
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "skip: no mount namespace of its own here: " + QByteArray(std::strerror(errno));
    return {};
}

struct stat statOf(const QString &path)
{
    struct stat st
    { };
    if (::lstat(qPrintable(path), &st) != 0)
        qWarning("cannot stat %s", qPrintable(path));
    return st;
}

QString octal(mode_t mode)
{
    return QString::number(mode & 07777, 8);
}

QString linkText(const QString &path)
{
    char target[PATH_MAX];
    const ssize_t n = ::readlink(qPrintable(path), target, sizeof target);
    return n < 0 ? QString() : QString::fromLocal8Bit(target, n);
}

// Every name under dir, folders and links included, relative to it.
QStringList tree(const QString &dir)
{
    QStringList names;
    QDirIterator it(
        dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(dir).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Sets or clears a directory's immutable attribute: 0, or why it cannot.
int setImmutable(const QString &dir, bool immutable)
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

// A name and the target its link gives, from "name>target"; a target written "@path"
// stands for path in the working directory, given absolute.
std::pair<QString, QString> linkOf(const QString &link, const WorkDir &dir)
{
    const QString name = link.section(QLatin1Char('>'), 0, 0);
    QString target = link.section(QLatin1Char('>'), 1);
    if (target.startsWith(QLatin1Char('@')))
        target = dir.path(target.mid(1));
    return { name, target };
}

enum Refusal { ReadOnly, Immutable, Sticky };
enum Failing { LinkToItself, LinkIntoMissingFolder, ReadOnlyWithoutFile, FullFileSystem, StrangersLink };

// What a save must leave alone in place of the file.
enum Node { Pipe, Socket, Folder, CharacterDevice, BlockDevice };
// How config.ini reaches it.
enum Reach { Named, ThroughLink, ThroughChain };

// Makes a node of that kind at path: empty, or why it cannot be made here. A socket stays
// bound as long as socketFd is open.
QByteArray makeNode(int node, const QString &path, int &socketFd)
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
    if (made != 0)
        return "cannot make it here: " + QByteArray(std::strerror(errno));
    return {};
}

// Whether the kernel refuses to follow another user's link in a sticky directory.
bool linksProtected()
{
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    return setting.open(QIODevice::ReadOnly) && setting.readAll().trimmed() != "0";
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void bytesWritten_data();
    void bytesWritten();
    void roundTrip();
    void lenientReading_data();
    void lenientReading();
    void defaultsFollowTheLocale();
    void directoryInPlaceOfTheFile();
    void unwritableDirectoryKeepsTheOldFile();
    void dateStyle();
    void hugeFileReadsOnlyTwoLines();
    void nodesAreLeftAlone_data();
    void nodesAreLeftAlone();
    void onlyKalvorisOwnFileIsReplaced_data();
    void onlyKalvorisOwnFileIsReplaced();
    void lockedFileIsKept_data();
    void lockedFileIsKept();
    void killedSavesLeaveOldOrNew();
    void twoKalvorisSavingAtOnce();
    void firstLineByValue_data();
    void firstLineByValue();
    void linkedFileIsReplacedThroughTheLink_data();
    void linkedFileIsReplacedThroughTheLink();
    void permissionsAreKept_data();
    void permissionsAreKept();
    void ownerIsKept();
    void directoryTakingNoNewNames_data();
    void directoryTakingNoNewNames();
    void savesWithoutProc();
    void failureReason_data();
    void failureReason();
    void removedWorkingFolder();
    void unsavedSettingsHoldForTheRun();
};

void TestSettings::bytesWritten_data()
{
    QTest::addColumn<int>("shutState");
    QTest::addColumn<bool>("monthFirst");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("clear, month first") << 0 << true << QByteArray::fromHex("300D0A2354525545230D0A");
    QTest::newRow("ticked, day first") << 1 << false << QByteArray::fromHex("310D0A2346414C5345230D0A");
    QTest::newRow("greyed, month first") << 2 << true << QByteArray("2\r\n#TRUE#\r\n");
    QTest::newRow("greyed, day first") << 2 << false << QByteArray("2\r\n#FALSE#\r\n");
}

void TestSettings::bytesWritten()
{
    QFETCH(int, shutState);
    QFETCH(bool, monthFirst);
    QFETCH(QByteArray, expected);
    WorkDir dir;
    dir.write("  0002 \r\n\t#false#  \r\n\r\n\r\n"); // hand-edited, longer than any file Kalvori writes
    QVERIFY(SaveSettings({ short(shutState), monthFirst }));
    QCOMPARE(dir.read(), expected);
    QCOMPARE(dir.entries(), QStringList { "config.ini" }); // no temporary file left beside it
}

void TestSettings::roundTrip()
{
    WorkDir dir;
    for (short shut : { 0, 1, 2 }) {
        for (bool monthFirst : { false, true }) {
            QVERIFY(SaveSettings({ shut, monthFirst }));
            for (const auto &locale : { monthFirstLocale(), dayFirstLocale() }) {
                const Settings back = LoadSettings(locale);
                QCOMPARE(back.ShutState, shut);
                QCOMPARE(back.MonthFirst, monthFirst);
            }
        }
    }
}

void TestSettings::lenientReading_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("shutState");
    QTest::addColumn<bool>("monthFirst"); // read with a day-first locale: false is the default

    QTest::newRow("exact") << QByteArray("1\r\n#TRUE#\r\n") << 1 << true;
    QTest::newRow("LF only") << QByteArray("2\n#TRUE#\n") << 2 << true;
    QTest::newRow("no final line ending") << QByteArray("1\r\n#TRUE#") << 1 << true;
    QTest::newRow("blanks around") << QByteArray("  1 \r\n\t#TRUE#  \r\n") << 1 << true;
    QTest::newRow("lower case") << QByteArray("0\r\n#true#\r\n") << 0 << true;
    QTest::newRow("without number signs") << QByteArray("0\r\nTrue\r\n") << 0 << true;
    QTest::newRow("false without signs") << QByteArray("1\r\nfalse\r\n") << 1 << false;
    QTest::newRow("lines after the second ignored") << QByteArray("1\r\n#TRUE#\r\ngarbage\r\n") << 1 << true;
    QTest::newRow("first value out of range") << QByteArray("7\r\n#TRUE#\r\n") << 0 << true;
    QTest::newRow("negative first value") << QByteArray("-1\r\n#TRUE#\r\n") << 0 << true;
    QTest::newRow("first value as a word") << QByteArray("one\r\n#TRUE#\r\n") << 0 << true;
    QTest::newRow("second value unknown") << QByteArray("1\r\nyes\r\n") << 1 << false;
    QTest::newRow("one sign only") << QByteArray("1\r\n#TRUE\r\n") << 1 << false;
    QTest::newRow("one line") << QByteArray("1\r\n") << 1 << false;
    QTest::newRow("empty") << QByteArray() << 0 << false;
    QTest::newRow("both on one line") << QByteArray("1,#TRUE#\r\n") << 0 << false;
    QTest::newRow("binary") << QByteArray::fromHex("00FF0D0A00FEFF") << 0 << false;
    QTest::newRow("NUL inside a value") << QByteArray("1\r\n#TR\0UE#\r\n", 13) << 1 << false;
    QTest::newRow("overlong first line") << QByteArray(100000, '1') + "\r\n#TRUE#\r\n" << 0 << false;
    QTest::newRow("overlong second line") << "1\r\n#TRUE#" + QByteArray(100000, ' ') + "\r\n" << 1 << false;
}

void TestSettings::lenientReading()
{
    QFETCH(QByteArray, content);
    QFETCH(int, shutState);
    QFETCH(bool, monthFirst);
    WorkDir dir;
    dir.write(content);
    const Settings s = LoadSettings(dayFirstLocale());
    QCOMPARE(int(s.ShutState), shutState);
    QCOMPARE(s.MonthFirst, monthFirst);
    QCOMPARE(dir.read(), content); // reading never changes the file
}

void TestSettings::defaultsFollowTheLocale()
{
    WorkDir dir; // no config.ini
    QCOMPARE(LoadSettings(monthFirstLocale()).MonthFirst, true);
    QCOMPARE(LoadSettings(dayFirstLocale()).MonthFirst, false);
    QCOMPARE(int(LoadSettings(monthFirstLocale()).ShutState), 0);
    QVERIFY(dir.entries().isEmpty()); // reading creates nothing
}

void TestSettings::directoryInPlaceOfTheFile()
{
    WorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("config.ini"));
    QCOMPARE(LoadSettings(monthFirstLocale()).MonthFirst, true);
    const SaveResult result = SaveSettings({ 1, false });
    QVERIFY(!result.saved);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(QFileInfo(dir.path("config.ini")).isDir());
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
}

void TestSettings::unwritableDirectoryKeepsTheOldFile()
{
    WorkDir dir;
    const QByteArray old("2\r\n#FALSE#\r\n");
    dir.write(old);
    // Neither a new name nor the file itself may be written, whoever runs the test.
    QVERIFY(::chmod(qPrintable(dir.path("config.ini")), 0444) == 0);
    QVERIFY(::chmod(qPrintable(dir.path()), 0555) == 0);
    const int result = asOrdinaryUser([] {
        const SaveResult result = SaveSettings({ 0, true });
        return !result.saved && !result.reason.isEmpty() ? 0 : 1;
    });
    ::chmod(qPrintable(dir.path()), 0755);
    QCOMPARE(result, 0);
    QCOMPARE(dir.read(), old);
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
}

void TestSettings::dateStyle()
{
    const DateStyle american = ResolveDateStyle(true, true);
    QCOMPARE(american.Label + american.Pattern, QStringLiteral("American Style mm/dd/yyyy"));
    QCOMPARE(american.order(), DateOrder::MonthFirst);
    const DateStyle european = ResolveDateStyle(false, true);
    QCOMPARE(european.Label + european.Pattern, QStringLiteral("European Style dd/mm/yyyy"));
    QCOMPARE(european.order(), DateOrder::DayFirst);
}

void TestSettings::hugeFileReadsOnlyTwoLines()
{
    WorkDir dir;
    {
        QFile f(dir.path("config.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("1\r\n#TRUE#\r\n") == 11);
        QVERIFY(f.resize(qint64(1) << 30)); // 1 GiB, sparse
    }
    const qint64 before = bytesRead();
    QVERIFY(before >= 0);
    const Settings s = LoadSettings(dayFirstLocale());
    const qint64 read = bytesRead() - before;
    QCOMPARE(int(s.ShutState), 1);
    QCOMPARE(s.MonthFirst, true);
    QVERIFY2(read < 64 * 1024, qPrintable(QString::number(read) + " bytes read"));

    // A single line of a gigabyte is no settings line, and is not read to its end.
    QVERIFY(QFile::remove(dir.path("config.ini")));
    {
        QFile f(dir.path("config.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("1") == 1);
        QVERIFY(f.resize(qint64(1) << 30));
    }
    const qint64 again = bytesRead();
    QCOMPARE(int(LoadSettings(dayFirstLocale()).ShutState), 0);
    QVERIFY(bytesRead() - again < 64 * 1024);
}

void TestSettings::nodesAreLeftAlone_data()
{
    // clang-format off
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QString>("kind"); // as the reason names it
    const struct {
        Node node;
        const char *name;
        const char *kind;
    } nodes[] = {
        { Pipe, "pipe", "a named pipe" },
        { Socket, "socket", "a socket" },
        { Folder, "folder", "a folder" },
        { CharacterDevice, "character device", "a character device" },
        { BlockDevice, "block device", "a block device" },
    };
    const struct {
        Reach reach;
        const char *name;
    } reaches[] = { { Named, "named config.ini" }, { ThroughLink, "through a link" },
                    { ThroughChain, "through a chain of links" } };
    for (const auto &n : nodes)
        for (const auto &r : reaches)
            QTest::addRow("%s, %s", n.name, r.name) << int(n.node) << int(r.reach) << QString::fromLatin1(n.kind);
    // clang-format on
}

void TestSettings::nodesAreLeftAlone()
{
    QFETCH(int, node);
    QFETCH(int, reach);
    QFETCH(QString, kind);
    WorkDir dir;
    QVERIFY(QDir(dir.path()).mkpath("nodes"));
    QVERIFY(QDir(dir.path()).mkpath("links"));
    const QString at = reach == Named ? QStringLiteral("config.ini") : QStringLiteral("nodes/node");
    int socketFd = -1;
    const auto closeSocket = qScopeGuard([&socketFd] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    if (const QByteArray why = makeNode(node, dir.path(at), socketFd); !why.isEmpty())
        QSKIP(why.constData());
    if (reach == ThroughLink)
        QVERIFY(::symlink("nodes/node", "config.ini") == 0);
    if (reach == ThroughChain) {
        QVERIFY(::symlink("links/first", "config.ini") == 0);
        QVERIFY(::symlink("second", "links/first") == 0);
        QVERIFY(::symlink("../nodes/node", "links/second") == 0);
    }
    const struct stat before = statOf(dir.path(at));
    const QStringList names = tree(dir.path());
    // A reader of the pipe, so that anything a save wrote into it would arrive here; with
    // no writer, a load that opened it to read would wait for one.
    const int reader = node == Pipe ? ::open(qPrintable(dir.path(at)), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    const auto closeReader = qScopeGuard([reader] {
        if (reader >= 0)
            ::close(reader);
    });
    QVERIFY(node != Pipe || reader >= 0);

    const QByteArray result = inChild([] {
        ::alarm(5); // a load or a save that waits on the node never finishes
        const Settings read = LoadSettings(monthFirstLocale());
        const SaveResult saved = SaveSettings({ 1, false });
        const Settings after = LoadSettings(monthFirstLocale());
        return QByteArray::number(read.ShutState) + (read.MonthFirst ? " month first" : " day first")
            + (saved.refused ? " | refused | " : " | not refused | ") + saved.reason.toUtf8() + " | "
            + QByteArray::number(after.ShutState) + (after.MonthFirst ? " month first" : " day first");
    });
    const QList<QByteArray> parts = result.split('|');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0].trimmed(), QByteArray("0 month first")); // the defaults, at once
    QCOMPARE(parts[1].trimmed(), QByteArray("refused"));
    const QString reason = QString::fromUtf8(parts[2].trimmed());
    QVERIFY2(reason.contains(QStringLiteral("is %1, not a settings file").arg(kind)), qPrintable(reason));
    if (reach != Named) // the reason names what the links lead to, by its full path
        QVERIFY2(reason.contains(dir.path("nodes/node")), qPrintable(reason));
    QCOMPARE(parts[3].trimmed(), QByteArray("1 day first")); // the choices hold for the run

    const struct stat after = statOf(dir.path(at));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(octal(after.st_mode), octal(before.st_mode));
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_rdev, before.st_rdev);
    QCOMPARE(tree(dir.path()), names); // nothing made beside it, and a folder stays empty
    if (reader >= 0) {
        char byte;
        QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // nothing was written into the pipe
    }
}

void TestSettings::onlyKalvorisOwnFileIsReplaced_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kalvoris");

    // What Kalvori writes, and what a person may have made of it by hand.
    QTest::newRow("as Kalvori writes it, 11 bytes") << QByteArray("0\r\n#TRUE#\r\n") << true;
    QTest::newRow("as Kalvori writes it, 12 bytes") << QByteArray("2\r\n#FALSE#\r\n") << true;
    QTest::newRow("LF endings") << QByteArray("1\n#TRUE#\n") << true;
    QTest::newRow("no final line ending") << QByteArray("1\r\n#FALSE#") << true;
    QTest::newRow("blanks around the values") << QByteArray(" 1\t\r\n  #TRUE# \r\n") << true;
    QTest::newRow("leading zeros") << QByteArray("002\r\n#TRUE#\r\n") << true;
    QTest::newRow("lower case, no signs") << QByteArray("0\nfalse\n") << true;
    QTest::newRow("mixed case with signs") << QByteArray("1\r\n#True#\r\n") << true;
    QTest::newRow("trailing blank lines") << QByteArray("1\r\n#TRUE#\r\n\r\n\n  \n") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("blank lines only") << QByteArray("\n\r\n  \n") << true;

    // Other programs' files, or no settings a person would have written.
    QTest::newRow("a third line of content") << QByteArray("1\r\n#TRUE#\r\nkeep me\r\n") << false;
    QTest::newRow("INI sections") << QByteArray("[General]\nuser=ann\npassword=s3cret\n") << false;
    QTest::newRow("INI file that starts like the settings")
        << QByteArray("1\n#TRUE#\n[Account]\npassword=s3cret\n") << false;
    QTest::newRow("JSON") << QByteArray("{\"theme\": \"dark\"}\n") << false;
    QTest::newRow("binary") << QByteArray::fromHex("7F454C460201010000000000") << false;
    QTest::newRow("NUL after the lines") << QByteArray("1\r\n#TRUE#\r\n\0", 12) << false;
    QTest::newRow("first line no check-box value") << QByteArray("3\r\n#TRUE#\r\n") << false;
    QTest::newRow("first line a word") << QByteArray("one\r\n#TRUE#\r\n") << false;
    QTest::newRow("second line no date style") << QByteArray("1\r\nyes\r\n") << false;
    QTest::newRow("one sign only") << QByteArray("1\r\n#TRUE\r\n") << false;
    QTest::newRow("one line only") << QByteArray("1\r\n") << false;
    QTest::newRow("both values on one line") << QByteArray("1 #TRUE#\r\n") << false;
    QTest::newRow("overlong line") << QByteArray("1\r\n#TRUE#") + QByteArray(300, ' ') + "\r\n" << false;
    QTest::newRow("larger than any settings file") << QByteArray("1\r\n#TRUE#\r\n") + QByteArray(5000, '\n')
                                                  << false;
    // clang-format on
}

void TestSettings::onlyKalvorisOwnFileIsReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kalvoris);
    QCOMPARE(isSettingsFile(content), kalvoris);
    for (const bool behindLink : { false, true }) {
        WorkDir dir;
        const QString file = behindLink ? QStringLiteral("store/other.ini") : QStringLiteral("config.ini");
        if (behindLink) {
            QVERIFY(QDir(dir.path()).mkdir("store"));
            QVERIFY(::symlink("store/other.ini", "config.ini") == 0);
        }
        dir.write(content, file);
        const Settings lenient = LoadSettings(dayFirstLocale()); // read as ever, whoever's it is
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const Settings expected = readSettings(buffer, dayFirstLocale());
        QCOMPARE(lenient.ShutState, expected.ShutState);
        QCOMPARE(lenient.MonthFirst, expected.MonthFirst);

        const SaveResult result = SaveSettings({ 1, true });
        if (kalvoris) {
            QVERIFY2(result.saved, qPrintable(result.reason));
            QCOMPARE(dir.read(file), QByteArray("1\r\n#TRUE#\r\n"));
        } else {
            QVERIFY(!result.saved);
            QVERIFY(result.refused);
            QVERIFY2(result.reason.contains(QLatin1String("looks like another program's file"))
                    && result.reason.contains(QLatin1String("move that file away")),
                qPrintable(result.reason));
            if (behindLink)
                QVERIFY2(result.reason.contains(dir.path(file)), qPrintable(result.reason));
            QCOMPARE(dir.read(file), content); // byte for byte
            const Settings held = LoadSettings(dayFirstLocale());
            QCOMPARE(int(held.ShutState), 1); // the choices hold for the run
            QCOMPARE(held.MonthFirst, true);
        }
        QCOMPARE(dir.entries(), behindLink ? (QStringList { "config.ini", "store" }) : QStringList { "config.ini" });
        SaveSettings({ 0, false }); // leaves no choices held over for the next row
    }
}

void TestSettings::lockedFileIsKept_data()
{
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownedByAnother"); // by another user than the ordinary one
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<bool>("behindLink");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("read-only for everyone, root") << 0444 << false << true << false << false;
    QTest::newRow("read-only for everyone, root, behind a link") << 0444 << false << true << true << false;
    QTest::newRow("no permissions at all, root") << 0000 << false << true << false << false;
    QTest::newRow("read-only for everyone, ordinary user") << 0444 << false << false << false << false;
    QTest::newRow("another user's file, ordinary user") << 0644 << true << false << false << false;
    QTest::newRow("another user's file in a link, ordinary user") << 0644 << true << false << true << false;
    // A write bit, whoever's: root may write it, so it is no lock for root.
    QTest::newRow("writable by its owner only, root") << 0600 << true << true << false << true;
    QTest::newRow("another user's file the group may write, ordinary user")
        << 0664 << true << false << false << true;
    // clang-format on
}

void TestSettings::lockedFileIsKept()
{
    QFETCH(int, mode);
    QFETCH(bool, ownedByAnother);
    QFETCH(bool, asRoot);
    QFETCH(bool, behindLink);
    QFETCH(bool, replaced);
    if ((asRoot || ownedByAnother) && ::geteuid() != 0)
        QSKIP("needs root");
    constexpr gid_t Group = 4322;
    WorkDir dir;
    QVERIFY(::chmod(qPrintable(dir.path()), 0777) == 0); // anyone may make names here
    const QString file = behindLink ? QStringLiteral("store/kalvori.ini") : QStringLiteral("config.ini");
    if (behindLink) {
        QVERIFY(QDir(dir.path()).mkdir("store"));
        QVERIFY(::chmod(qPrintable(dir.path("store")), 0777) == 0);
        QVERIFY(::symlink("store/kalvori.ini", "config.ini") == 0);
    }
    dir.write(OldContent, file);
    if (ownedByAnother)
        QVERIFY(::chown(qPrintable(dir.path(file)), 4321, Group) == 0);
    else if (!asRoot && ::geteuid() == 0)
        QVERIFY(::chown(qPrintable(dir.path(file)), Nobody, Nobody) == 0); // the ordinary user's own
    QVERIFY(::chmod(qPrintable(dir.path(file)), mode_t(mode)) == 0);
    const struct stat before = statOf(dir.path(file));

    const QByteArray result = inChild([asRoot, Group]() -> QByteArray {
        if (!asRoot && !becomeOrdinaryUser({ Group }))
            return "no ordinary user";
        const SaveResult saved = SaveSettings({ 0, true });
        const Settings held = LoadSettings(dayFirstLocale());
        return outcome(saved) + (saved.refused ? " (refused)" : "") + " | "
            + (held.ShutState == 0 && held.MonthFirst ? "held" : "not held");
    });
    if (replaced) {
        QCOMPARE(result, QByteArray("saved | held"));
        QCOMPARE(dir.read(file), QByteArray("0\r\n#TRUE#\r\n"));
        return;
    }
    QVERIFY2(result.contains("has no write permission") && result.contains("make the file writable")
            && result.endsWith("(refused) | held"),
        result.constData());
    QCOMPARE(dir.read(file), OldContent);
    const struct stat after = statOf(dir.path(file));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(octal(after.st_mode), octal(before.st_mode));
    QCOMPARE(after.st_uid, before.st_uid);
}

void TestSettings::killedSavesLeaveOldOrNew()
{
    // A child saves two settings in turn, as fast as it can, and is killed at a random
    // moment, again and again. Whatever the moment, config.ini holds one of the two
    // whole files. Replacing a file needs a second name, a temporary one of the save's
    // own ("config.ini.saving-" and six letters or digits); a kill can leave it behind,
    // holding one of the two files, and a later save removes it.
    WorkDir dir;
    const QByteArray a("0\r\n#TRUE#\r\n"), b("1\r\n#FALSE#\r\n");
    QVERIFY(SaveSettings({ 0, true }));
    const QRegularExpression temporaryName(QStringLiteral("^config\\.ini\\.saving-[A-Za-z0-9]{6}$"));
    std::mt19937 rng(7);
    constexpr int Kills = 200;
    int leftBehind = 0;
    for (int i = 0; i < Kills; ++i) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (short k = 0;; k ^= 1)
                SaveSettings({ k, k == 0 });
        }
        ::usleep(100 + rng() % 2000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const QByteArray content = dir.read();
        QVERIFY2(content == a || content == b, content.toHex().constData());
        const QStringList entries = dir.entries();
        QVERIFY2(entries.contains("config.ini"), qPrintable(entries.join(' ')));
        for (const QString &name : entries) {
            if (name == QLatin1String("config.ini"))
                continue;
            QVERIFY2(temporaryName.match(name).hasMatch(), qPrintable(name));
            const QByteArray left = dir.read(name);
            QVERIFY2(left.isEmpty() || left == a || left == b, left.toHex().constData());
            ++leftBehind;
        }
    }
    QVERIFY(SaveSettings({ 2, true }));
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
    QCOMPARE(dir.read(), QByteArray("2\r\n#TRUE#\r\n"));
    qInfo("%d kills, %d temporary names left behind", Kills, leftBehind);
}

void TestSettings::twoKalvorisSavingAtOnce()
{
    // Two programs in one folder, each saving its own settings as fast as it can, while
    // this one reads the file: every read finds one of the files a save writes, whole,
    // no save fails, and when both are done no temporary name is left.
    WorkDir dir;
    QVERIFY(SaveSettings({ 0, true }));
    constexpr int Saves = 400;
    const auto saver = [](short shutState) {
        return [shutState] {
            int failed = 0;
            QByteArray reason;
            for (int i = 0; i < Saves; ++i) {
                const SaveResult result = SaveSettings({ shutState, i % 2 == 0 });
                if (!result.saved) {
                    ++failed;
                    reason = result.reason.toUtf8();
                }
            }
            return QByteArray::number(failed) + " failed " + reason;
        };
    };
    const Child first = startChild(saver(1));
    const Child second = startChild(saver(2));
    QVERIFY(first.pid > 0 && second.pid > 0);
    QSet<QByteArray> seen;
    int reads = 0;
    QByteArray wrong;
    const QSet<QByteArray> whole { settingsFileContent({ 0, true }), settingsFileContent({ 1, true }),
        settingsFileContent({ 1, false }), settingsFileContent({ 2, true }), settingsFileContent({ 2, false }) };
    const auto ended = [](pid_t pid) { // without collecting it, which finishChild does
        siginfo_t info {};
        return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
    };
    while (!ended(first.pid) || !ended(second.pid)) {
        const QByteArray content = dir.read();
        ++reads;
        if (!whole.contains(content))
            wrong = content;
        seen.insert(content);
    }
    QCOMPARE(finishChild(first), QByteArray("0 failed "));
    QCOMPARE(finishChild(second), QByteArray("0 failed "));
    QVERIFY2(wrong.isNull(), wrong.isEmpty() ? "an empty or missing file" : wrong.toHex().constData());
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
    const QByteArray last = dir.read();
    QVERIFY2(last == "1\r\n#FALSE#\r\n" || last == "2\r\n#FALSE#\r\n", last.constData());
    qInfo("%d reads while saving, %lld different files seen", reads, qlonglong(seen.size()));
}

void TestSettings::firstLineByValue_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("shutState");
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("2") << QByteArray("2") << 2;
    QTest::newRow("leading zero") << QByteArray("01") << 1;
    QTest::newRow("leading zeros") << QByteArray("0002") << 2;
    QTest::newRow("zero written twice") << QByteArray("00") << 0;
    QTest::newRow("many zeros") << QByteArray(200, '0') + "1" << 1;
    QTest::newRow("zeros and blanks") << QByteArray(" \t01 ") << 1;
    QTest::newRow("three") << QByteArray("3") << 0;
    QTest::newRow("ten") << QByteArray("10") << 0;
    QTest::newRow("zero, then ten") << QByteArray("010") << 0;
    QTest::newRow("one more than 16 bits hold") << QByteArray("65537") << 0;
    QTest::newRow("plus sign") << QByteArray("+1") << 0;
    QTest::newRow("minus sign") << QByteArray("-2") << 0;
    QTest::newRow("whole fraction") << QByteArray("1.0") << 0;
    QTest::newRow("half") << QByteArray("1.5") << 0;
    QTest::newRow("exponent") << QByteArray("1e0") << 0;
    QTest::newRow("hexadecimal") << QByteArray("0x1") << 0;
    QTest::newRow("two numbers") << QByteArray("1 2") << 0;
    QTest::newRow("blank") << QByteArray("  ") << 0;
}

void TestSettings::firstLineByValue()
{
    QFETCH(QByteArray, line);
    QFETCH(int, shutState);
    WorkDir dir;
    dir.write(line + "\r\n#TRUE#\r\n");
    const Settings s = LoadSettings(dayFirstLocale());
    QCOMPARE(int(s.ShutState), shutState);
    QCOMPARE(s.MonthFirst, true); // the second line is read as ever
}

void TestSettings::linkedFileIsReplacedThroughTheLink_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("links"); // "name>target"
    QTest::addColumn<QString>("file"); // where the settings end up
    QTest::addColumn<bool>("exists"); // whether that file is there before the save

    const QStringList store { "store" };
    QTest::newRow("relative target") << store << QStringList { "config.ini>store/kalvori.ini" }
                                     << "store/kalvori.ini" << true;
    QTest::newRow("absolute target") << store << QStringList { "config.ini>@store/kalvori.ini" }
                                     << "store/kalvori.ini" << true;
    // The second link's target is relative to its own folder, not to the working directory.
    QTest::newRow("chain of links") << QStringList { "links", "store" }
                                    << QStringList { "config.ini>links/settings", "links/settings>../store/kalvori.ini" }
                                    << "store/kalvori.ini" << true;
    QTest::newRow("dangling link") << store << QStringList { "config.ini>store/kalvori.ini" } << "store/kalvori.ini"
                                   << false;
    QTest::newRow("dangling at the end of a chain")
        << QStringList { "links", "store" }
        << QStringList { "config.ini>links/settings", "links/settings>../store/kalvori.ini" } << "store/kalvori.ini"
        << false;
    // clang-format on
}

void TestSettings::linkedFileIsReplacedThroughTheLink()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, links);
    QFETCH(QString, file);
    QFETCH(bool, exists);
    WorkDir dir;
    for (const QString &folder : folders)
        QVERIFY(QDir(dir.path()).mkpath(folder));
    if (exists)
        dir.write(OldContent, file);
    QStringList expected = folders;
    expected << file;
    for (const QString &link : links) {
        const auto [name, target] = linkOf(link, dir);
        QVERIFY(::symlink(qPrintable(target), qPrintable(dir.path(name))) == 0);
        expected << name;
    }
    expected.sort();

    const SaveResult result = SaveSettings({ 1, true });
    QVERIFY2(result.saved, qPrintable(result.reason));
    QCOMPARE(dir.read(file), QByteArray("1\r\n#TRUE#\r\n"));
    for (const QString &link : links) {
        const auto [name, target] = linkOf(link, dir);
        QCOMPARE(linkText(dir.path(name)), target); // every link stays as it was
    }
    QCOMPARE(tree(dir.path()), expected); // and no second name is left beside the file
    const Settings back = LoadSettings(dayFirstLocale());
    QCOMPARE(int(back.ShutState), 1);
    QCOMPARE(back.MonthFirst, true);
}

void TestSettings::permissionsAreKept_data()
{
    QTest::addColumn<int>("mode"); // of the file before the save; 0 for no file
    QTest::addColumn<int>("mask"); // the process's umask
    QTest::addColumn<bool>("behindLink");
    QTest::addColumn<int>("expected");
    QTest::newRow("private file") << 0600 << 022 << false << 0600;
    QTest::newRow("group may read") << 0640 << 022 << false << 0640;
    QTest::newRow("wider than the umask allows") << 0666 << 077 << false << 0666;
    QTest::newRow("private file behind a link") << 0600 << 022 << true << 0600;
    QTest::newRow("new file follows the umask") << 0 << 027 << false << 0640;
}

void TestSettings::permissionsAreKept()
{
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(bool, behindLink);
    QFETCH(int, expected);
    WorkDir dir;
    const mode_t previous = ::umask(mode_t(mask));
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    const QString file = behindLink ? QStringLiteral("store/kalvori.ini") : QStringLiteral("config.ini");
    if (behindLink) {
        QVERIFY(QDir(dir.path()).mkdir("store"));
        QVERIFY(::symlink("store/kalvori.ini", qPrintable(dir.path("config.ini"))) == 0);
    }
    if (mode) {
        dir.write(OldContent, file);
        QVERIFY(::chmod(qPrintable(dir.path(file)), mode_t(mode)) == 0);
    }
    QVERIFY(SaveSettings({ 0, true }));
    QCOMPARE(dir.read(file), QByteArray("0\r\n#TRUE#\r\n"));
    QCOMPARE(octal(statOf(dir.path(file)).st_mode), octal(mode_t(expected)));
}

void TestSettings::ownerIsKept()
{
    if (::geteuid() != 0)
        QSKIP("giving a file another owner needs root");
    WorkDir dir;
    const QString file = dir.path("config.ini");
    dir.write(OldContent);
    QVERIFY(::chown(qPrintable(file), 4321, 4322) == 0);
    QVERIFY(::chmod(qPrintable(file), 0640) == 0);
    QVERIFY(SaveSettings({ 1, false }));
    struct stat st = statOf(file);
    QCOMPARE(st.st_uid, uid_t(4321));
    QCOMPARE(st.st_gid, gid_t(4322));
    QCOMPARE(octal(st.st_mode), QStringLiteral("640"));
    QCOMPARE(dir.read(), QByteArray("1\r\n#FALSE#\r\n"));

    // An ordinary user may not give the file another owner, only a group of their own;
    // the save goes on and keeps what it may.
    QVERIFY(::chmod(qPrintable(file), 0666) == 0);
    QVERIFY(::chmod(qPrintable(dir.path()), 0777) == 0);
    const QByteArray result = inChild([] {
        return becomeOrdinaryUser({ 4322 }) ? outcome(SaveSettings({ 2, true })) : QByteArray("no ordinary user");
    });
    QCOMPARE(result, QByteArray("saved"));
    st = statOf(file);
    QCOMPARE(st.st_uid, Nobody);
    QCOMPARE(st.st_gid, gid_t(4322));
    QCOMPARE(octal(st.st_mode), QStringLiteral("666"));
    QCOMPARE(dir.read(), QByteArray("2\r\n#TRUE#\r\n"));
}

void TestSettings::directoryTakingNoNewNames_data()
{
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("behindLink");
    QTest::newRow("read-only directory") << int(ReadOnly) << false;
    QTest::newRow("read-only directory, behind a link") << int(ReadOnly) << true;
    QTest::newRow("immutable directory") << int(Immutable) << false;
    // Anyone may add names here, but only the owner may take this file's name away.
    QTest::newRow("sticky directory, another user's file") << int(Sticky) << false;
}

void TestSettings::directoryTakingNoNewNames()
{
    QFETCH(int, refusal);
    QFETCH(bool, behindLink);
    WorkDir dir;
    const QString file = behindLink ? QStringLiteral("store/kalvori.ini") : QStringLiteral("config.ini");
    const QString folder = behindLink ? dir.path("store") : dir.path();
    if (behindLink) {
        QVERIFY(QDir(dir.path()).mkdir("store"));
        QVERIFY(::symlink("store/kalvori.ini", qPrintable(dir.path("config.ini"))) == 0);
        QVERIFY(::chmod(qPrintable(dir.path()), 0755) == 0); // an ordinary user may pass through
    }
    dir.write(OldContent, file);
    QVERIFY(::chmod(qPrintable(dir.path(file)), 0666) == 0);
    const struct stat before = statOf(dir.path(file));
    const QStringList names = tree(dir.path());

    bool asOrdinaryUser = true;
    std::function<void()> undo;
    const auto restore = qScopeGuard([&undo] {
        if (undo)
            undo();
    });
    switch (refusal) {
    case ReadOnly:
        QVERIFY(::chmod(qPrintable(folder), 0555) == 0);
        undo = [folder] { ::chmod(qPrintable(folder), 0755); };
        break;
    case Immutable:
        asOrdinaryUser = false; // not even root may add a name
        if (const int error = setImmutable(folder, true))
            QSKIP(qPrintable("the immutable attribute cannot be set here: " + reasonFor(error)));
        undo = [folder] { setImmutable(folder, false); };
        break;
    case Sticky:
        if (::geteuid() != 0)
            QSKIP("a file of another user needs root");
        QVERIFY(::chmod(qPrintable(folder), 01777) == 0);
        undo = [folder] { ::chmod(qPrintable(folder), 0755); };
        break;
    }
    const QByteArray result = inChild([asOrdinaryUser] {
        if (asOrdinaryUser && !becomeOrdinaryUser())
            return QByteArray("no ordinary user");
        return outcome(SaveSettings({ 0, true }));
    });
    QCOMPARE(result, QByteArray("saved"));
    QCOMPARE(dir.read(file), QByteArray("0\r\n#TRUE#\r\n")); // 11 bytes over 12: cut to length
    const struct stat after = statOf(dir.path(file));
    QCOMPARE(after.st_ino, before.st_ino); // the same file, rewritten where it is
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(octal(after.st_mode), octal(before.st_mode));
    QCOMPARE(tree(dir.path()), names); // and no other name was made
}

void TestSettings::savesWithoutProc()
{
    WorkDir dir;
    const QByteArray result = inChild([]() -> QByteArray {
        if (const QByteArray why = ownMounts(); !why.isEmpty())
            return why;
        if (::mount("none", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=4k") != 0)
            return "skip: /proc cannot be hidden here: " + QByteArray(std::strerror(errno));
        if (::access("/proc/self/fd", F_OK) == 0)
            return "/proc/self/fd is still there";
        QByteArray log = "new file " + outcome(SaveSettings({ 1, false }));
        if (::chmod("config.ini", 0600) != 0)
            return "cannot chmod";
        log += ", over it " + outcome(SaveSettings({ 0, true }));
        return log;
    });
    if (result.startsWith("skip: "))
        QSKIP(result.mid(6).constData());
    QCOMPARE(result, QByteArray("new file saved, over it saved"));
    QCOMPARE(dir.read(), QByteArray("0\r\n#TRUE#\r\n"));
    QCOMPARE(octal(statOf(dir.path("config.ini")).st_mode), QStringLiteral("600"));
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
}

void TestSettings::failureReason_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("reason"); // %1: the working folder
    QTest::newRow("link to itself") << int(LinkToItself)
                                    << "It is a loop of links, or a chain of links too long to follow.";
    QTest::newRow("link into a missing folder")
        << int(LinkIntoMissingFolder) << "It leads to %1/missing/kalvori.ini, in a folder that does not exist.";
    QTest::newRow("read-only directory, no file") << int(ReadOnlyWithoutFile) << reasonFor(EACCES);
    QTest::newRow("full file system") << int(FullFileSystem) << reasonFor(ENOSPC);
    QTest::newRow("another user's link in a sticky directory") << int(StrangersLink) << reasonFor(EACCES);
}

void TestSettings::failureReason()
{
    QFETCH(int, failing);
    QFETCH(QString, reason);
    WorkDir dir;
    std::function<void()> undo;
    const auto restore = qScopeGuard([&undo] {
        if (undo)
            undo();
    });
    switch (failing) {
    case LinkToItself:
        QVERIFY(::symlink("config.ini", "config.ini") == 0);
        break;
    case LinkIntoMissingFolder:
        QVERIFY(::symlink("missing/kalvori.ini", "config.ini") == 0);
        break;
    case ReadOnlyWithoutFile:
        QVERIFY(::chmod(qPrintable(dir.path()), 0555) == 0);
        undo = [&dir] { ::chmod(qPrintable(dir.path()), 0755); };
        break;
    case StrangersLink:
        if (::geteuid() != 0)
            QSKIP("a link of another user needs root");
        if (!linksProtected())
            QSKIP("this kernel follows any link in a sticky directory (fs.protected_symlinks is 0)");
        QVERIFY(QDir(dir.path()).mkdir("store"));
        dir.write(OldContent, QStringLiteral("store/kalvori.ini"));
        QVERIFY(::chmod(qPrintable(dir.path()), 01777) == 0);
        undo = [&dir] { ::chmod(qPrintable(dir.path()), 0755); };
        QCOMPARE(inChild([] {
            return becomeOrdinaryUser() && ::symlink("store/kalvori.ini", "config.ini") == 0 ? QByteArray("linked")
                                                                                             : QByteArray("no link");
        }),
            QByteArray("linked"));
        break;
    }
    const QStringList names = tree(dir.path());

    const QByteArray result = inChild([failing, &dir]() -> QByteArray {
        if (failing == ReadOnlyWithoutFile && !becomeOrdinaryUser())
            return "no ordinary user";
        if (failing == FullFileSystem) {
            // A small file system of the child's own, holding the old file and full to the brim.
            if (const QByteArray why = ownMounts(); !why.isEmpty())
                return why;
            if (::mount("none", qPrintable(dir.path()), "tmpfs", 0, "size=16k") != 0
                || ::chdir(qPrintable(dir.path())) != 0)
                return "skip: no small file system here: " + QByteArray(std::strerror(errno));
            QFile old(QStringLiteral("config.ini"));
            if (!old.open(QIODevice::WriteOnly) || old.write(OldContent) != OldContent.size() || !old.flush())
                return "cannot write the old file";
            old.close();
            const int filler = ::open("filler", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            const QByteArray block(4096, 'x');
            while (::write(filler, block.constData(), size_t(block.size())) > 0) { }
            ::close(filler);
        }
        const SaveResult saved = SaveSettings({ 1, true });
        QByteArray report = saved.saved ? QByteArray("saved") : saved.reason.toLocal8Bit();
        if (failing == FullFileSystem) {
            QFile old(QStringLiteral("config.ini"));
            report += '|' + (old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray("unreadable"));
            report += '|' + QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toLocal8Bit();
        }
        return report;
    });
    if (result.startsWith("skip: "))
        QSKIP(result.mid(6).constData());
    const QList<QByteArray> parts = result.split('|');
    QCOMPARE(
        QString::fromLocal8Bit(parts.first()), reason.contains(QLatin1String("%1")) ? reason.arg(dir.path()) : reason);
    if (failing == FullFileSystem) {
        QCOMPARE(parts.value(1), OldContent); // a full disk leaves the old file whole
        QCOMPARE(parts.value(2), QByteArray("config.ini filler"));
    }
    if (failing == StrangersLink)
        QCOMPARE(dir.read(QStringLiteral("store/kalvori.ini")), OldContent);
    QCOMPARE(tree(dir.path()), names); // nothing left behind
}

void TestSettings::removedWorkingFolder()
{
    // The folder Kalvori runs in is removed while it runs: the reason says so, by its path.
    WorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("gone"));
    const QString gone = dir.path("gone");
    const QByteArray result = inChild([gone] {
        if (::chdir(qPrintable(gone)) != 0 || ::rmdir(qPrintable(gone)) != 0)
            return QByteArray("cannot remove the folder");
        return outcome(SaveSettings({ 1, true })) + " | " + settingsFilePath().toUtf8();
    });
    QCOMPARE(
        result, "not saved: The folder " + gone.toUtf8() + " no longer exists. | " + gone.toUtf8() + "/config.ini");
}

void TestSettings::unsavedSettingsHoldForTheRun()
{
    WorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("config.ini")); // no file can take its place
    for (const Settings &chosen : { Settings { 1, true }, Settings { 2, false } }) {
        QVERIFY(!SaveSettings(chosen));
        const Settings back = LoadSettings(dayFirstLocale());
        QCOMPARE(back.ShutState, chosen.ShutState);
        QCOMPARE(back.MonthFirst, chosen.MonthFirst);
    }
    {
        WorkDir other; // another working directory, another file: read as it is
        const Settings s = LoadSettings(monthFirstLocale());
        QCOMPARE(int(s.ShutState), 0);
        QCOMPARE(s.MonthFirst, true);
    }
    QVERIFY(QDir(dir.path()).rmdir("config.ini"));
    QVERIFY(SaveSettings({ 0, true }));
    dir.write("1\r\n#FALSE#\r\n"); // edited by hand: once a save succeeds, the file counts again
    const Settings s = LoadSettings(monthFirstLocale());
    QCOMPARE(int(s.ShutState), 1);
    QCOMPARE(s.MonthFirst, false);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
