// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers for the languages: a language of the build's catalogues made the one the
// application speaks for a scope, and the five windows opened by number. Every other
// test speaks English, the language of the sources, since it installs no catalogue.

#include "about/aboutform.h"
#include "app/form1.h"
#include "app/language.h"
#include "platform/placement.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QGuiApplication>

// The languages po/LINGUAS names, as CMake read them, and English.
inline QStringList testedLanguages()
{
    return QStringLiteral("en " KALVORI_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The application speaks language ("en", "de", "he") while this lives, in the layout
// direction its catalogue gives, or in direction where one is given (as Qt's -reverse
// gives right to left).
struct Speaking
{
    explicit Speaking(const QString &language, Qt::LayoutDirection direction = Qt::LayoutDirectionAuto)
        : translations(language, QStringLiteral(KALVORI_TRANSLATIONS_DIR), qtCatalogueFolder())
    {
        translations.install();
        QGuiApplication::setLayoutDirection(direction);
    }
    ~Speaking()
    {
        translations.remove();
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }
    Translations translations;
};

inline const char *const WindowNames[] = { "main", "Which Day", "How Much Left", "When Will It Be", "About" };

inline Form *openWindow(WindowHarness &h, int window)
{
    switch (window) {
    case 0:
        return h.start<Form1>();
    case 1:
        return h.show<WhichDayForm>();
    case 2:
        return h.show<HowMuch>();
    case 3:
        return h.show<WhenWillItBeForm>();
    default:
        return h.show<AboutForm>();
    }
}
