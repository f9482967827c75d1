// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// What the command line decides before any window exists (tst_cli.py runs the program
// itself with it), where --user-config keeps the settings, and what makes two starts meet
// as one: the settings file's identity and the bus name made of it.

#include "app/commandline.h"
#include "app/displayguard.h"
#include "app/singleinstance.h"
#include "civil.h"
#include "settings/store.h"
#include "workdir.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Lets the enum be a column type, under the same name that QFETCH uses in parse().
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void argumentsForQt_data();
    void argumentsForQt();
    void userConfigFolder_data();
    void userConfigFolder();
    void firstSaveMakesThePrivateFolder();
    void sameFileHasOneIdentity();
    void aFolderMadeAnewIsAnotherFolder();
    void displayIdentity_data();
    void displayIdentity();
    void busNameIsValidAndPerFileAndDisplay();
    void sessionBusAddress();
    void platformFailureLine_data();
    void platformFailureLine();
};

void TestCommandLine::parse_data()
{
    // clang-format off
    using A = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<A>("action");
    QTest::addColumn<bool>("userConfig");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QStringList {} << A::Run << false << QString();
    QTest::newRow("--help") << QStringList { "--help" } << A::Help << false << QString();
    QTest::newRow("-h") << QStringList { "-h" } << A::Help << false << QString();
    QTest::newRow("--version") << QStringList { "--version" } << A::Version << false << QString();
    QTest::newRow("-v") << QStringList { "-v" } << A::Version << false << QString();
    // Help is given although --version comes first, so the outcome does not depend on the order of
    // the two.
    QTest::newRow("--help wins over --version") << QStringList { "--version", "--help" } << A::Help << false
                                                << QString();
    QTest::newRow("--user-config") << QStringList { "--user-config" } << A::Run << true << QString();
    // The flag is recorded even when the action is not to run.
    QTest::newRow("--help --user-config") << QStringList { "--help", "--user-config" } << A::Help << true
                                          << QString();
    // Qt's own, with one dash or two, a value apart or after "=": QApplication reads them.
    QTest::newRow("-platform offscreen") << QStringList { "-platform", "offscreen" } << A::Run << false << QString();
    QTest::newRow("--platform=offscreen") << QStringList { "--platform=offscreen" } << A::Run << false << QString();
    // The values apart, such as Fusion and :0, must be taken together with the option before them;
    // read by themselves they would be refused as stray arguments.
    QTest::newRow("Qt's options together")
        << QStringList { "-style", "Fusion", "-reverse", "-qwindowgeometry", "200x100+0+0", "--user-config",
               "-display", ":0" }
        << A::Run << true << QString();

    // Refused, naming the argument as it was typed.
    QTest::newRow("--bogus") << QStringList { "--bogus" } << A::Refuse << false << "unknown option '--bogus'";
    QTest::newRow("-bogus") << QStringList { "-bogus" } << A::Refuse << false << "unknown option '-bogus'";
    // Just the option's name is reported, without the value joined to it.
    QTest::newRow("--bogus=1") << QStringList { "--bogus=1" } << A::Refuse << false << "unknown option '--bogus'";
    QTest::newRow("-x, a letter that is no option") << QStringList { "-x" } << A::Refuse << false
                                                    << "unknown option '-x'";
    QTest::newRow("a stray argument") << QStringList { "stray" } << A::Refuse << false
                                      << "unexpected argument 'stray'";
    // A bad argument outweighs a request for help or for the version: the whole line is judged
    // before an action is settled.
    QTest::newRow("a stray argument after --help") << QStringList { "--help", "stray" } << A::Refuse << false
                                                   << "unexpected argument 'stray'";
    QTest::newRow("--bogus after --version") << QStringList { "--version", "--bogus" } << A::Refuse << false
                                             << "unknown option '--bogus'";
    // After a bare -- everything is a plain argument, even what looks like an option, and plain
    // arguments are not accepted.
    QTest::newRow("an option after --") << QStringList { "--", "--help" } << A::Refuse << false
                                        << "unexpected argument '--help'";
    QTest::newRow("a value missing after Qt's -platform") << QStringList { "-platform" } << A::Refuse << false
                                                         << "missing value after '-platform'";
    // The option is known, so the message is about the value and not about an unknown option.
    QTest::newRow("a value given to --user-config") << QStringList { "--user-config=foo" } << A::Refuse << false
                                                    << "unexpected value after '--user-config'";
    QTest::newRow("a file name, as a menu's %f would pass")
        << QStringList { "/home/user/notes.txt" } << A::Refuse << false << "unexpected argument '/home/user/notes.txt'";
    // clang-format on
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(bool, userConfig);
    QFETCH(QString, error);
    // The program's name goes first, as in argv, and is not itself judged as an argument.
    const CommandLine command = parseCommandLine(QStringList { QStringLiteral("kalvori") } + arguments);
    QCOMPARE(command.action, action);
    // For a refused line the table's value of this flag is a filler, so it is not compared.
    if (action != CommandLine::Action::Refuse)
        QCOMPARE(command.userConfig, userConfig);
    QCOMPARE(command.error, error);
    // The expected display is taken from the row itself: the argument after -display, or an empty
    // text without one. A row that uses -display must therefore give its value as the next
    // argument.
    const auto display = arguments.indexOf(QStringLiteral("-display"));
    QCOMPARE(command.display, display < 0 ? QString() : arguments.at(display + 1));
}

