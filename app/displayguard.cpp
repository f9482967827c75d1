// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "displayguard.h"

#include "language.h"

#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QMutex mutex; // Qt's own threads may report while the main thread builds the application
QtMessageHandler previous = nullptr;
bool holding = false;
QString displayOption;
std::vector<HeldMessage> held;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&mutex);
    if (type != QtFatalMsg) {
        held.push_back({ type, context.file, context.function, context.category, context.line, text });
        return;
    }
    // Qt would abort once this returns: the program ends here, with one line.
    QStringList texts;
    for (const HeldMessage &m : held)
        texts << m.text;
    texts << text;
    const QString line = platformFailureLine(
        texts, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"), displayOption);
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    // _exit: the half-built application must not be torn down by exit handlers.
    ::_exit(1);
}

} // namespace

DisplayGuard::DisplayGuard(const QString &option)
{
    QMutexLocker lock(&mutex);
    displayOption = option;
    previous = qInstallMessageHandler(hold);
    holding = true;
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    std::vector<HeldMessage> messages;
    {
        QMutexLocker lock(&mutex);
        if (!holding)
            return;
        holding = false;
        qInstallMessageHandler(previous);
        messages.swap(held);
    }
    // Qt tries the platforms of its list in turn: Wayland first where a Wayland session
    // is named, then X11. What it said of one that did not start (no Wayland plugin, a
    // compositor that is gone) is no news once another has started: everything up to its
    // last such line is dropped.
    static const QRegularExpression notStarted(QStringLiteral("^Could not (find|load) the Qt platform plugin "));
    const auto last = std::find_if(messages.rbegin(), messages.rend(),
        [](const HeldMessage &m) { return m.category == "qt.qpa.plugin" && notStarted.match(m.text).hasMatch(); });
    messages.erase(messages.begin(), last.base());
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
            m.function.isNull() ? nullptr : m.function.constData(),
            m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

QString platformFailureLine(
    const QStringList &held, const QString &display, const QString &waylandDisplay, const QString &displayOption)
{
    // A plugin that is not there at all (a -platform name mistyped, or Qt's plugins not
    // installed) is a different fault from a display that cannot be opened.
    // But the Wayland or X11 plugin missing is no fault where its kind of session is not
    // named at all: Qt tries Wayland also where only XDG_SESSION_TYPE says "wayland".
    static const QRegularExpression missing(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    for (const QString &text : held) {
        const auto match = missing.match(text);
        if (!match.hasMatch())
            continue;
        const QString plugin = match.captured(1);
        if ((plugin.startsWith(QLatin1String("wayland")) && waylandDisplay.isEmpty())
            || (plugin == QLatin1String("xcb") && display.isEmpty() && displayOption.isEmpty()))
            continue;
        return translatedEarly("DisplayGuard",
            QT_TRANSLATE_NOOP("DisplayGuard", "kalvori: the Qt platform plugin \"%1\" is not installed"))
            .arg(plugin);
    }
    QStringList set;
    if (!displayOption.isEmpty())
        set << QStringLiteral("-display ") + displayOption;
    else if (!display.isEmpty())
        set << QStringLiteral("DISPLAY=") + display;
    if (!waylandDisplay.isEmpty())
        set << QStringLiteral("WAYLAND_DISPLAY=") + waylandDisplay;
    if (set.isEmpty())
        return translatedEarly("DisplayGuard",
            QT_TRANSLATE_NOOP("DisplayGuard",
                "kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and "
                "WAYLAND_DISPLAY are unset)"));
    //: %1 names what was tried: "DISPLAY=:5", "-display :5", "WAYLAND_DISPLAY=wayland-1".
    return translatedEarly("DisplayGuard",
        QT_TRANSLATE_NOOP(
            "DisplayGuard", "kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)"))
        .arg(set.join(u' '));
}
