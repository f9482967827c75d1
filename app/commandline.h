// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The command line, read before the window system is touched: --help and --version are
// answered, and a mistyped option refused, without a display and without a window. Qt's
// own options (-platform, -display, -style, ...) are taken as Qt documents them and left
// in the arguments for QApplication, which reads them itself.
//
// Without --user-config the settings file is config.ini in the working directory; with
// it, config.ini in the user's configuration folder, where the XDG base directory rules
// place it: $XDG_CONFIG_HOME/kalvori, or ~/.config/kalvori where
// XDG_CONFIG_HOME is unset, empty or not an absolute path.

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

// What --help prints, and what --version prints ("Kalvori 2.0.0"), each ending in a newline.
QString helpText();
QString versionText();

// The folder --user-config keeps config.ini in, from the values of XDG_CONFIG_HOME and of
// the home folder.
QString userConfigFolder(const QString &xdgConfigHome, const QString &home);
// The same from this process's environment; the home folder is HOME, or the user's entry
// in the password database where HOME is unset or empty.
QString userConfigFolder();
