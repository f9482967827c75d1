// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The settings file and its store: the exact bytes, the lenient reading and the rule for
// Kalvori's own file, what happens when the file cannot be read or written and what the
// user is told then, how a save keeps the user's file where and as the user made it
// (links, permissions, owner, a directory that takes no new names, no /proc), and what a
// save leaves alone: pipes, sockets, devices, folders, other programs' files and locked
// files, and the temporary files of another save running at the same time. The
// mechanics of a safe replace on their own are tst_safereplace's.

#include "civil.h"
#include "files.h"
#include "fileshapes.h"
#include "settings/format.h"
#include "settings/store.h"
#include "workdir.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include <csignal>
#include <optional>
#include <random>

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

const QByteArray OldContent("2\r\n#FALSE#\r\n"); // 12 bytes, one longer than "0\r\n#TRUE#\r\n"

QByteArray outcome(const SaveResult &result)
{
    return result.saved ? QByteArray("saved") : "not saved: " + result.reason.toLocal8Bit();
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
enum Failing {
    LinkToItself,
    LinkIntoMissingFolder,
    LinkIntoUnreadableFolder,
    ReadOnlyWithoutFile,
    WriteOnlyFile,
    FullFileSystem,
    StrangersLink
};

// How config.ini reaches it.
enum Reach { Named, ThroughLink, ThroughChain };

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void bytesWritten_data();
    void bytesWritten();
    void roundTrip();
    void fileShapes_data();
    void fileShapes();
    void lenientReading_data();
    void lenientReading();
    void defaultsFollowTheLocale();
    void directoryInPlaceOfTheFile();
    void unwritableDirectoryKeepsTheOldFile();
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
    void hardLinkKeepsBothNames();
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
    SettingsStore store;
    dir.write("  0002 \r\n\t#false#  \r\n\r\n\r\n"); // hand-edited, longer than any file Kalvori writes
    QVERIFY(store.SaveSettings({ short(shutState), monthFirst }));
    QCOMPARE(dir.read(), expected);
    QCOMPARE(dir.entries(), QStringList { "config.ini" }); // no temporary file left beside it
}

void TestSettings::roundTrip()
{
    WorkDir dir;
    SettingsStore store;
    for (short shut : { 0, 1, 2 }) {
        for (bool monthFirst : { false, true }) {
            QVERIFY(store.SaveSettings({ shut, monthFirst }));
            for (const auto &locale : { monthFirstLocale(), dayFirstLocale() }) {
                const Settings back = store.LoadSettings(locale);
                QCOMPARE(back.ShutState, shut);
                QCOMPARE(back.MonthFirst, monthFirst);
            }
        }
    }
}

void TestSettings::fileShapes_data()
{
    addFileShapeRows();
}

void TestSettings::fileShapes()
{
    QFETCH(QByteArray, content);
    QFETCH(int, shutState);
    QFETCH(bool, monthFirst);
    QFETCH(bool, kalvoris);
    const Settings s = readSettings(content, dayFirstLocale());
    QCOMPARE(int(s.ShutState), shutState);
    QCOMPARE(s.MonthFirst, monthFirst);
    QCOMPARE(isSettingsFile(content), kalvoris);
    // The start of the file is all the reading needs.
    const Settings fromStart
        = readSettings(QByteArrayView(content).first(std::min(content.size(), SettingsReadLength)), dayFirstLocale());
    QCOMPARE(int(fromStart.ShutState), shutState);
    QCOMPARE(fromStart.MonthFirst, monthFirst);
    // A save killed while it rewrites a file where it is leaves what is still Kalvori's own.
    if (kalvoris)
        QVERIFY(isSettingsFile(paddedSettingsContent(settingsFileContent(s), content.size())));
}

void TestSettings::lenientReading_data()
{
    addFileShapeRows();
}

void TestSettings::lenientReading()
{
    QFETCH(QByteArray, content);
    QFETCH(int, shutState);
    QFETCH(bool, monthFirst);
    WorkDir dir;
    SettingsStore store;
    dir.write(content);
    const Settings s = store.LoadSettings(dayFirstLocale());
    QCOMPARE(int(s.ShutState), shutState);
    QCOMPARE(s.MonthFirst, monthFirst);
    QCOMPARE(dir.read(), content); // reading never changes the file
}

