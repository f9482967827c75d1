// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Kalvori starts by showing its main window; everything else happens in the windows'
// handlers. The program ends when its last window is unloaded, or through Exit.

#include "application.h"
#include "form1.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    describeApplication(app);
    // The windows are laid out to the pixel; Fusion draws them the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false); // the runtime decides when the program ends

    SystemClock clock;
    Runtime runtime(clock, systemDateLocale());
    QObject::connect(&runtime, &Runtime::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    runtime.start<Form1>();
    return app.exec();
}
