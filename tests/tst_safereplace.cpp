// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Replacing a file safely, on its own, with a policy of the test's: what a replace finds
// and leaves alone, and the paths that depend on the file system and on the moment,
// brought about through the system calls the unit makes: short and interrupted reads and
// writes, read errors, a file system without unnamed files, hard links or an exchange of
// names, a folder that refuses the exchange, another program writing the name at the
// worst moment, a name that keeps changing, and what killed replaces leave behind.

#include "files.h"
#include "platform/safereplace.h"
#include "workdir.h"

#include <QtTest>

#include <sys/file.h>
#include <sys/xattr.h>

namespace {

// The test's own files start with "mine", or are empty; at most 64 bytes; a rewrite in
// place pads with '#'.
ReplacePolicy policy()
{
    return {
        64,
        [](std::string_view content) { return content.empty() || content.starts_with("mine"); },
        [](std::string_view content, std::size_t oldSize) {
            std::string bytes(content);
            if (oldSize > bytes.size())
                bytes.append(oldSize - bytes.size(), '#');
            return bytes;
        },
    };
}

ReplaceResult replace(const QString &name, const QByteArray &content, const SystemCalls &system = realSystemCalls())
{
    return replaceFile(QFile::encodeName(name).toStdString(), content.toStdString(), policy(), system);
}

QByteArray statusText(const ReplaceResult &result)
{
    static const char *const names[]
        = { "replaced", "unchanged", "pipe", "socket", "character device", "block device", "folder", "other node",
              "not own", "locked", "link loop", "missing folder", "folder removed", "kept changing", "failed" };
    QByteArray text = names[int(result.status)];
    if (result.status == ReplaceStatus::Failed)
        text += ": " + QByteArray(std::strerror(result.error));
    return text;
}

// What readRegularFile gives, or "none".
QByteArray readStart(const char *name, std::size_t maxBytes, const SystemCalls &system = realSystemCalls())
{
    const auto content = readRegularFile(name, maxBytes, system);
    return content ? QByteArray::fromStdString(*content) : QByteArray("none");
}

ino_t inodeOf(const QString &path)
{
    return statOf(path).st_ino;
}

// The names in dir beside name.
QStringList besides(const WorkDir &dir, const QString &name = QStringLiteral("file"))
{
    QStringList others = dir.entries();
    others.removeAll(name);
    return others;
}

// What a file system lacks, for the table of seams.
enum Lacks { NoUnnamedFiles = 1, NoHardLinks = 2, NoExchange = 4 };

SystemCalls lacking(int lacks)
{
    SystemCalls calls = realSystemCalls();
    if (lacks & NoUnnamedFiles)
        calls.openUnnamed = [](int, int, mode_t) {
            errno = EOPNOTSUPP;
            return -1;
        };
    if (lacks & NoHardLinks)
        calls.link = [](int, const char *, int, const char *, int) {
            errno = EPERM; // as vfat answers
            return -1;
        };
    if (lacks & NoExchange)
        calls.exchange = [](int, const char *, const char *) {
            errno = EINVAL;
            return -1;
        };
    return calls;
}

} // namespace

class TestSafeReplace : public QObject
{
    Q_OBJECT
private slots:
    void createsAndReplaces();
    void leavesAloneWhatIsNotItsOwn_data();
    void leavesAloneWhatIsNotItsOwn();
    void fileSystemsThatLackAFeature_data();
    void fileSystemsThatLackAFeature();
    void shortAndInterruptedWrites();
    void shortAndInterruptedReads();
    void readErrors();
    void refusedExchangeRewritesInPlace();
    void hardLinksAreKept();
    void attributesAreKept();
    void attributeThatCannotBeGivenKeepsTheFile();
    void unchangedFileIsNotWritten();
    void anotherProgramsFileIsPutBack();
    void givesUpWhenTheNameKeepsChanging();
    void temporaryNames_data();
    void temporaryNames();
    void whatKilledReplacesLeftIsRemoved();
};

