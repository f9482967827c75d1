// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

const char *kalvoriVersion()
{
    return KALVORI_VERSION;
}

void describeApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Kalvori"));
    QApplication::setApplicationVersion(QString::fromLatin1(kalvoriVersion()));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    // Built in, so the icon shows wherever the program runs from. (The desktop entry
    // names the installed one for menus and docks; looking it up in the icon theme here
    // as well would cost start-up time for the same picture.) It is given once the event
    // loop runs: decoding its pictures and handing them to the window system before the
    // main window is shown would hold that window back by a few milliseconds, and every
    // window open by then takes the icon as soon as it is set.
    QTimer::singleShot(0, &app, [&app] {
        QIcon icon;
        for (int size : { 16, 32, 48, 64, 128 })
            icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
        app.setWindowIcon(icon);
    });
}
