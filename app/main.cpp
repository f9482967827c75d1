// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Kalvori starts by loading the catalogues of the user's language and reading its command
// line, neither of which needs a display; then it opens the graphical session and asks the
// session bus whether a Kalvori already runs over the same settings file, building its
// main window while the answer travels; it hands over to that one if there is one, and
// otherwise shows its main window. Everything else happens in the windows' handlers. The
// program ends when its last window is unloaded, or through Exit.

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

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Prints text on stream; a failed write (a full disk, a closed pipe) is an error, and
// says why, as the shell's tools do: "kalvori: write error: No space left on device".
int print(std::FILE *stream, const QString &text, int status)
{
    errno = 0;
    if (std::fputs(text.toLocal8Bit().constData(), stream) < 0 || std::fflush(stream) != 0 || std::ferror(stream)) {
        const int error = errno;
        const QString line = error
            ? QCoreApplication::translate("main", "kalvori: write error: %1\n")
                  .arg(QString::fromLocal8Bit(std::strerror(error)))
            : QCoreApplication::translate("main", "kalvori: write error\n");
        std::fputs(line.toLocal8Bit().constData(), stderr);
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
    QByteArrayList given;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        given << QByteArray(argv[i]);
    }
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
    QString folderWarning; // why the folder is not where HOME would have it
    if (command.userConfig)
        store.setFolder(userConfigFolder(&folderWarning));
    const Activation launch = Activation::fromEnvironment();

    // QApplication keeps the arguments it is given for as long as it lives.
    QByteArrayList qtArguments = argumentsForQt(given);
    std::vector<char *> qtArgv;
    for (QByteArray &argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());

    chooseSessionBus();
    DisplayGuard guard(command.display);
    QApplication app(qtArgc, qtArgv.data());
    guard.release();
    translations.install(); // before any window: their captions, and their direction
    describeApplication(app);

    SingleInstance instance(store.fileName(), command.display);
    instance.requestName(); // answered while the main window is built

    // The windows are laid out to the pixel; Fusion draws them the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false); // the runtime decides when the program ends

    SystemClock clock;
    Runtime runtime(clock, systemDateLocale());
    runtime.nameMainForm<Form1>(store);
    runtime.load<Form1>(store);
    if (instance.claim(launch) == SingleInstance::Role::HandedOver)
        return 0; // the Kalvori that keeps this settings file shows its window; this start showed and wrote nothing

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
    Form *main = runtime.showMainForm();
    if (!folderWarning.isEmpty())
        runtime.warnOnce(QStringLiteral("settings folder"), main, QStringLiteral("Kalvori 2.0"), folderWarning);
    return app.exec();
}
