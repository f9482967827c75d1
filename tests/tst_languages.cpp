// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The languages: which one the environment chooses, as gettext would; a catalogue that
// does not load; and in each language of the build, the words a user meets: the day
// names as the language's own locale data names them, counts in their plural forms,
// every name, description and action a screen reader finds in each window with no word
// of the English left, and, right to left, every window the mirror of itself.

#include "languages.h"
#include "tools/captions.h"

#include <QAccessible>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// "LANGUAGE=fr:de LANG=en_US.UTF-8" as an environment; a variable not named is unset.
Environment environmentOf(const QString &variables)
{
    std::map<QString, QString> values;
    for (const QString &v : variables.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values[v.section(QLatin1Char('='), 0, 0)] = v.section(QLatin1Char('='), 1);
    return [values](const char *name) {
        const auto it = values.find(QString::fromLatin1(name));
        return it == values.end() ? QString() : it->second;
    };
}

// Every name, description and action description a screen reader finds in iface and
// below it.
void heard(QAccessibleInterface *iface, QStringList &texts)
{
    if (!iface)
        return;
    texts << iface->text(QAccessible::Name) << iface->text(QAccessible::Description);
    if (QAccessibleActionInterface *action = iface->actionInterface()) {
        for (const QString &name : action->actionNames())
            texts << action->localizedActionDescription(name);
    }
    for (int i = 0; i < iface->childCount(); ++i)
        heard(iface->child(i), texts);
}

// What a window says, its results for every unit included.
QStringList everythingSaid(Form *form)
{
    QStringList texts;
    const auto listen = [&] { heard(QAccessible::queryAccessibleInterface(form), texts); };
    listen();
    for (OptionButton *option : form->findChildren<OptionButton *>()) {
        if (option->isVisible()) {
            option->click();
            listen();
        }
    }
    return texts;
}

QSet<QString> wordsOf(const QStringList &texts)
{
    // Letters of any script, so that an accented letter stays within its word ("días").
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QSet<QString> words;
    for (const QString &text : texts) {
        for (const auto &m : word.globalMatch(text))
            words << m.captured();
    }
    return words;
}

// The Latin words a language keeps: names, and what its desktop writes so too.
QSet<QString> kept(const QString &language)
{
    // The program's name, its addresses, a key's name and OK, which both languages'
    // desktops keep as it is or translate (Hebrew says אישור).
    QSet<QString> words { "Kalvori", "kalvori", "https", "example", "org", "F5", "OK" };
    if (language == QLatin1String("de"))
        words << "Countdown"
              << "MM"; // German's own word for it; M for Monat
    if (language == QLatin1String("he"))
        words << "mm"
              << "dd"
              << "yyyy"; // the pattern's letters, as Hebrew desktops write them
    // Words these languages share with English, and the pattern's letters as they write
    // them (jj/mm/aaaa, dd/mm/aaaa, gg/mm/aaaa); "action" and "focus" are French and
    // Italian in the toolkit's own catalogue, which names the actions a screen reader
    // offers.
    if (language == QLatin1String("fr"))
        words << "date"
              << "dates"
              << "Date"
              << "minutes"
              << "mm"
              << "action"
              << "focus";
    if (language == QLatin1String("es"))
        words << "dd"
              << "mm";
    if (language == QLatin1String("it"))
        words << "date"
              << "mm"
              << "focus";
    if (language == QLatin1String("pt_BR"))
        words << "dd"
              << "mm"
              << "do";
    // The day's and the month's letters as Dutch, Polish, Czech and Swedish write them;
    // Dutch "of" (or), and "focus", Dutch in the toolkit's own catalogue.
    if (QStringList { "nl", "pl", "cs", "sv" }.contains(language))
        words << "dd"
              << "mm";
    if (language == QLatin1String("nl"))
        words << "of"
              << "focus";
    // What a screen reader's actions do, as the toolkit describes them, is the toolkit's
    // to translate: where its catalogue for the language has none of these (Swedish, on
    // Debian 12 and 13), they are the toolkit's English words, not Kalvori's.
    for (const char *source : { "Triggers the action", "Toggles the state", "Sets the focus", "Shows the menu" }) {
        if (QCoreApplication::translate("QAccessibleActionInterface", source) == QLatin1String(source))
            words |= wordsOf({ QString::fromLatin1(source) });
    }
    return words;
}

QString withoutMarks(QString text)
{
    return text.remove(QChar(0x200E));
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void chosenAsGettextChooses_data();
    void chosenAsGettextChooses();
    void aCatalogueThatDoesNotLoadIsNone_data();
    void aCatalogueThatDoesNotLoadIsNone();
    void everyLanguageHasItsCatalogues();
    void dayNamesAreTheLocales_data();
    void dayNamesAreTheLocales();
    void countsInTheirPluralForms_data();
    void countsInTheirPluralForms();
    void noEnglishWordIsLeft_data();
    void noEnglishWordIsLeft();
    void rightToLeftIsTheMirror_data();
    void rightToLeftIsTheMirror();
};

void TestLanguages::chosenAsGettextChooses_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QString>("chosen");
    // With catalogues for de, he, pt, sr@latin and zh_CN.
    // clang-format off
    QTest::newRow("the locale") << "LANG=de_DE.UTF-8" << QStringList { "de_DE", "de" } << "de";
    QTest::newRow("a territory without its own") << "LANG=de_AT.UTF-8" << QStringList { "de_AT", "de" } << "de";
    QTest::newRow("a modifier before the territory") << "LANG=sr_RS.UTF-8@latin"
        << QStringList { "sr_RS@latin", "sr@latin", "sr_RS", "sr" } << "sr@latin";
    QTest::newRow("LANGUAGE first") << "LANGUAGE=fr:de LANG=en_US.UTF-8" << QStringList { "fr", "de" } << "de";
    QTest::newRow("LANGUAGE in C") << "LANGUAGE=de LANG=C" << QStringList {} << "en";
    QTest::newRow("LANGUAGE in POSIX") << "LANGUAGE=de LANG=POSIX" << QStringList {} << "en";
    QTest::newRow("LANGUAGE without a locale") << "LANGUAGE=de" << QStringList {} << "en";
    QTest::newRow("LANGUAGE in C.UTF-8") << "LANGUAGE=de LANG=C.UTF-8" << QStringList { "de" } << "de";
    QTest::newRow("LC_ALL before LANG") << "LANGUAGE=de LC_ALL=C LANG=he_IL.UTF-8" << QStringList {} << "en";
    QTest::newRow("LC_ALL before LC_MESSAGES") << "LC_ALL=de_DE.UTF-8 LC_MESSAGES=he_IL.UTF-8"
        << QStringList { "de_DE", "de" } << "de";
    QTest::newRow("LC_MESSAGES before LANG") << "LC_MESSAGES=he_IL.UTF-8 LANG=de_DE.UTF-8"
        << QStringList { "he_IL", "he" } << "he";
    QTest::newRow("an empty LC_ALL") << "LC_ALL= LC_MESSAGES=he_IL.UTF-8" << QStringList { "he_IL", "he" } << "he";
    QTest::newRow("an empty LANGUAGE") << "LANGUAGE= LANG=he_IL.UTF-8" << QStringList { "he_IL", "he" } << "he";
    QTest::newRow("empty entries") << "LANGUAGE=::de: LANG=en_US.UTF-8" << QStringList { "de" } << "de";
    QTest::newRow("entries that name no language") << "LANGUAGE=../../etc:de/x:C:xx_YY:he LANG=en_US.UTF-8"
        << QStringList { "xx_YY", "xx", "he" } << "he";
    QTest::newRow("English first") << "LANGUAGE=en:de LANG=de_DE.UTF-8" << QStringList { "en", "de" } << "en";
    QTest::newRow("English of a territory first") << "LANGUAGE=en_GB:de LANG=de_DE.UTF-8"
        << QStringList { "en_GB", "en", "de" } << "en";
    QTest::newRow("pt_BR falls back to pt") << "LANG=pt_BR.UTF-8" << QStringList { "pt_BR", "pt" } << "pt";
    QTest::newRow("zh never to zh_CN") << "LANGUAGE=zh LANG=zh_TW.UTF-8" << QStringList { "zh" } << "en";
    QTest::newRow("no catalogue") << "LANG=fr_FR.UTF-8" << QStringList { "fr_FR", "fr" } << "en";
    QTest::newRow("nonsense") << "LANG=nonsense" << QStringList {} << "en";
    QTest::newRow("nothing set") << "" << QStringList {} << "en";
    // clang-format on
}

