// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers for the windows: a runtime on a fixed clock and a chosen locale, run in a
// fresh working directory, with warnings recorded instead of shown. The windows speak
// English, the language of the sources, whatever the machine's: no test installs a
// catalogue but those of the languages' own (languages.h), for as long as they run.

#include "civil.h"
#include "platform/forms.h"
#include "workdir.h"

#include <QApplication>
#include <QtTest>

struct Harness
{
    explicit Harness(const char *now = "1999-12-12 10:30:15", DateLocale locale = monthFirstLocale())
        : clock(at(now)), runtime(clock, std::move(locale))
    {
        runtime.setWarningSink([this](QWidget *, const QString &, const QString &text) { warnings << text; });
        QObject::connect(&runtime, &Runtime::programEnded, [this] { ++programEnds; });
    }

    // Lets windows that unloaded themselves be deleted, as the event loop would.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    template<class T>
    T *showActive()
    {
        T *form = runtime.show<T>();
        if (form && !QTest::qWaitForWindowActive(form))
            qWarning("window did not become active");
        return form;
    }

    WorkDir dir;
    FixedClock clock;
    Runtime runtime;
    QStringList warnings;
    int programEnds = 0;
};

// The two keys that are Enter: Return, and the keypad's Enter, which always comes with
// the keypad modifier.
enum class EnterKey { Return, Keypad };
Q_DECLARE_METATYPE(EnterKey)

inline void pressEnter(QWidget *w, EnterKey key = EnterKey::Return)
{
    if (key == EnterKey::Keypad)
        QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(w, Qt::Key_Return);
}

// Adds the rows of a table once for each Enter key, named "<row>, Return" and
// "<row>, keypad Enter"; addRow gives the row's own columns after the key.
template<class AddRow>
void forEachEnterKey(const char *row, AddRow addRow)
{
    addRow(QTest::addRow("%s, Return", row) << EnterKey::Return);
    addRow(QTest::addRow("%s, keypad Enter", row) << EnterKey::Keypad);
}