void TestSafeReplace::createsAndReplaces()
{
    WorkDir dir;
    const ReplaceResult made = replace(QStringLiteral("file"), "mine, new");
    QCOMPARE(statusText(made), QByteArray("replaced"));
    QCOMPARE(QString::fromStdString(made.path), dir.path("file"));
    QCOMPARE(dir.read("file"), QByteArray("mine, new"));
    QVERIFY(::chmod(qPrintable(dir.path("file")), 0640) == 0);
    const ino_t before = inodeOf(dir.path("file"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, newer")), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, newer"));
    QVERIFY(inodeOf(dir.path("file")) != before); // a new file took the old one's place
    QCOMPARE(octal(statOf(dir.path("file")).st_mode), QStringLiteral("640"));
    QCOMPARE(besides(dir), QStringList());
    QCOMPARE(readStart("file", 1000), QByteArray("mine, newer"));
    QCOMPARE(readStart("file", 4), QByteArray("mine"));
    QCOMPARE(readStart("missing", 1000), QByteArray("none"));
}

void TestSafeReplace::leavesAloneWhatIsNotItsOwn_data()
{
    // clang-format off
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("a pipe") << "pipe" << QByteArray("pipe");
    QTest::newRow("a socket") << "socket" << QByteArray("socket");
    QTest::newRow("a folder") << "folder" << QByteArray("folder");
    QTest::newRow("a character device") << "character device" << QByteArray("character device");
    QTest::newRow("a block device") << "block device" << QByteArray("block device");
    QTest::newRow("another's content") << "theirs" << QByteArray("not own");
    QTest::newRow("its own content, but too large") << "large" << QByteArray("not own");
    QTest::newRow("its own content, no write bit") << "locked" << QByteArray("locked");
    QTest::newRow("a link to itself") << "loop" << QByteArray("link loop");
    QTest::newRow("a link into a missing folder") << "nowhere" << QByteArray("missing folder");
    // clang-format on
}

void TestSafeReplace::leavesAloneWhatIsNotItsOwn()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, status);
    WorkDir dir;
    const QString file = dir.path("file");
    int socketFd = -1;
    const auto closeSocket = qScopeGuard([&socketFd] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    const QHash<QString, Node> nodes { { "pipe", Pipe }, { "socket", Socket }, { "folder", Folder },
        { "character device", CharacterDevice }, { "block device", BlockDevice } };
    if (nodes.contains(what)) {
        if (const QByteArray why = makeNode(nodes.value(what), file, socketFd); !why.isEmpty())
            QSKIP(why.constData());
    } else if (what == QLatin1String("theirs")) {
        dir.write("theirs", "file");
    } else if (what == QLatin1String("large")) {
        dir.write("mine" + QByteArray(61, '.'), "file");
    } else if (what == QLatin1String("locked")) {
        dir.write("mine, locked", "file");
        QVERIFY(::chmod(qPrintable(file), 0444) == 0);
    } else if (what == QLatin1String("loop")) {
        QVERIFY(::symlink("file", qPrintable(file)) == 0);
    } else {
        QVERIFY(::symlink("missing/file", qPrintable(file)) == 0);
    }
    const struct stat before = statOf(file);
    const bool regular = S_ISREG(before.st_mode); // the test opens no pipe or device either
    const QByteArray content = regular ? dir.read("file") : QByteArray();
    const ReplaceResult result = replace(QStringLiteral("file"), "mine, new");
    QCOMPARE(statusText(result), status);
    if (what == QLatin1String("nowhere"))
        QCOMPARE(QString::fromStdString(result.path), dir.path("missing/file")); // where the link leads
    const struct stat after = statOf(file);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    if (regular)
        QCOMPARE(dir.read("file"), content);
    QCOMPARE(besides(dir), QStringList());
    // Only a regular file is read; anything else is never opened.
    QCOMPARE(readStart("file", 64) != "none", what == "theirs" || what == "large" || what == "locked");
}

void TestSafeReplace::fileSystemsThatLackAFeature_data()
{
    QTest::addColumn<int>("lacks");
    QTest::newRow("no unnamed files") << int(NoUnnamedFiles);
    QTest::newRow("no hard links") << int(NoHardLinks);
    QTest::newRow("no unnamed files and no hard links") << int(NoUnnamedFiles | NoHardLinks);
    QTest::newRow("no exchange of names") << int(NoExchange);
    QTest::newRow("none of them") << int(NoUnnamedFiles | NoHardLinks | NoExchange);
}