void TestCommandLine::argumentsForQt_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("forQt");
    QTest::newRow("nothing") << QStringList {} << QStringList {};
    QTest::newRow("a value apart stays") << QStringList { "-platform", "offscreen" }
                                         << QStringList { "-platform", "offscreen" };
    // A joined value is split off into an argument of its own, and the next row shows two dashes
    // becoming one.
    QTest::newRow("-platform=") << QStringList { "-platform=offscreen" } << QStringList { "-platform", "offscreen" };
    QTest::newRow("--platform=") << QStringList { "--platform=offscreen" } << QStringList { "-platform", "offscreen" };
    QTest::newRow("-display= with a colon") << QStringList { "-display=:0.0" } << QStringList { "-display", ":0.0" };
    // The split is at the first = sign, so further ones stay in the value.
    QTest::newRow("a value holding =") << QStringList { "--qwindowtitle=a=b" } << QStringList { "-qwindowtitle", "a=b" };
    // The empty value is kept as an empty argument. Dropping it would make whatever follows on the
    // line the value of -style.
    QTest::newRow("an empty value") << QStringList { "-style=" } << QStringList { "-style", "" };
    // Arguments that need no change keep their place between those that are split, so the list
    // grows but its order holds.
    QTest::newRow("among others") << QStringList { "--user-config", "-reverse", "--style=Fusion", "-geometry=200x100" }
                                  << QStringList { "--user-config", "-reverse", "-style", "Fusion", "-geometry", "200x100" };
    // Only Qt's options that take a value are Qt's to read.
    QTest::newRow("not Qt's") << QStringList { "--user-config=x" } << QStringList { "--user-config=x" };
    // What follows a bare -- is not an option any more and is passed on as typed.
    QTest::newRow("after --") << QStringList { "--", "-platform=offscreen" } << QStringList { "--", "-platform=offscreen" };
    // clang-format on
}

void TestCommandLine::argumentsForQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, forQt);
    QByteArrayList given { "kalvori" };
    for (const QString &argument : arguments)
        given << argument.toUtf8();
    QStringList got;
    // The leading :: is needed, since the test slot has the same name as the function it calls.
    for (const QByteArray &argument : ::argumentsForQt(given))
        got << QString::fromUtf8(argument);
    // The program's name has to come through as the first entry.
    QCOMPARE(got, QStringList { QStringLiteral("kalvori") } + forQt);
}

void TestCommandLine::userConfigFolder_data()
{
    // clang-format off
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("warned"); // of a HOME passed over
    QTest::newRow("unset") << QString() << "/home/ana" << "/home/ana/.config/kalvori" << false;
    QTest::newRow("set") << "/srv/conf" << "/home/ana" << "/srv/conf/kalvori" << false;
    // The slash at the end must not be doubled in the result.
    QTest::newRow("set, with a slash at the end") << "/srv/conf/" << "/home/ana" << "/srv/conf/kalvori" << false;
    // A relative value is invalid and ignored, as an empty one is.
    QTest::newRow("relative") << "conf" << "/home/ana" << "/home/ana/.config/kalvori" << false;
    QTest::newRow("home with a slash at the end") << QString() << "/home/ana/" << "/home/ana/.config/kalvori" << false;
    // Without HOME, the account's home folder; a relative HOME is passed over for it too,
    // and said to be.
    QTest::newRow("home unset") << QString() << QString() << "/var/lib/ana/.config/kalvori" << false;
    QTest::newRow("home relative") << QString() << "relhome" << "/var/lib/ana/.config/kalvori" << true;
    // Both variables are relative here, and the warning is still about HOME alone.
    QTest::newRow("home ./") << "conf" << "./ana" << "/var/lib/ana/.config/kalvori" << true;
    // A relative HOME is not worth a warning when XDG_CONFIG_HOME already settles the folder.
    QTest::newRow("home relative, not needed") << "/srv/conf" << "relhome" << "/srv/conf/kalvori" << false;
    // clang-format on
}

