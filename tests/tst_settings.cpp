// The settings file: its exact bytes, lenient reading, and what happens when it cannot
// be read or written.

#include "app/settings.h"
#include "civil.h"
#include "workdir.h"

#include <QFile>
#include <QtTest>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    void pipeInPlaceOfTheFile();
    void killedSavesLeaveOldOrNew();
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
    dir.write("something much longer than the settings, to be replaced entirely\r\n\r\n\r\n");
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

void TestSettings::pipeInPlaceOfTheFile()
{
    WorkDir dir;
    QVERIFY(::mkfifo(qPrintable(dir.path("config.ini")), 0644) == 0);
    // No writer will ever come: reading must not wait for one.
    QCOMPARE(LoadSettings(monthFirstLocale()).MonthFirst, true);
    QVERIFY(SaveSettings({ 1, false })); // the pipe is replaced by the file
    QCOMPARE(dir.read(), QByteArray("1\r\n#FALSE#\r\n"));
}

void TestSettings::killedSavesLeaveOldOrNew()
{
    // A child saves two settings in turn, as fast as it can, and is killed at a random
    // moment, again and again. Whatever the moment, config.ini holds one of the two
    // whole files. Replacing a file needs a second name for two system calls; a kill
    // between them can leave config.ini.saving, which the next save removes.
    WorkDir dir;
    const QByteArray a("0\r\n#TRUE#\r\n"), b("1\r\n#FALSE#\r\n");
    QVERIFY(SaveSettings({ 0, true }));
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
        QVERIFY2(entries == QStringList { "config.ini" }
                         || entries == (QStringList { "config.ini", "config.ini.saving" }),
                 qPrintable(entries.join(' ')));
        leftBehind += entries.size() - 1;
    }
    QVERIFY(SaveSettings({ 2, true }));
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
    QCOMPARE(dir.read(), QByteArray("2\r\n#TRUE#\r\n"));
    qInfo("%d kills, %d left the temporary name behind", Kills, leftBehind);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
