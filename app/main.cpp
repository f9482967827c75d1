// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Kalvori starts by loading the catalogues of the user's language and reading its command
// line, neither of which needs a display; then it opens the graphical session, hands over to a Kalvori already running
// over the same settings file if there is one, and otherwise shows its main window. Everything else happens in the
// windows' handlers. The program ends when its last window is unloaded, or through Exit.

#include "application.h"
#include "commandline.h"
#include "displayguard.h"
#include "form1.h"
#include "language.h"
#include "platform/calendar.h"
#include "platform/forms.h"
#include "platform/systemlocale.h"
#include "settings/store.h"
#include "singleinstance.h"
#include "x11startup.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

namespace {

// Prints text on stream; a failed write (a full disk, a closed pipe) is an error, as the
// shell's tools treat it.
int print(std::FILE *stream, const QString &text, int status)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (std::fflush(stream) != 0 || std::ferror(stream)) {
        std::fputs(QCoreApplication::translate("main", "kalvori: write error\n").toLocal8Bit().constData(), stderr);
        return 1;
    }
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    Translations translations([](const char *name) { return qEnvironmentVariable(name); });
    translations.makeCurrent();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (parseCommandLine(arguments).action != CommandLine::Action::Run) {
        // An answer on the terminal, in the user's language: the catalogues are asked
        // through an application object, which this one is without a window system. (The
        // toolkit's parser words its own messages, which its catalogue translates.)
        QCoreApplication terminal(argc, argv);
        translations.install();
        const CommandLine command = parseCommandLine(arguments);
        switch (command.action) {
        case CommandLine::Action::Help:
            return print(stdout, helpText(), 0);
        case CommandLine::Action::Version:
            return print(stdout, versionText(), 0);
        case CommandLine::Action::Refuse:
            return print(stderr,
                QCoreApplication::translate("main", "kalvori: %1\nTry 'kalvori --help' for more information.\n")
                    .arg(command.error),
                2);
        case CommandLine::Action::Run:
            break;
        }
    }
    const CommandLine command = parseCommandLine(arguments);
    SettingsStore store;
    if (command.userConfig)
        store.setFolder(userConfigFolder());
    const Activation launch = Activation::fromEnvironment();

    DisplayGuard guard(command.display);
    QApplication app(argc, argv);
    guard.release();
    translations.install(); // before any window: their captions, and their direction
    describeApplication(app);

    SingleInstance instance(store.filePath());
    if (instance.claim(launch) == SingleInstance::Role::HandedOver)
        return 0; // the Kalvori that keeps this settings file shows its window instead

    // The windows are laid out to the pixel; Fusion draws them the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false); // the runtime decides when the program ends

    SystemClock clock;
    Runtime runtime(clock, systemDateLocale());
    QObject::connect(&runtime, &Runtime::programEnded, &instance, &SingleInstance::release);
    QObject::connect(&runtime, &Runtime::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    instance.setHandler([&runtime](const Activation &activation) {
        // Qt's Wayland platform activates a window with the token it finds here.
        if (!activation.activationToken.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", activation.activationToken.toUtf8());
        Form *main = runtime.showMainForm();
        if (!main)
            return false;
        completeX11Startup(main, activation.startupId);
        return true;
    });
    runtime.start<Form1>(store);
    return app.exec();
}