void TestSafeReplace::fileSystemsThatLackAFeature()
{
    QFETCH(int, lacks);
    WorkDir dir;
    const SystemCalls calls = lacking(lacks);
    // The first replace makes the file, the second replaces it.
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, first", calls)), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, first"));
    QCOMPARE(besides(dir), QStringList());
    QVERIFY(::chmod(qPrintable(dir.path("file")), 0600) == 0);
    const ino_t first = inodeOf(dir.path("file"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, second", calls)), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, second"));
    QVERIFY(inodeOf(dir.path("file")) != first);
    QCOMPARE(octal(statOf(dir.path("file")).st_mode), QStringLiteral("600"));
    QCOMPARE(besides(dir), QStringList());
}

void TestSafeReplace::shortAndInterruptedWrites()
{
    // Each write takes one byte at most, and every other one is interrupted first; in
    // every path a replace can take, the file comes out whole.
    int calls = 0;
    SystemCalls system = realSystemCalls();
    system.write = [&calls](int fd, const void *data, std::size_t size) -> ssize_t {
        if (++calls % 2) {
            errno = EINTR;
            return -1;
        }
        return ::write(fd, data, std::min<std::size_t>(size, 1));
    };
    SystemCalls inPlace = system;
    inPlace.exchange = [](int, const char *, const char *) {
        errno = EBUSY;
        return -1;
    };
    WorkDir dir;
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, made", system)), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, made"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, replaced", system)), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, replaced"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, in place", inPlace)), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, in place"));
    QVERIFY(calls > 2 * 3 * 10);
    QCOMPARE(besides(dir), QStringList());
}

void TestSafeReplace::shortAndInterruptedReads()
{
    // A file read a byte at a time, interrupted in between, is still judged by all of it:
    // read short, "the other one" would pass for "mine".
    int calls = 0;
    SystemCalls system = realSystemCalls();
    system.pread = [&calls](int fd, void *data, std::size_t size, off_t offset) -> ssize_t {
        if (++calls % 2) {
            errno = EINTR;
            return -1;
        }
        return ::pread(fd, data, std::min<std::size_t>(size, 1), offset);
    };
    WorkDir dir;
    dir.write("mine, old", "file");
    QCOMPARE(readStart("file", 64, system), QByteArray("mine, old"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new", system)), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, new"));
    dir.write("mine" + QByteArray(70, '.'), "file"); // its own start, but too large
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new", system)), QByteArray("not own"));
}

void TestSafeReplace::readErrors()
{
    SystemCalls system = realSystemCalls();
    system.pread = [](int, void *, std::size_t, off_t) -> ssize_t {
        errno = EIO;
        return -1;
    };
    WorkDir dir;
    dir.write("mine, old", "file");
    QCOMPARE(readStart("file", 64, system), QByteArray("none")); // nothing, rather than a part
    QCOMPARE(
        statusText(replace(QStringLiteral("file"), "mine, new", system)), QByteArray("failed: ") + std::strerror(EIO));
    QCOMPARE(dir.read("file"), QByteArray("mine, old"));
    QCOMPARE(besides(dir), QStringList());
}

void TestSafeReplace::refusedExchangeRewritesInPlace()
{
    // A folder whose names cannot be swapped (a file mounted in place, a sticky folder and
    // another user's file): the file is rewritten where it is. What stands over the rest
    // of a longer old file until it is cut to length is the policy's padding.
    QByteArrayList written;
    SystemCalls system = realSystemCalls();
    system.write = [&written](int fd, const void *data, std::size_t size) {
        written << QByteArray(static_cast<const char *>(data), qsizetype(size));
        return ::write(fd, data, size);
    };
    system.exchange = [](int, const char *, const char *) {
        errno = EBUSY;
        return -1;
    };
    WorkDir dir;
    dir.write("mine, a longer old file", "file");
    const ino_t before = inodeOf(dir.path("file"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new", system)), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, new"));
    QCOMPARE(inodeOf(dir.path("file")), before);
    QCOMPARE(written.last(), QByteArray("mine, new##############")); // as long as the old file
    QCOMPARE(besides(dir), QStringList());
}