void TestLanguages::chosenAsGettextChooses()
{
    QFETCH(QString, variables);
    QFETCH(QStringList, requested);
    QFETCH(QString, chosen);
    const QStringList languages = requestedLanguages(environmentOf(variables));
    QCOMPARE(languages, requested);
    const QSet<QString> available { "de", "he", "pt", "sr@latin", "zh_CN" };
    QCOMPARE(chooseLanguage(languages, [&](const QString &l) { return available.contains(l); }), chosen);
}

void TestLanguages::aCatalogueThatDoesNotLoadIsNone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QFile real(QStringLiteral(KALVORI_TRANSLATIONS_DIR "/kalvori_de.qm"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray whole = real.readAll();
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not a catalogue") << QByteArray("msgid \"Close\"\nmsgstr \"Schließen\"\n") << true;
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << true;
    QTest::newRow("its magic number alone") << whole.left(16) << true;
    // Every byte after the magic number changed, so that no block the toolkit's reader
    // finds is whole, whatever the catalogue holds (every seventh byte was not enough for
    // every catalogue).
    QByteArray scrambled = whole;
    for (qsizetype i = 16; i < scrambled.size(); ++i)
        scrambled[i] = char(scrambled[i] ^ 0x5A);
    QTest::newRow("scrambled") << scrambled << true;
}