void TestSettings::defaultsFollowTheLocale()
{
    WorkDir dir; // no config.ini
    SettingsStore store;
    QCOMPARE(store.LoadSettings(monthFirstLocale()).MonthFirst, true);
    QCOMPARE(store.LoadSettings(dayFirstLocale()).MonthFirst, false);
    QCOMPARE(int(store.LoadSettings(monthFirstLocale()).ShutState), 0);
    QVERIFY(dir.entries().isEmpty()); // reading creates nothing
}

void TestSettings::directoryInPlaceOfTheFile()
{
    WorkDir dir;
    SettingsStore store;
    QVERIFY(QDir(dir.path()).mkdir("config.ini"));
    QCOMPARE(store.LoadSettings(monthFirstLocale()).MonthFirst, true);
    const SaveResult result = store.SaveSettings({ 1, false });
    QVERIFY(!result.saved);
    QVERIFY(result.refused);
    QCOMPARE(result.reason, QStringLiteral("It is a folder, not a settings file, so Kalvori leaves it as it is."));
    QVERIFY(QFileInfo(dir.path("config.ini")).isDir());
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
}

void TestSettings::unwritableDirectoryKeepsTheOldFile()
{
    WorkDir dir;
    SettingsStore store;
    const QByteArray old("2\r\n#FALSE#\r\n");
    dir.write(old);
    // Neither a new name nor the file itself may be written, whoever runs the test.
    QVERIFY(::chmod(qPrintable(dir.path("config.ini")), 0444) == 0);
    QVERIFY(::chmod(qPrintable(dir.path()), 0555) == 0);
    // A file without a write bit is locked, for root too.
    const int result = asOrdinaryUser([&store] {
        const SaveResult result = store.SaveSettings({ 0, true });
        return !result.saved && result.refused
                && result.reason.startsWith(QLatin1String("It has no write permission, which Kalvori takes as a lock"))
            ? 0
            : 1;
    });
    ::chmod(qPrintable(dir.path()), 0755);
    QCOMPARE(result, 0);
    QCOMPARE(dir.read(), old);
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
}