void TestCommandLine::userConfigFolder()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    QFETCH(bool, warned);
    // Starts out filled, so that the function has to clear it when there is nothing to say;
    // leaving it untouched would fail the last comparison.
    QString ignored = QStringLiteral("stale");
    QCOMPARE(::userConfigFolder(xdgConfigHome, home, QStringLiteral("/var/lib/ana"), &ignored), folder);
    if (warned) {
        // The two-argument arg() fills both places in one pass, so a % sign inside the folder
        // would not be taken for a place to fill.
        QCOMPARE(ignored,
            QStringLiteral("Kalvori keeps its settings in %1/config.ini.\n\nHOME is set to \"%2\", which is not an "
                           "absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own "
                           "variables, and takes the home folder of your account, /var/lib/ana, instead.")
                .arg(folder, home));
    } else {
        QCOMPARE(ignored, QString());
    }
}

void TestCommandLine::firstSaveMakesThePrivateFolder()
{
    WorkDir dir;
    SettingsStore store;
    // None of the three levels home, .config and kalvori exists yet, so the first save has to make
    // them all.
    const QString folder = dir.path(QStringLiteral("home/.config/kalvori"));
    store.setFolder(folder);
    QVERIFY(!QFile::exists(folder)); // loading alone makes nothing
    store.LoadSettings(monthFirstLocale());
    QVERIFY(!QFile::exists(dir.path(QStringLiteral("home"))));

    // Under a mask of 022 a folder made with the default mode would get 0755, so finding 0700
    // below shows that the mode was asked for. The mask belongs to the whole process and is put
    // back by the guard even if a check returns early.
    const mode_t previousMask = ::umask(022);
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    QVERIFY(store.SaveSettings(Settings { 1, true }));
    // The number first, then the flag between # signs, each on a line ended by CR and LF.
    QCOMPARE(dir.read(QStringLiteral("home/.config/kalvori/config.ini")), QByteArray("1\r\n#TRUE#\r\n"));
    for (const char *made : { "home", "home/.config", "home/.config/kalvori" }) {
        // The keyword struct is needed because stat is also the name of the function called below.
        struct stat st
        { };
        QCOMPARE(::stat(QFile::encodeName(dir.path(QLatin1String(made))).constData(), &st), 0);
        // The mask 07777 leaves out the bits for the file type, which st_mode holds as well, and
        // keeps the permission bits with the set-id and sticky ones.
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
    QVERIFY(!QFile::exists(dir.path(SettingsFileName))); // nothing in the working directory

    // A folder that is there already keeps its permissions.
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // The folder was just opened up to 0755. The save must write into it without setting it back
    // to 0700.
    QVERIFY(store.SaveSettings(Settings { 0, false }));
    struct stat st
    { };
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0755));

    // A file where a folder of the path should be: the reason says so, and names the folder.
    dir.write("not a folder", QStringLiteral("conf"));
    const QString blocked = dir.path(QStringLiteral("conf/kalvori"));
    store.setFolder(blocked);
    const SaveResult result = store.SaveSettings(Settings { 1, true });
    QVERIFY(!result.saved);
    QCOMPARE(result.reason,
        QStringLiteral("The folder %1 cannot be made: part of its path is a file, not a folder.").arg(blocked));
    // The file that stands in the way must come out of the failed save unchanged.
    QCOMPARE(dir.read(QStringLiteral("conf")), QByteArray("not a folder"));
}