void TestLanguages::aCatalogueThatDoesNotLoadIsNone()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QTemporaryDir folder;
    if (present) {
        QFile faulty(folder.filePath(QStringLiteral("kalvori_de.qm")));
        QVERIFY(faulty.open(QIODevice::WriteOnly));
        faulty.write(content);
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Without another language asked for, English; with one, that one.
    {
        Translations t(environmentOf(QStringLiteral("LANGUAGE=de LANG=C.UTF-8")), folder.path(), qtCatalogueFolder());
        QCOMPARE(t.language(), QStringLiteral("en"));
        t.install();
        QCOMPARE(QCoreApplication::translate("Form1", "Close"), QStringLiteral("Close"));
    }
    QVERIFY(QFile::copy(
        QStringLiteral(KALVORI_TRANSLATIONS_DIR "/kalvori_he.qm"), folder.filePath(QStringLiteral("kalvori_he.qm"))));
    Translations t(environmentOf(QStringLiteral("LANGUAGE=de:he LANG=C.UTF-8")), folder.path(), qtCatalogueFolder());
    QCOMPARE(t.language(), QStringLiteral("he"));
}

void TestLanguages::everyLanguageHasItsCatalogues()
{
    for (const QString &language : testedLanguages()) {
        if (language == QLatin1String("en"))
            continue;
        const Translations t(language, QStringLiteral(KALVORI_TRANSLATIONS_DIR), qtCatalogueFolder());
        QCOMPARE(t.language(), language);
        // Qt's own words come from Qt's catalogue (qt6-translations-l10n).
        QVERIFY2(t.hasQtCatalogue(), qPrintable(language));
    }
}

void TestLanguages::dayNamesAreTheLocales_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : testedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::dayNamesAreTheLocales()
{
    QFETCH(QString, language);
    const Speaking speaking(language);
    const QLocale locale(language);
    // 13 to 19 December 1999, Monday to Sunday, as QLocale numbers them.
    for (int day = 1; day <= 7; ++day) {
        const QString date = QStringLiteral("12/%1/1999").arg(12 + day);
        QCOMPARE(whichDayCaption(date, DateOrder::MonthFirst, monthFirstLocale()),
            locale.standaloneDayName(day, QLocale::LongFormat));
    }
}

