// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers for the languages: a language of the build's catalogues made the one the
// application speaks for a scope (and, from windows.h, the five windows opened by number). Every other
// test speaks English, the language of the sources, since it installs no catalogue.

#include "app/language.h"
#include "platform/placement.h"
#include "windows.h"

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