void TestCommandLine::sameFileHasOneIdentity()
{
    WorkDir dir;
    QVERIFY(QDir().mkpath(dir.path(QStringLiteral("a/b"))));
    // A symbolic link to a, so that link/b and a/b are one folder under two names.
    QVERIFY(QFile::link(dir.path(QStringLiteral("a")), dir.path(QStringLiteral("link"))));
    const QString file = dir.path(QStringLiteral("a/b/config.ini"));
    // Taken before the file exists and compared again once it does: a start before the first save
    // and one after it must come to the same identity.
    const QString identity = settingsFileIdentity(file);
    // The file does not exist yet: every path to where it would be is the same file.
    QCOMPARE(settingsFileIdentity(dir.path(QStringLiteral("link/b/config.ini"))), identity);
    QCOMPARE(settingsFileIdentity(dir.path(QStringLiteral("a/./b/../b/config.ini"))), identity);
    // Makes a/b the working folder of the process, so that the bare file name in the next check
    // stands for the same file.
    QVERIFY(QDir::setCurrent(dir.path(QStringLiteral("a/b"))));
    QCOMPARE(settingsFileIdentity(SettingsFileName), identity);
    // Nor need its folder.
    QCOMPARE(settingsFileIdentity(dir.path(QStringLiteral("link/c/d/config.ini"))),
        settingsFileIdentity(dir.path(QStringLiteral("a/c/d/config.ini"))));
    // And once it exists, the same.
    dir.write("0\r\n#FALSE#\r\n", QStringLiteral("a/b/config.ini"));
    // The identity does not change when the file appears, even when it is asked for by way of the
    // link.
    QCOMPARE(settingsFileIdentity(dir.path(QStringLiteral("link/b/config.ini"))), identity);
    // Another folder is another file.
    QVERIFY(settingsFileIdentity(dir.path(QStringLiteral("a/config.ini"))) != identity);
}

void TestCommandLine::aFolderMadeAnewIsAnotherFolder()
{
    WorkDir dir;
    QVERIFY(QDir().mkpath(dir.path(QStringLiteral("w"))));
    QVERIFY(QFile::link(dir.path(QStringLiteral("w")), dir.path(QStringLiteral("link"))));
    const QString file = dir.path(QStringLiteral("w/config.ini"));
    const QString before = settingsFolderIdentity(file);
    QVERIFY(!before.isEmpty());
    QCOMPARE(settingsFolderIdentity(dir.path(QStringLiteral("link/config.ini"))), before);
    dir.write("0\r\n#FALSE#\r\n", QStringLiteral("w/config.ini"));
    QCOMPARE(settingsFolderIdentity(file), before); // the file's being there changes nothing

    // The same path, another folder: removed and made again. The old one is kept open, as
    // a Kalvori's working folder keeps it, so that its inode cannot be given to the new.
    const int old = ::open(QFile::encodeName(dir.path(QStringLiteral("w"))).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(old >= 0);
    // The descriptor stays open until the test returns, so the old folder's inode is held while
    // the new identity is compared.
    const auto close = qScopeGuard([old] { ::close(old); });
    // Takes the file inside along. The path and the link stay as they were, so what differs
    // afterwards is the folder itself.
    QVERIFY(QDir(dir.path(QStringLiteral("w"))).removeRecursively());
    QVERIFY(QDir().mkpath(dir.path(QStringLiteral("w"))));
    QVERIFY(settingsFolderIdentity(file) != before);

    // Where a save would make the folder, the nearest folder there is, and the way down.
    const QString missing = settingsFolderIdentity(dir.path(QStringLiteral("w/a/b/config.ini")));
    // The last two folders do not exist, and their names are carried as text after the identity of
    // w.
    QVERIFY2(missing.endsWith(QStringLiteral("/a/b")), qPrintable(missing));
    // Cutting the 4 characters of "/a/b" leaves the part that stands for w. A folder that exists
    // has nothing further to name, so its identity ends in a bare slash, which is added for the
    // comparison.
    QCOMPARE(missing.chopped(4) + QLatin1Char('/'), settingsFolderIdentity(file));
}

void TestCommandLine::displayIdentity_data()
{
    // clang-format off
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("identity");
    // The host is empty for a local display, which leaves two colons side by side: "x11:", no
    // host, then ":1".
    QTest::newRow("X11") << "xcb" << ":1" << "" << "x11::1";
    // The screen number after the point is dropped, as screens 0 and 1 belong to one display.
    QTest::newRow("X11, a screen of it") << "xcb" << ":1.0" << "" << "x11::1";
    QTest::newRow("X11, the unix host") << "xcb" << "unix:1" << "" << "x11::1";
    QTest::newRow("X11, another host") << "xcb" << "host:10.0" << "" << "x11:host:10";
    // The platform in use decides, not which variables are set: here the Wayland display is
    // ignored, and in the next row the X11 one.
    QTest::newRow("X11, under Wayland") << "xcb" << ":0" << "wayland-0" << "x11::0";
    // A bare name is a socket in the runtime folder, so the folder passed by displayIdentity() is
    // put before it.
    QTest::newRow("Wayland") << "wayland" << ":0" << "wayland-1" << "wayland:/run/user/1000/wayland-1";
    QTest::newRow("Wayland, the default") << "wayland" << "" << "" << "wayland:/run/user/1000/wayland-0";
    // An absolute path is used as it is, without the runtime folder. The platform wayland-egl gets
    // the same prefix as wayland, so both meet on one display.
    QTest::newRow("Wayland, a path") << "wayland-egl" << "" << "/tmp/w/sock" << "wayland:/tmp/w/sock";
    // A platform without a display server is known by its name, and a DISPLAY that happens to be
    // set does not count.
    QTest::newRow("no display") << "offscreen" << ":0" << "" << "offscreen";
    // clang-format on
}

void TestCommandLine::displayIdentity()
{
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, identity);
    QCOMPARE(::displayIdentity(platform, x11Display, waylandDisplay, QStringLiteral("/run/user/1000")), identity);
}