void TestLanguages::countsInTheirPluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("countdown");
    const QString lrm = QStringLiteral("\u200E");
    // From 12 December 1999: 8 days, 16 days, and 8 days back; the countdown at one of
    // each unit, and at none.
    // clang-format off
    QTest::newRow("en, one") << "en" << "12/20/1999" << "1 weeks and 1 days left"
        << "1999-12-30 22:58:58" << "1 days 1 hours 1 minutes 1 seconds left";
    QTest::newRow("en, two") << "en" << "12/28/1999" << "2 weeks and 2 days left"
        << "1999-12-31 23:59:59" << "0 days 0 hours 0 minutes 0 seconds left";
    QTest::newRow("en, back") << "en" << "12/04/1999" << "-1 weeks and -1 days left"
        << "2000-01-01 00:00:01" << "-1 days 23 hours 59 minutes 58 seconds left";
    QTest::newRow("de, one") << "de" << "12/20/1999" << "noch 1 Woche und 1 Tag"
        << "1999-12-30 22:58:58" << "noch 1 Tag 1 Stunde 1 Minute 1 Sekunde";
    QTest::newRow("de, two") << "de" << "12/28/1999" << "noch 2 Wochen und 2 Tage"
        << "1999-12-31 23:59:59" << "noch 0 Tage 0 Stunden 0 Minuten 0 Sekunden";
    QTest::newRow("de, back") << "de" << "12/04/1999" << "noch -1 Woche und -1 Tag"
        << "2000-01-01 00:00:01" << "noch -1 Tag 23 Stunden 59 Minuten 58 Sekunden";
    QTest::newRow("he, one") << "he" << "12/20/1999" << "נותרו " + lrm + "1 שבוע ו־" + lrm + "1 יום"
        << "1999-12-30 22:58:58" << "נותרו " + lrm + "1 יום " + lrm + "1 שעה " + lrm + "1 דקה " + lrm + "1 שנייה";
    QTest::newRow("he, two") << "he" << "12/28/1999" << "נותרו " + lrm + "2 שבועות ו־" + lrm + "2 ימים"
        << "1999-12-31 23:59:59" << "נותרו " + lrm + "0 ימים " + lrm + "0 שעות " + lrm + "0 דקות " + lrm + "0 שניות";
    QTest::newRow("he, back") << "he" << "12/04/1999" << "נותרו " + lrm + "-1 שבוע ו־" + lrm + "-1 יום"
        << "2000-01-01 00:00:01" << "נותרו " + lrm + "-1 יום " + lrm + "23 שעות " + lrm + "59 דקות " + lrm + "58 שניות";
    // Three forms, and the third from five on: 5 weeks and 5 days from 12 December 1999,
    // and the countdown at 5 days 21 hours 21 minutes 21 seconds (21 takes the first).
    QTest::newRow("ru, one") << "ru" << "12/20/1999" << "Ещё 1 неделя и 1 день"
        << "1999-12-30 22:58:58" << "Осталось: 1 день 1 час 1 минута 1 секунда";
    QTest::newRow("ru, two") << "ru" << "12/28/1999" << "Ещё 2 недели и 2 дня"
        << "1999-12-31 23:59:59" << "Осталось: 0 дней 0 часов 0 минут 0 секунд";
    QTest::newRow("ru, five") << "ru" << "01/21/2000" << "Ещё 5 недель и 5 дней"
        << "1999-12-26 02:38:38" << "Осталось: 5 дней 21 час 21 минута 21 секунда";
    QTest::newRow("ru, back") << "ru" << "12/04/1999" << "Ещё -1 неделя и -1 день"
        << "2000-01-01 00:00:01" << "Осталось: -1 день 23 часа 59 минут 58 секунд";
    QTest::newRow("uk, two") << "uk" << "12/28/1999" << "Ще 2 тижні і 2 дні"
        << "1999-12-31 23:59:59" << "Залишилося: 0 днів 0 годин 0 хвилин 0 секунд";
    QTest::newRow("uk, five") << "uk" << "01/21/2000" << "Ще 5 тижнів і 5 днів"
        << "1999-12-26 02:38:38" << "Залишилося: 5 днів 21 година 21 хвилина 21 секунда";
    // clang-format on
}

void TestLanguages::countsInTheirPluralForms()
{
    QFETCH(QString, language);
    QFETCH(QString, second);
    QFETCH(QString, weeks);
    QFETCH(QString, now);
    QFETCH(QString, countdown);
    const Speaking speaking(language);
    QCOMPARE(howMuchCaption(
                 Breakdown::Weeks, QStringLiteral("12/12/1999"), second, DateOrder::MonthFirst, monthFirstLocale()),
        weeks);
    // As the windows show them.
    WindowHarness h(qPrintable(now));
    Form1 *main = h.start<Form1>();
    QCOMPARE(main->Milabel->text(), countdown);
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.show<HowMuch>();
    w->Text1[0]->setText(QStringLiteral("12/12/1999"));
    w->Text1[1]->setText(second);
    w->OptionW->click();
    QCOMPARE(w->Sol->text(), weeks);
}

