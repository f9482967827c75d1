// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The command line, read before the window system is touched: --help and --version are
// answered, and a mistyped option refused, without a display and without a window. Qt's
// own options (-platform, -display, -style, ...) are taken as Qt documents them, with
// one dash or two and their value apart or after "=", and passed on to QApplication in
// the form it reads (argumentsForQt), which reads them itself.
//
// Without --user-config the settings file is config.ini in the working directory; with
// it, config.ini in the user's configuration folder, where the XDG base directory rules
// place it: $XDG_CONFIG_HOME/kalvori, or ~/.config/kalvori where
// XDG_CONFIG_HOME is unset, empty or not an absolute path. The rules ignore a relative
// path in their variables, and a relative HOME is ignored as well: ~ is then the home
// folder of the user's account, and the user is told why.

#include <QByteArrayList>
#include <QString>
#include <QStringList>

struct CommandLine
{
    enum class Action {
        Run, // start the program
        Help, // print helpText() on standard output and end
        Version, // print versionText() on standard output and end
        Refuse, // print error and a pointer to --help on standard error and end
    };
    Action action = Action::Run;
    QString error; // for Refuse: one line naming the argument, without the program's name
    bool userConfig = false; // --user-config
    QString display; // Qt's -display, where given: the X display to open instead of DISPLAY's
};

// arguments as main() has them, the program's name first.
CommandLine parseCommandLine(const QStringList &arguments);

// The arguments for QApplication, from arguments as main() has them: Qt reads an option
// that takes a value only with the value apart ("-platform offscreen"), so each given
// with "=" ("-platform=offscreen", "--style=Fusion") is split in two. Everything else,
// and everything after "--", is passed on as it is.
QByteArrayList argumentsForQt(const QByteArrayList &arguments);

// What --help prints, and what --version prints ("Kalvori 2.0.0"), each ending in a newline.
QString helpText();
QString versionText();

// The folder --user-config keeps config.ini in, from the values of XDG_CONFIG_HOME and
// HOME and the home folder of the user's account (accountHome), which is taken where HOME
// is unset, empty or not an absolute path. Where HOME was passed over for not being
// absolute, *ignored (when given) is a message for the user that says so and names the
// settings file; otherwise it is made empty.
QString userConfigFolder(
    const QString &xdgConfigHome, const QString &home, const QString &accountHome, QString *ignored = nullptr);
// The same from this process's environment and the user's entry in the password database.
QString userConfigFolder(QString *ignored = nullptr);