void TestSafeReplace::hardLinksAreKept()
{
    // A file with a second name is rewritten where it is, so both names see the new bytes.
    WorkDir dir;
    dir.write("mine, a longer old file", "file");
    QVERIFY(::link(qPrintable(dir.path("file")), qPrintable(dir.path("other"))) == 0);
    const ino_t before = inodeOf(dir.path("file"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new")), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, new"));
    QCOMPARE(dir.read("other"), QByteArray("mine, new"));
    QCOMPARE(inodeOf(dir.path("file")), before);
    QCOMPARE(statOf(dir.path("file")).st_nlink, nlink_t(2));
    QCOMPARE(besides(dir), QStringList { "other" });
}

// An access control list as the kernel stores it (system.posix_acl_access): the owner
// may read and write, user 4321 and the group may read, others nothing.
QByteArray accessList()
{
    QByteArray acl;
    const auto le = [&acl](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += char((value >> (8 * i)) & 0xFF);
    };
    le(2, 4); // the format's version
    const struct
    {
        quint16 tag, permissions;
        quint32 id;
    } entries[] = { { 0x01, 6, 0xFFFFFFFF }, { 0x02, 4, 4321 }, { 0x04, 4, 0xFFFFFFFF }, { 0x10, 4, 0xFFFFFFFF },
        { 0x20, 0, 0xFFFFFFFF } };
    for (const auto &e : entries) {
        le(e.tag, 2);
        le(e.permissions, 2);
        le(e.id, 4);
    }
    return acl;
}

QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(256, '\0');
    const ssize_t n = ::getxattr(qPrintable(path), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray("none") : value.left(n);
}

void TestSafeReplace::attributesAreKept()
{
    // The new file takes the old one's extended attributes, and so its access control
    // list, before it takes its place.
    WorkDir dir;
    dir.write("mine, old", "file");
    const QString file = dir.path("file");
    if (::setxattr(qPrintable(file), "user.kalvori.note", "kept", 4, 0) != 0)
        QSKIP(qPrintable("this file system takes no user attributes: " + reasonFor(errno)));
    const QByteArray acl = accessList();
    const bool withAcl
        = ::setxattr(qPrintable(file), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) == 0;
    const ino_t before = inodeOf(file);
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new")), QByteArray("replaced"));
    QVERIFY(inodeOf(file) != before); // a new file, which took them
    QCOMPARE(dir.read("file"), QByteArray("mine, new"));
    QCOMPARE(attribute(file, "user.kalvori.note"), QByteArray("kept"));
    if (!withAcl)
        QSKIP("this file system takes no access control lists; the other attribute was kept");
    QCOMPARE(attribute(file, "system.posix_acl_access").toHex(), acl.toHex());
    QCOMPARE(octal(statOf(file).st_mode), QStringLiteral("640"));
}

void TestSafeReplace::attributeThatCannotBeGivenKeepsTheFile()
{
    // An attribute the new file could not be given (a "security." one, say, without the
    // privilege): the old file is kept and rewritten where it is, attribute and all.
    SystemCalls system = realSystemCalls();
    system.setAttribute = [](int, const char *, const void *, std::size_t) {
        errno = EPERM;
        return -1;
    };
    WorkDir dir;
    dir.write("mine, old", "file");
    const QString file = dir.path("file");
    if (::setxattr(qPrintable(file), "user.kalvori.note", "kept", 4, 0) != 0)
        QSKIP(qPrintable("this file system takes no user attributes: " + reasonFor(errno)));
    const ino_t before = inodeOf(file);
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new", system)), QByteArray("replaced"));
    QCOMPARE(inodeOf(file), before);
    QCOMPARE(dir.read("file"), QByteArray("mine, new"));
    QCOMPARE(attribute(file, "user.kalvori.note"), QByteArray("kept"));
    QCOMPARE(besides(dir), QStringList());
}

void TestSafeReplace::unchangedFileIsNotWritten()
{
    // A file that holds the bytes already is left alone, even one locked against writing.
    int writes = 0;
    SystemCalls system = realSystemCalls();
    system.write = [&writes](int fd, const void *data, std::size_t size) {
        ++writes;
        return ::write(fd, data, size);
    };
    WorkDir dir;
    dir.write("mine, the same", "file");
    QVERIFY(::chmod(qPrintable(dir.path("file")), 0444) == 0);
    const struct stat before = statOf(dir.path("file"));
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, the same", system)), QByteArray("unchanged"));
    QCOMPARE(writes, 0);
    const struct stat after = statOf(dir.path("file"));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    QCOMPARE(besides(dir), QStringList());
    // Other bytes for the locked file are refused, as ever.
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, other", system)), QByteArray("locked"));
    QCOMPARE(writes, 0);
}