void TestCommandLine::busNameIsValidAndPerFileAndDisplay()
{
    const QString x1 = QStringLiteral("x11::1"), x2 = QStringLiteral("x11::2");
    const QString one = instanceBusName(QStringLiteral("/home/ana/config.ini"), x1);
    const QString other = instanceBusName(QStringLiteral("/home/ana/work/config.ini"), x1);
    const QString elsewhere = instanceBusName(QStringLiteral("/home/ana/config.ini"), x2);
    QVERIFY(one != other);
    QVERIFY(one != elsewhere);
    // The same file on the same display must give the same name each time, or a second start would
    // not find the first.
    QCOMPARE(instanceBusName(QStringLiteral("/home/ana/config.ini"), x1), one);
    // The D-Bus rules for a well-known name: elements of [A-Za-z0-9_-], none beginning with
    // a digit, at least two, at most 255 characters in all.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_-][A-Za-z0-9_-]*(\\.[A-Za-z_-][A-Za-z0-9_-]*)+$"));
    // The last path brings in letters outside ASCII, a blank and an element beginning with a
    // digit. None of that may show up raw in a bus name.
    for (const QString &name :
        { one, other, elsewhere, instanceBusName(QString::fromUtf8("/home/zoë/9 ü/config.ini"), x1) }) {
        QVERIFY2(valid.match(name).hasMatch(), qPrintable(name));
        QVERIFY(name.size() <= 255);
        // The prefix is fixed, and what tells files and displays apart comes after it.
        QVERIFY(name.startsWith(QStringLiteral("org.example.Kalvori.")));
    }
}