void TestLanguages::noEnglishWordIsLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString &language : testedLanguages()) {
        if (language == QLatin1String("en"))
            continue;
        for (int window = 0; window < 5; ++window)
            QTest::addRow("%s, %s", qPrintable(language), WindowNames[window]) << language << window;
    }
}

void TestLanguages::noEnglishWordIsLeft()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    // The English words: what the same window says in English.
    QSet<QString> english;
    {
        WindowHarness h;
        english = wordsOf(everythingSaid(openWindow(h, window)));
    }
    QVERIFY(english.size() > 3);
    QSet<QString> lower;
    for (const QString &w : english)
        lower << w.toLower();

    const Speaking speaking(language);
    WindowHarness h;
    const QStringList said = everythingSaid(openWindow(h, window));
    QStringList left;
    for (const QString &w : wordsOf(said)) {
        if (lower.contains(w.toLower()) && !kept(language).contains(w))
            left << w;
    }
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' ')) + QLatin1String(" in: ") + said.join(" | ")));
    // Each result is the language's: its day name, its unit words.
    if (window == 1) {
        QCOMPARE(h.runtime.loaded<WhichDayForm>()->Sol->text(), QLocale(language).standaloneDayName(7));
    }
    if (window == 2) {
        const QString years = withoutMarks(h.runtime.loaded<HowMuch>()->Sol->text());
        QVERIFY2(years.contains(withoutMarks(countText("Captions", "%n years", 0))), qPrintable(years));
        QVERIFY2(years.contains(withoutMarks(countText("Captions", "%n weeks", 2))), qPrintable(years));
    }
}

void TestLanguages::rightToLeftIsTheMirror_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("window");
    for (int window = 0; window < 5; ++window) {
        QTest::addRow("he, %s", WindowNames[window]) << "he" << false << window;
        QTest::addRow("en -reverse, %s", WindowNames[window]) << "en" << true << window;
    }
}

void TestLanguages::rightToLeftIsTheMirror()
{
    QFETCH(QString, language);
    QFETCH(bool, reverse);
    QFETCH(int, window);
    // The window as laid out left to right, in the same language, and as it shows.
    struct Control
    {
        QRect geometry;
        int parentWidth;
    };
    std::map<QString, Control> leftToRight;
    QStringList tabOrder;
    QString defaultButton;
    const auto tabs = [](Form *form) {
        QStringList names;
        QWidget *w = form;
        for (int i = 0; i < 40; ++i) {
            w = w->nextInFocusChain();
            if (w == form)
                break;
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(form))
                names << w->objectName();
        }
        return names;
    };
    {
        const Speaking speaking(language, Qt::LeftToRight);
        WindowHarness h;
        Form *form = openWindow(h, window);
        QVERIFY(!form->isRightToLeft());
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (w->property(PlacedProperty).toBool())
                leftToRight[w->objectName()] = { w->geometry(), w->parentWidget()->width() };
        }
        tabOrder = tabs(form);
        defaultButton = form->defaultButton() ? form->defaultButton()->objectName() : QString();
    }
    QVERIFY(leftToRight.size() >= 3);

    const Speaking speaking(language, reverse ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    WindowHarness h;
    Form *form = openWindow(h, window);
    QVERIFY(form->isRightToLeft());
    int compared = 0;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->property(PlacedProperty).toBool())
            continue;
        const Control &ltr = leftToRight.at(w->objectName());
        QRect mirrored = ltr.geometry;
        mirrored.moveLeft(ltr.parentWidth - ltr.geometry.x() - ltr.geometry.width());
        QCOMPARE(w->parentWidget()->width(), ltr.parentWidth);
        QVERIFY2(w->geometry() == mirrored, qPrintable(w->objectName()));
        ++compared;
    }
    QCOMPARE(compared, int(leftToRight.size()));
    QCOMPARE(tabs(form), tabOrder);
    QCOMPARE(form->defaultButton() ? form->defaultButton()->objectName() : QString(), defaultButton);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
