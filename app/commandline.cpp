// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "commandline.h"

#include "application.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <iterator>

#include <pwd.h>
#include <unistd.h>

namespace {

// The options QGuiApplication, QApplication, QCoreApplication and Qt's X11 platform read
// from the command line themselves, as Qt's documentation of QGuiApplication and
// QApplication lists them. Qt takes each with one dash or two.
const char *const QtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowtitle",
    "qwindowicon",
    "session",
    "style",
    "stylesheet",
    "qmljsdebugger",
    // X11: the display to use, and the older names of the window's geometry, title and
    // icon, the class name and the visual.
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "visual",
};
const char *const QtFlags[] = { "reverse", "widgetcount", "nograb", "dograb", "testability" };

// The argument as the user typed it that names option (given without its dashes).
QString typed(const QStringList &arguments, const QString &option)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        QString name = argument;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && name.section(QLatin1Char('='), 0, 0) == option)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return QLatin1Char('-') + option;
}

// The home folder of the user's account, as the password database has it.
QString accountHomeFolder()
{
    if (const passwd *entry = ::getpwuid(::getuid()))
        return QFile::decodeName(entry->pw_dir);
    return QDir::rootPath();
}

// The parser's own sentence ("Missing value after '-platform'.") in the form of every
// other message of the program's: "kalvori: missing value after '-platform'".
QString asOurMessage(QString text)
{
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // -platform, -display and the like are words after one dash, so every option is.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringList { QStringLiteral("v"), QStringLiteral("version") });
    const QCommandLineOption userConfig(QStringLiteral("user-config"));
    parser.addOptions({ help, version, userConfig });
    for (const char *name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
    for (const char *name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    CommandLine command;
    if (!parser.parse(arguments)) {
        command.action = CommandLine::Action::Refuse;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            command.error = QCoreApplication::translate("CommandLine", "unknown option '%1'")
                                .arg(typed(arguments, unknown.first()));
        else // a value missing after an option of Qt's, or given to one that takes none
            command.error = asOurMessage(parser.errorText());
        return command;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        command.action = CommandLine::Action::Refuse;
        command.error = QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(stray.first());
        return command;
    }
    if (parser.isSet(QStringLiteral("display")))
        command.display = parser.value(QStringLiteral("display"));
    if (parser.isSet(help))
        command.action = CommandLine::Action::Help;
    else if (parser.isSet(version))
        command.action = CommandLine::Action::Version;
    command.userConfig = parser.isSet(userConfig);
    return command;
}

QByteArrayList argumentsForQt(const QByteArrayList &arguments)
{
    QByteArrayList out;
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments.at(i);
        if (argument == "--")
            options = false;
        const qsizetype equals = argument.indexOf('=');
        if (i > 0 && options && argument.startsWith('-') && equals > 0) {
            QByteArray name = argument.left(equals);
            while (name.startsWith('-'))
                name.remove(0, 1);
            const bool takesValue = std::any_of(std::begin(QtOptionsWithValue), std::end(QtOptionsWithValue),
                [&name](const char *option) { return name == option; });
            if (takesValue) {
                out << '-' + name << argument.mid(equals + 1);
                continue;
            }
        }
        out << argument;
    }
    return out;
}

QString helpText()
{
    //: Each line at most 80 columns wide, as a terminal shows it.
    return QCoreApplication::translate("CommandLine",
        "Usage: kalvori [OPTION]...\n"
        "Date calculations for the desktop: the day of the week of a date, the span\n"
        "between two dates, and the date a span after a date.\n"
        "\n"
        "  -h, --help         show this help and end\n"
        "  -v, --version      show the version and end\n"
        "      --user-config  keep the settings in config.ini in $XDG_CONFIG_HOME/kalvori\n"
        "                     (by default ~/.config/kalvori), as the desktop's menu does\n"
        "\n"
        "Without --user-config the settings are kept in config.ini in the directory\n"
        "Kalvori is started from.\n"
        "\n"
        "Qt's own options are taken too, among them -platform NAME, -display DISPLAY,\n"
        "-style STYLE, -qwindowgeometry GEOMETRY and -reverse; see the Qt documentation\n"
        "of QGuiApplication and QApplication.\n");
}

QString versionText()
{
    return QStringLiteral("Kalvori %1\n").arg(QLatin1String(kalvoriVersion()));
}

QString userConfigFolder(
    const QString &xdgConfigHome, const QString &home, const QString &accountHome, QString *ignored)
{
    if (ignored)
        ignored->clear();
    // The XDG base directory rules: a relative path in the variable is invalid and is to
    // be ignored, as an unset or empty one is. A relative HOME would put the folder under
    // whatever the working directory is, a new one at each start: it is ignored too.
    if (QDir::isAbsolutePath(xdgConfigHome))
        return QDir::cleanPath(xdgConfigHome + QStringLiteral("/kalvori"));
    const bool homeUsable = QDir::isAbsolutePath(home);
    const QString folder = QDir::cleanPath((homeUsable ? home : accountHome) + QStringLiteral("/.config/kalvori"));
    if (ignored && !homeUsable && !home.isEmpty()) {
        *ignored = QCoreApplication::translate("CommandLine",
            "Kalvori keeps its settings in %1.\n\n"
            "HOME is set to \"%2\", which is not an absolute path. Kalvori ignores it, as "
            "the XDG rules ignore a relative path in their own variables, and takes the home "
            "folder of your account, %3, instead.")
                       .arg(folder + QStringLiteral("/config.ini"), home, accountHome);
    }
    return folder;
}

QString userConfigFolder(QString *ignored)
{
    const QString xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME"), home = qEnvironmentVariable("HOME");
    // The password database is asked only where it is needed: it may be a network's.
    const bool needsAccount = !QDir::isAbsolutePath(xdgConfigHome) && !QDir::isAbsolutePath(home);
    return userConfigFolder(xdgConfigHome, home, needsAccount ? accountHomeFolder() : QString(), ignored);
}