void TestSettings::hugeFileReadsOnlyTwoLines()
{
    WorkDir dir;
    SettingsStore store;
    {
        QFile f(dir.path("config.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("1\r\n#TRUE#\r\n") == 11);
        QVERIFY(f.resize(qint64(1) << 30)); // 1 GiB, sparse
    }
    const qint64 before = bytesRead();
    QVERIFY(before >= 0);
    const Settings s = store.LoadSettings(dayFirstLocale());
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
    QCOMPARE(int(store.LoadSettings(dayFirstLocale()).ShutState), 0);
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
    SettingsStore store;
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

    const QByteArray result = inChild([&store] {
        ::alarm(5); // a load or a save that waits on the node never finishes
        const Settings read = store.LoadSettings(monthFirstLocale());
        const SaveResult saved = store.SaveSettings({ 1, false });
        const Settings after = store.LoadSettings(monthFirstLocale());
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
    addFileShapeRows();
}

void TestSettings::onlyKalvorisOwnFileIsReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(int, shutState);
    QFETCH(bool, monthFirst);
    QFETCH(bool, kalvoris);
    for (const bool behindLink : { false, true }) {
        WorkDir dir;
        SettingsStore store;
        const QString file = behindLink ? QStringLiteral("store/other.ini") : QStringLiteral("config.ini");
        if (behindLink) {
            QVERIFY(QDir(dir.path()).mkdir("store"));
            QVERIFY(::symlink("store/other.ini", "config.ini") == 0);
        }
        dir.write(content, file);
        const Settings lenient = store.LoadSettings(dayFirstLocale()); // read as ever, whoever's it is
        QCOMPARE(int(lenient.ShutState), shutState);
        QCOMPARE(lenient.MonthFirst, monthFirst);

        const SaveResult result = store.SaveSettings({ 1, true });
        if (kalvoris) {
            QVERIFY2(result.saved, qPrintable(result.reason));
            QCOMPARE(dir.read(file), QByteArray("1\r\n#TRUE#\r\n"));
        } else {
            QVERIFY(!result.saved);
            QVERIFY(result.refused);
            const QString says = behindLink
                ? QStringLiteral("It leads to %1, which looks like another program's file").arg(dir.path(file))
                : QStringLiteral("It looks like another program's file");
            QCOMPARE(result.reason,
                says
                    + QStringLiteral(
                        ", so Kalvori leaves it as it is. To let Kalvori keep your choices, move that file away."));
            QCOMPARE(dir.read(file), content); // byte for byte
            const Settings held = store.LoadSettings(dayFirstLocale());
            QCOMPARE(int(held.ShutState), 1); // the choices hold for the run
            QCOMPARE(held.MonthFirst, true);
        }
        QCOMPARE(dir.entries(), behindLink ? (QStringList { "config.ini", "store" }) : QStringList { "config.ini" });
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
        QSKIP("needs root, to act as root or to give the file another owner");
    constexpr gid_t Group = 4322;
    WorkDir dir;
    SettingsStore store;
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

    const QByteArray result = inChild([&store, asRoot, Group]() -> QByteArray {
        if (!asRoot && !becomeOrdinaryUser({ Group }))
            return "no ordinary user";
        const SaveResult saved = store.SaveSettings({ 0, true });
        const Settings held = store.LoadSettings(dayFirstLocale());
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
    SettingsStore store;
    const QByteArray a("0\r\n#TRUE#\r\n"), b("1\r\n#FALSE#\r\n");
    QVERIFY(store.SaveSettings({ 0, true }));
    const QRegularExpression temporaryName(QStringLiteral("^config\\.ini\\.saving-[A-Za-z0-9]{6}$"));
    std::mt19937 rng(7);
    constexpr int Kills = 200;
    int leftBehind = 0;
    for (int i = 0; i < Kills; ++i) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (short k = 0;; k ^= 1)
                store.SaveSettings({ k, k == 0 });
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
    QVERIFY(store.SaveSettings({ 2, true }));
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
    QCOMPARE(dir.read(), QByteArray("2\r\n#TRUE#\r\n"));
    qInfo("%d kills, %d temporary names left behind", Kills, leftBehind);
}

void TestSettings::twoKalvorisSavingAtOnce()
{
    // Two programs in one folder, each saving its own settings as fast as it can, while
    // this one reads the file: every read finds one of the files a save writes, whole
    // (never a missing, an empty or a half-written file), no save fails, and when both
    // are done no temporary name is left.
    WorkDir dir;
    QVERIFY(SettingsStore().SaveSettings({ 0, true }));
    constexpr int Saves = 400;
    const auto saver = [](short shutState) {
        return [shutState] {
            SettingsStore store;
            int failed = 0;
            QByteArray reason;
            for (int i = 0; i < Saves; ++i) {
                const SaveResult result = store.SaveSettings({ shutState, i % 2 == 0 });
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
    QByteArrayList wrong; // every read that found no whole file, as it found it
    const QSet<QByteArray> whole { settingsFileContent({ 0, true }), settingsFileContent({ 1, true }),
        settingsFileContent({ 1, false }), settingsFileContent({ 2, true }), settingsFileContent({ 2, false }) };
    const auto ended = [](pid_t pid) { // without collecting it, which finishChild does
        siginfo_t info {};
        return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
    };
    while (!ended(first.pid) || !ended(second.pid)) {
        QFile file(dir.path(SettingsFileName));
        if (!file.open(QIODevice::ReadOnly)) {
            wrong << "a missing file";
            continue;
        }
        const QByteArray content = file.readAll();
        ++reads;
        if (!whole.contains(content))
            wrong << (content.isEmpty() ? QByteArray("an empty file") : content.toHex());
        seen.insert(content);
    }
    QCOMPARE(finishChild(first), QByteArray("0 failed "));
    QCOMPARE(finishChild(second), QByteArray("0 failed "));
    QVERIFY2(wrong.isEmpty(),
        qPrintable(QString::number(wrong.size()) + QStringLiteral(" wrong reads, the first: ") + wrong.value(0)));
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
    SettingsStore store;
    dir.write(line + "\r\n#TRUE#\r\n");
    const Settings s = store.LoadSettings(dayFirstLocale());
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
    SettingsStore store;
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

    const SaveResult result = store.SaveSettings({ 1, true });
    QVERIFY2(result.saved, qPrintable(result.reason));
    QCOMPARE(dir.read(file), QByteArray("1\r\n#TRUE#\r\n"));
    for (const QString &link : links) {
        const auto [name, target] = linkOf(link, dir);
        QCOMPARE(linkText(dir.path(name)), target); // every link stays as it was
    }
    QCOMPARE(tree(dir.path()), expected); // and no second name is left beside the file
    const Settings back = store.LoadSettings(dayFirstLocale());
    QCOMPARE(int(back.ShutState), 1);
    QCOMPARE(back.MonthFirst, true);
}

void TestSettings::hardLinkKeepsBothNames()
{
    // config.ini with a second name: a save rewrites the file itself, so the other name
    // sees the new choices too, and nothing is left beside them.
    WorkDir dir;
    SettingsStore store;
    dir.write(OldContent, QStringLiteral("other.ini"));
    QVERIFY(::link(qPrintable(dir.path("other.ini")), qPrintable(dir.path("config.ini"))) == 0);
    QVERIFY(store.SaveSettings({ 0, true }));
    QCOMPARE(dir.read(), QByteArray("0\r\n#TRUE#\r\n"));
    QCOMPARE(dir.read(QStringLiteral("other.ini")), QByteArray("0\r\n#TRUE#\r\n"));
    QCOMPARE(statOf(dir.path("config.ini")).st_ino, statOf(dir.path("other.ini")).st_ino);
    QCOMPARE(dir.entries(), (QStringList { "config.ini", "other.ini" }));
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
    SettingsStore store;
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
    QVERIFY(store.SaveSettings({ 0, true }));
    QCOMPARE(dir.read(file), QByteArray("0\r\n#TRUE#\r\n"));
    QCOMPARE(octal(statOf(dir.path(file)).st_mode), octal(mode_t(expected)));
}

void TestSettings::ownerIsKept()
{
    if (::geteuid() != 0)
        QSKIP("giving a file another owner needs root");
    WorkDir dir;
    SettingsStore store;
    const QString file = dir.path("config.ini");
    dir.write(OldContent);
    QVERIFY(::chown(qPrintable(file), 4321, 4322) == 0);
    QVERIFY(::chmod(qPrintable(file), 0640) == 0);
    QVERIFY(store.SaveSettings({ 1, false }));
    struct stat st = statOf(file);
    QCOMPARE(st.st_uid, uid_t(4321));
    QCOMPARE(st.st_gid, gid_t(4322));
    QCOMPARE(octal(st.st_mode), QStringLiteral("640"));
    QCOMPARE(dir.read(), QByteArray("1\r\n#FALSE#\r\n"));

    // An ordinary user may not give the file another owner, only a group of their own;
    // the save goes on and keeps what it may.
    QVERIFY(::chmod(qPrintable(file), 0666) == 0);
    QVERIFY(::chmod(qPrintable(dir.path()), 0777) == 0);
    const QByteArray result = inChild([&store] {
        return becomeOrdinaryUser({ 4322 }) ? outcome(store.SaveSettings({ 2, true })) : QByteArray("no ordinary user");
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
    SettingsStore store;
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

    bool ordinaryUser = true;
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
        ordinaryUser = false; // not even root may add a name
        if (const int error = setImmutable(folder, true))
            QSKIP(qPrintable((::geteuid() != 0 ? QStringLiteral("needs root, to make a folder immutable: ")
                                               : QStringLiteral("the immutable attribute cannot be set here: "))
                + reasonFor(error)));
        undo = [folder] { setImmutable(folder, false); };
        break;
    case Sticky:
        if (::geteuid() != 0)
            QSKIP("a file of another user needs root");
        QVERIFY(::chmod(qPrintable(folder), 01777) == 0);
        undo = [folder] { ::chmod(qPrintable(folder), 0755); };
        break;
    }
    const QByteArray result = inChild([&store, ordinaryUser] {
        if (ordinaryUser && !becomeOrdinaryUser())
            return QByteArray("no ordinary user");
        return outcome(store.SaveSettings({ 0, true }));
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
    SettingsStore store;
    const QByteArray result = inChild([&store]() -> QByteArray {
        if (const QByteArray why = ownMounts(); !why.isEmpty())
            return why;
        if (::mount("none", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=4k") != 0)
            return "skip: /proc cannot be hidden here: " + QByteArray(std::strerror(errno));
        if (::access("/proc/self/fd", F_OK) == 0)
            return "/proc/self/fd is still there";
        QByteArray log = "new file " + outcome(store.SaveSettings({ 1, false }));
        if (::chmod("config.ini", 0600) != 0)
            return "cannot chmod";
        log += ", over it " + outcome(store.SaveSettings({ 0, true }));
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
    // A folder that is there but may not be looked into is no missing folder.
    QTest::newRow("link into a folder that may not be looked into")
        << int(LinkIntoUnreadableFolder) << reasonFor(EACCES);
    QTest::newRow("read-only directory, no file") << int(ReadOnlyWithoutFile) << reasonFor(EACCES);
    // What cannot be read cannot be judged Kalvori's own: it is not replaced.
    QTest::newRow("a file that may be written but not read") << int(WriteOnlyFile) << reasonFor(EACCES);
    QTest::newRow("full file system") << int(FullFileSystem) << reasonFor(ENOSPC);
    QTest::newRow("another user's link in a sticky directory") << int(StrangersLink) << reasonFor(EACCES);
}

void TestSettings::failureReason()
{
    QFETCH(int, failing);
    QFETCH(QString, reason);
    WorkDir dir;
    SettingsStore store;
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
    case LinkIntoUnreadableFolder:
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        dir.write(OldContent, QStringLiteral("locked/kalvori.ini"));
        QVERIFY(::symlink("locked/kalvori.ini", "config.ini") == 0);
        QVERIFY(::chmod(qPrintable(dir.path("locked")), 0) == 0);
        undo = [&dir] { ::chmod(qPrintable(dir.path("locked")), 0755); };
        break;
    case WriteOnlyFile:
        dir.write(OldContent);
        QVERIFY(::chmod(qPrintable(dir.path("config.ini")), 0222) == 0);
        QVERIFY(::chmod(qPrintable(dir.path()), 0777) == 0); // it could be replaced, were it Kalvori's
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

    const QByteArray result = inChild([&store, failing, &dir]() -> QByteArray {
        const bool ordinaryUser
            = failing == ReadOnlyWithoutFile || failing == WriteOnlyFile || failing == LinkIntoUnreadableFolder;
        if (ordinaryUser && !becomeOrdinaryUser())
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
        const SaveResult saved = store.SaveSettings({ 1, true });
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
    if (failing == WriteOnlyFile) {
        ::chmod(qPrintable(dir.path("config.ini")), 0644);
        QCOMPARE(dir.read(), OldContent);
    }
    if (undo)
        std::exchange(undo, nullptr)(); // to list what is in a locked folder
    QCOMPARE(tree(dir.path()), names); // nothing left behind
}

void TestSettings::removedWorkingFolder()
{
    // The folder Kalvori runs in is removed while it runs: the reason says so, by its path.
    WorkDir dir;
    SettingsStore store;
    QVERIFY(QDir(dir.path()).mkdir("gone"));
    const QString gone = dir.path("gone");
    const QByteArray result = inChild([&store, gone] {
        if (::chdir(qPrintable(gone)) != 0 || ::rmdir(qPrintable(gone)) != 0)
            return QByteArray("cannot remove the folder");
        return outcome(store.SaveSettings({ 1, true })) + " | " + store.filePath().toUtf8();
    });
    QCOMPARE(
        result, "not saved: The folder " + gone.toUtf8() + " no longer exists. | " + gone.toUtf8() + "/config.ini");
}

void TestSettings::unsavedSettingsHoldForTheRun()
{
    WorkDir dir;
    SettingsStore store;
    QVERIFY(QDir(dir.path()).mkdir("config.ini")); // no file can take its place
    for (const Settings &chosen : { Settings { 1, true }, Settings { 2, false } }) {
        QVERIFY(!store.SaveSettings(chosen));
        const Settings back = store.LoadSettings(dayFirstLocale());
        QCOMPARE(back.ShutState, chosen.ShutState);
        QCOMPARE(back.MonthFirst, chosen.MonthFirst);
    }
    {
        WorkDir other; // another working directory, another file: read as it is
        const Settings s = store.LoadSettings(monthFirstLocale());
        QCOMPARE(int(s.ShutState), 0);
        QCOMPARE(s.MonthFirst, true);
    }
    QVERIFY(QDir(dir.path()).rmdir("config.ini"));
    QVERIFY(store.SaveSettings({ 0, true }));
    dir.write("1\r\n#FALSE#\r\n"); // edited by hand: once a save succeeds, the file counts again
    const Settings s = store.LoadSettings(monthFirstLocale());
    QCOMPARE(int(s.ShutState), 1);
    QCOMPARE(s.MonthFirst, false);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