void TestCommandLine::sessionBusAddress()
{
    // The variable, where set, is the bus.
    QCOMPARE(
        ::sessionBusAddress("unix:path=/run/user/1000/bus", "/nowhere"), QByteArray("unix:path=/run/user/1000/bus"));
    // Otherwise the desktop's socket at $XDG_RUNTIME_DIR/bus, and nothing where there is
    // none: no bus is started.
    WorkDir dir;
    // The blank in the folder's name is there to test the escaping further down.
    const QByteArray runtime = QFile::encodeName(dir.path(QStringLiteral("run time")));
    QVERIFY(QDir().mkpath(QFile::decodeName(runtime)));
    // The folder exists but has no bus in it, which gives an empty address.
    QCOMPARE(::sessionBusAddress({}, runtime), QByteArray());
    QCOMPARE(::sessionBusAddress({}, {}), QByteArray());
    dir.write("not a socket", QStringLiteral("run time/bus"));
    // A plain file named bus is not enough; it has to be a socket.
    QCOMPARE(::sessionBusAddress({}, runtime), QByteArray());
    // bind() fails on a path that already exists, so the plain file has to go first.
    QVERIFY(QFile::remove(dir.path(QStringLiteral("run time/bus"))));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    const auto close = qScopeGuard([fd] { ::close(fd); });
    // Zeroed throughout, so the path copied in below is followed by a zero byte.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socket = runtime + "/bus";
    // Strictly less, to leave room for that closing zero.
    QVERIFY(size_t(socket.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, socket.constData(), size_t(socket.size()));
    // Binding creates the socket in the file system. Nothing listens on it, so the address has to
    // be found from the socket's being there and not from a connection.
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    // The path as an address writes it: a blank is %20.
    QCOMPARE(::sessionBusAddress({}, runtime), "unix:path=" + QByteArray(runtime).replace(" ", "%20") + "/bus");
    // A relative XDG_RUNTIME_DIR is none, as the XDG rules have it.
    QVERIFY(QDir::setCurrent(QFile::decodeName(runtime) + QStringLiteral("/..")));
    // The working folder is now the parent, so "run time/bus" would lead to the real socket. The
    // answer is still empty, because the path is relative.
    QCOMPARE(::sessionBusAddress({}, "run time"), QByteArray());
}

void TestCommandLine::platformFailureLine_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("option"); // -display's
    QTest::addColumn<QString>("line");
    // Stands for Qt's closing message, which comes with each failure and says nothing of the
    // cause. The line has to be worked out from the other messages and the variables.
    const QString fatal = QStringLiteral("This application failed to start because no Qt platform plugin could be "
                                         "initialized. Reinstalling the application may fix this problem.");
    // The place in the brackets takes what was tried, or says that nothing was set to try.
    const QString needs = QStringLiteral("kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)");
    QTest::newRow("no display at all") << QStringList { fatal } << QString() << QString() << QString()
                                       << needs.arg(QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset"));
    QTest::newRow("an X display that cannot be reached")
        << QStringList { QStringLiteral("qt.qpa.xcb: could not connect to display :77"), fatal } << ":77" << QString() << QString()
        << needs.arg(QStringLiteral("DISPLAY=:77"));
    QTest::newRow("both set") << QStringList { fatal } << ":1" << "wayland-0" << QString()
                              << needs.arg(QStringLiteral("DISPLAY=:1 WAYLAND_DISPLAY=wayland-0"));
    // The option outranks the variable, so :98 is named and DISPLAY=:71 is not mentioned.
    QTest::newRow("-display names another display than DISPLAY")
        << QStringList { QStringLiteral("qt.qpa.xcb: could not connect to display :98"), fatal } << ":71" << QString()
        << ":98" << needs.arg(QStringLiteral("-display :98"));
    // WAYLAND_DISPLAY is set, so there is a session to use and the missing plugin is the real
    // cause. Compare the row without a session below, which holds the same plugin message.
    QTest::newRow("a platform that is not installed")
        << QStringList { QStringLiteral("qt.qpa.plugin: Could not find the Qt platform plugin \"wayland\" in \"\""),
               fatal }
        << QString() << "wayland-0" << QString() << "kalvori: the Qt platform plugin \"wayland\" is not installed";
    // Qt tries Wayland where XDG_SESSION_TYPE says so, whatever else is set: without its
    // plugin and with no session at all, the session is what is missing.
    const QString noWayland = QStringLiteral("qt.qpa.plugin: Could not find the Qt platform plugin \"wayland\" in \"\"");
    QTest::newRow("no session, and no Wayland plugin for the session type")
        << QStringList { noWayland, QStringLiteral("qt.qpa.xcb: could not connect to display "), fatal } << QString()
        << QString() << QString() << needs.arg(QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset"));
    // DISPLAY is set and X11 was tried as well, so the display that failed is reported and the
    // missing Wayland plugin is passed over.
    QTest::newRow("an X display that cannot be reached, and no Wayland plugin")
        << QStringList { noWayland, QStringLiteral("qt.qpa.xcb: could not connect to display :77"), fatal } << ":77"
        << QString() << QString() << needs.arg(QStringLiteral("DISPLAY=:77"));
    // The same rule for the other plugin: with neither variable set, installing it would not help,
    // and the session is what the line names.
    QTest::newRow("no session, and no X11 plugin")
        << QStringList { QStringLiteral("qt.qpa.plugin: Could not find the Qt platform plugin \"xcb\" in \"\""), fatal }
        << QString() << QString() << QString() << needs.arg(QStringLiteral("DISPLAY and WAYLAND_DISPLAY are unset"));
    // clang-format on
}

void TestCommandLine::platformFailureLine()
{
    QFETCH(QStringList, held);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, option);
    QFETCH(QString, line);
    const QString printed = ::platformFailureLine(held, display, wayland, option);
    QCOMPARE(printed, line);
    // Several messages may go in, but a single line has to come out.
    QVERIFY(!printed.contains(QLatin1Char('\n')));
}

// Makes a QCoreApplication and no QApplication, so these tests run without a display, the ones
// about display failures included.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