void TestSafeReplace::anotherProgramsFileIsPutBack()
{
    // Another program writes the name after the replace judged what was there: the swap
    // finds its file, which goes back where it was, whole, and is never removed.
    bool swapped = false;
    SystemCalls system = realSystemCalls();
    system.exchange = [&swapped](int dirFd, const char *first, const char *second) {
        if (!std::exchange(swapped, true)) {
            const int fd = ::openat(dirFd, "theirs", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, "theirs", 6) != 6 || ::close(fd) != 0
                || ::renameat(dirFd, "theirs", dirFd, second) != 0)
                return -1;
        }
        return ::renameat2(dirFd, first, dirFd, second, RENAME_EXCHANGE);
    };
    WorkDir dir;
    dir.write("mine, old", "file");
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new", system)), QByteArray("not own"));
    QVERIFY(swapped);
    QCOMPARE(dir.read("file"), QByteArray("theirs"));
    QCOMPARE(besides(dir), QStringList());
}

void TestSafeReplace::givesUpWhenTheNameKeepsChanging()
{
    // On a file system without an exchange, the name is given a new file each time just
    // before the rename: the replace looks again, and in the end gives up rather than
    // replace a file it has not judged.
    int changes = 0;
    SystemCalls system = lacking(NoExchange);
    system.exchange = [&changes](int dirFd, const char *, const char *second) {
        ++changes;
        const int fd = ::openat(dirFd, "changed", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 && ::write(fd, "mine, changed", 13) == 13 && ::close(fd) == 0)
            ::renameat(dirFd, "changed", dirFd, second);
        errno = EINVAL;
        return -1;
    };
    WorkDir dir;
    dir.write("mine, old", "file");
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new", system)), QByteArray("kept changing"));
    QVERIFY2(changes > 1 && changes < 100, qPrintable(QString::number(changes)));
    QCOMPARE(dir.read("file"), QByteArray("mine, changed"));
    QCOMPARE(besides(dir), QStringList());
}

void TestSafeReplace::temporaryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("six letters and digits") << "file.saving-aZ09xY" << true;
    QTest::newRow("five") << "file.saving-aZ09x" << false;
    QTest::newRow("seven") << "file.saving-aZ09xYz" << false;
    QTest::newRow("not a letter or digit") << "file.saving-aZ0_xY" << false;
    QTest::newRow("a dot among them") << "file.saving-aZ0.xY" << false;
    QTest::newRow("another file's") << "other.saving-aZ09xY" << false;
    QTest::newRow("a longer file's") << "files.saving-aZ09xY" << false;
    QTest::newRow("another infix") << "file.saved-aZ09xYz" << false;
    QTest::newRow("the file itself") << "file" << false;
}

void TestSafeReplace::temporaryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, temporary);
    QCOMPARE(isTemporaryName(name.toStdString(), "file"), temporary);
}

void TestSafeReplace::whatKilledReplacesLeftIsRemoved()
{
    // A replace that finds the folder free of others removes the temporary names killed
    // replaces left, and nothing else: not another file's, not one that is not the
    // policy's own, not one another replace still holds open.
    WorkDir dir;
    dir.write("mine, old", "file");
    const QStringList left { "file.saving-aaaaaa", "file.saving-bbbbbb" };
    for (const QString &name : left)
        dir.write("mine, left", name);
    dir.write("theirs", "file.saving-cccccc");
    dir.write("mine", "file.saving-dddddd");
    const int held = ::open(qPrintable(dir.path("file.saving-dddddd")), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0 && ::flock(held, LOCK_SH) == 0);
    const auto release = qScopeGuard([held] { ::close(held); });
    dir.write("mine", "file.saving-eeeee");
    dir.write("mine", "other.saving-ffffff");
    QCOMPARE(statusText(replace(QStringLiteral("file"), "mine, new")), QByteArray("replaced"));
    QCOMPARE(dir.read("file"), QByteArray("mine, new"));
    QCOMPARE(besides(dir),
        (QStringList { "file.saving-cccccc", "file.saving-dddddd", "file.saving-eeeee", "other.saving-ffffff" }));
}

QTEST_GUILESS_MAIN(TestSafeReplace)
#include "tst_safereplace.moc"
