// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

QStringList languageFallbacks(const QString &name)
{
    // language[_territory][.codeset][@modifier], as gettext and glibc write locale names.
    // Anything else (a path, a blank, C and POSIX) names no language.
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z]{2,3})(_[A-Za-z0-9]{2,3})?(?:\\.[A-Za-z0-9_-]+)?(@[A-Za-z0-9]+)?$"));
    const auto match = form.match(name);
    if (!match.hasMatch())
        return {};
    const QString language = match.captured(1), territory = match.captured(2), modifier = match.captured(3);
    // gettext's order: the modifier outweighs the territory.
    QStringList forms;
    for (const QString &candidate :
        { language + territory + modifier, language + modifier, language + territory, language }) {
        if (!forms.contains(candidate))
            forms << candidate;
    }
    return forms;
}

QStringList requestedLanguages(const Environment &environment)
{
    QString locale;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = environment(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {};
    QStringList entries = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (entries.isEmpty())
        entries = { locale };
    QStringList languages;
    for (const QString &entry : entries) {
        for (const QString &form : languageFallbacks(entry)) {
            if (!languages.contains(form))
                languages << form;
        }
    }
    return languages;
}

QString chooseLanguage(const QStringList &languages, const std::function<bool(const QString &)> &available)
{
    for (const QString &language : languages) {
        // English is the language the program is written in: it needs no catalogue.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))
            || language.startsWith(QLatin1String("en@")))
            return QStringLiteral("en");
        if (available(language))
            return language;
    }
    return QStringLiteral("en");
}

QString catalogueFolder()
{
    // Read off the running program's own path, which needs no application object: the
    // catalogues are loaded before there is one.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir folder = QFileInfo(program).dir();
    if (folder.exists(QStringLiteral("translations")))
        return folder.filePath(QStringLiteral("translations"));
    return QDir::cleanPath(folder.filePath(QStringLiteral("../share/kalvori/translations")));
}

QString qtCatalogueFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

namespace {

// The toolkit takes its layout direction from the translation of this message, and so
// does every Kalvori window: each language's catalogue says which it is, whether or not
// the toolkit's own catalogue is installed.
struct Message
{
    const char *source;
    const char *comment;
};
[[maybe_unused]] const Message LayoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

// Loads exactly file. (Given a name that is missing, QTranslator::load goes on to shorter
// names, kalvori_pt.qm for kalvori_pt_BR.qm: the order of the names tried is decided
// here instead.)
bool loadFile(QTranslator &translator, const QString &file)
{
    return QFileInfo(file).isFile() && translator.load(file) && !translator.isEmpty();
}

} // namespace

Translations::Translations(const Environment &environment, const QString &folder, const QString &qtFolder)
{
    const QStringList requested = requestedLanguages(environment);
    if (requested.isEmpty())
        return; // English, as the sources are: nothing to look up
    const QString ours = folder.isEmpty() ? catalogueFolder() : folder;
    const QString qts = qtFolder.isEmpty() ? qtCatalogueFolder() : qtFolder;
    chooseLanguage(requested, [&](const QString &language) { return load(language, ours, qts); });
}

Translations::Translations(const QString &language, const QString &folder, const QString &qtFolder)
{
    if (language != QLatin1String("en"))
        load(language, folder, qtFolder);
}

namespace {
const Translations *current = nullptr;
} // namespace

Translations::~Translations()
{
    remove();
    if (current == this)
        current = nullptr;
}

void Translations::makeCurrent()
{
    current = this;
}

QString Translations::text(const char *context, const char *source) const
{
    for (const QTranslator *catalogue : { &kalvori_, &qt_ }) {
        const QString text = catalogue->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

QString translatedEarly(const char *context, const char *source)
{
    return current ? current->text(context, source) : QString::fromUtf8(source);
}

bool Translations::load(const QString &language, const QString &folder, const QString &qtFolder)
{
    // A file that is missing, empty or damaged does not load, and one that holds no
    // message translates nothing: either way the language has no catalogue.
    if (!loadFile(kalvori_, QDir(folder).filePath(QStringLiteral("kalvori_%1.qm").arg(language))))
        return false;
    language_ = language;
    // The toolkit's words: its catalogue of this release, or where there is none for the
    // language (Swedish, on Debian 12 and 13), the older one of all its modules, which
    // still holds the words of a text box's menu.
    for (const QString &name : { QStringLiteral("qtbase_%1.qm"), QStringLiteral("qt_%1.qm") }) {
        for (const QString &form : languageFallbacks(language)) {
            if (loadFile(qt_, QDir(qtFolder).filePath(name.arg(form))))
                return true;
        }
    }
    return true;
}

void Translations::install()
{
    if (installed_ || language_ == QLatin1String("en"))
        return;
    // The last installed is asked first: Kalvori's own words before the toolkit's.
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&kalvori_);
    installed_ = true;
}

void Translations::remove()
{
    // An application object that is gone took its list of catalogues with it.
    if (installed_ && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&kalvori_);
        QCoreApplication::removeTranslator(&qt_);
    }
    installed_ = false;
}
