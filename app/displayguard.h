// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Opening the graphical session without an abort. When Qt's platform plugin cannot start
// (no display at all, or one that cannot be reached), QApplication ends the program with a
// fatal message, a list of plugins and an abort, which leaves a core dump behind. While
// the guard is held, Qt's messages are held back instead: if the platform fails, Kalvori
// prints one line saying what it needs and exits with status 1; once the guard is
// released, the messages held are passed on as they would have been printed.
//
//     DisplayGuard guard(command.display);
//     QApplication app(argc, argv);
//     guard.release();

#include <QString>
#include <QStringList>

class DisplayGuard
{
public:
    // displayOption: the display named by Qt's -display, which the failure line names
    // rather than DISPLAY's.
    explicit DisplayGuard(const QString &displayOption = {});
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    // Restores the message handler there was and passes on what was held.
    void release();
};

// The line printed when the platform could not start: held holds Qt's messages up to its
// fatal one; display and waylandDisplay are the values of DISPLAY and WAYLAND_DISPLAY, and
// displayOption the display -display named, which X11 opens instead of DISPLAY's.
QString platformFailureLine(
    const QStringList &held, const QString &display, const QString &waylandDisplay, const QString &displayOption = {});
