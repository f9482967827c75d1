// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The language Kalvori speaks, chosen from the environment as gettext chooses a
// program's messages, and the catalogues of that language: Kalvori's own
// (kalvori_XX.qm) and the toolkit's (qtbase_XX.qm, which translates its text boxes'
// menu and its message boxes' buttons).
//
// gettext reads LANGUAGE first, a list of languages separated by colons in the order the
// user prefers them, unless the message locale is C or POSIX: then LANGUAGE is ignored
// and the program speaks English. The message locale is the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, and where LANGUAGE is unset or empty
// it is also the one language asked for. So, with only the German catalogue:
//
//   LANGUAGE=fr:de LANG=en_US.UTF-8    German: no French catalogue, German is next
//   LANGUAGE=de    LANG=C              English: LANGUAGE means nothing in C
//   LANGUAGE=de    LANG=C.UTF-8        German: C.UTF-8 is not C to gettext
//   LANG=de_AT.UTF-8                   German: de_AT, then de
//   LANGUAGE=en:de LANG=de_DE.UTF-8    English, the language Kalvori is written in, which
//                                      needs no catalogue and so always has one
//
// Each entry is tried as gettext explodes it, with less and less of it:
// "pt_BR.UTF-8@x" as pt_BR@x, pt@x, pt_BR and pt (a codeset names no catalogue). An
// empty entry, or one that is no locale name ("..", "de/../x"), is passed over. The
// first language whose catalogue loads and is not empty wins: a catalogue missing,
// empty or damaged counts as none, so the user gets the next language, or English,
// and no message.
//
// Qt's QLocale::uiLanguages() reads the same variables but not in gettext's way. Qt 6.4
// takes LANGUAGE=de in LANG=C (and with no locale set at all) as German; adds forms
// gettext never tries (LANGUAGE=pt gives pt-BR, LANGUAGE=zh gives zh-CN); reads the
// empty entry of LANGUAGE=::de as English, ahead of German; and gives sr-Cyrl-RS for
// LANG=sr_RS.UTF-8@latin. So the choice is made here, by plain functions of the
// variables that a test can hand any environment.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

// An environment variable's value by name: qEnvironmentVariable in the program.
using Environment = std::function<QString(const char *name)>;

// The languages asked for, most wanted first, each entry exploded: "pt_BR", "pt", "de".
// Empty in the C or POSIX locale.
QStringList requestedLanguages(const Environment &environment);

// The forms a name is tried in, most specific first: "de_AT.UTF-8" gives de_AT and de.
// Empty for what is no locale name.
QStringList languageFallbacks(const QString &name);

// The first of languages that available says has a catalogue, or "en" when English
// comes first or nothing else is available.
QString chooseLanguage(const QStringList &languages, const std::function<bool(const QString &)> &available);

// Where Kalvori's catalogues are: beside the program in the build tree
// (build/translations), or where the program is installed (<prefix>/share/kalvori/translations).
QString catalogueFolder();
// Where the toolkit's own catalogues are (QLibraryInfo's translations path).
QString qtCatalogueFolder();

// The catalogues of one language, loaded and ready to be installed.
class Translations
{
public:
    // The language environment asks for, of the catalogues in folder; Qt's from qtFolder.
    // The folders default to catalogueFolder() and qtCatalogueFolder(), which are looked
    // up only when a language other than English is asked for.
    explicit Translations(
        const Environment &environment, const QString &folder = QString(), const QString &qtFolder = QString());
    // The given language ("de", or "en" for none), if its catalogue is in folder.
    Translations(const QString &language, const QString &folder, const QString &qtFolder);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // "de", "pt_BR"; "en" when Kalvori speaks English, the language it is written in.
    QString language() const { return language_; }
    // Whether Qt's own catalogue of the language was found too.
    bool hasQtCatalogue() const { return !qt_.isEmpty(); }

    // Makes the running application speak the language: every text translated from
    // here on, and its layout direction the language's (right to left in Hebrew). Needs
    // the application object; the catalogues stay installed until removed or destroyed.
    void install();
    void remove();

    // The translation of source in context, from these catalogues alone: for what is said
    // while the application object is being built, before they can be installed in it.
    QString text(const char *context, const char *source) const;
    // Makes these the catalogues translatedEarly() asks, for as long as they live.
    void makeCurrent();

private:
    bool load(const QString &language, const QString &folder, const QString &qtFolder);

    QString language_ = QStringLiteral("en");
    QTranslator kalvori_;
    QTranslator qt_;
    bool installed_ = false;
};

// source in context as the current Translations give it (makeCurrent), or as it stands
// where there are none: for a message written while the application object is being
// built (the window system could not be opened), which QCoreApplication::translate does
// not translate yet.
QString translatedEarly(const char *context, const char *source);
