// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Every locale glibc ships. In each, the conventions the program takes from the locale
// must let a window write a date the user can read (two visible separators, nothing
// invisible) that reads back as itself in both date styles, and the number reader must
// take the locale's own decimal point and group separator. In every locale that writes
// the year first, and a sample of the others, what a user types into the windows' boxes
// key by key reads as meant: dates year first, blanks around a value, a space bar for a
// group separator of the space kind.
//
// The names come from glibc's list of supported locales, /usr/share/i18n/SUPPORTED
// (Debian's package "locales"); each is given to QLocale by name, as the system's locale
// would be by LANG. No test here depends on the machine's own locale.

#include "platform/calendar.h"
#include "platform/systemlocale.h"
#include "platform/textbox.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <map>

namespace {

const char *const SupportedList = "/usr/share/i18n/SUPPORTED";

// "de_DE.UTF-8 UTF-8" and "de_DE ISO-8859-1" both name de_DE; "sr_RS@latin UTF-8"
// names sr_RS@latin. Each name once, in the list's order.
QStringList supportedLocales()
{
    QFile file(QString::fromLatin1(SupportedList));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    QSet<QString> seen;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString name = line.section(QLatin1Char(' '), 0, 0);
        const auto dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            const auto at = name.indexOf(QLatin1Char('@'), dot);
            name = name.left(dot) + (at >= 0 ? name.mid(at) : QString());
        }
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

bool hasFormatCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Format; });
}

// The first field of a date format, quotes skipped: 'y' for a year-first format.
QChar firstField(const QString &format)
{
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c.isLetter())
            return c;
    }
    return {};
}

// The locales the typing tests run in: every one whose short date format puts the year
// first (which ones, the toolkit's locale data decides), those of the languages that
// write the year first whatever that data says, and some others, of each date
// separator, order and kind of group separator.
QStringList typingSample()
{
    QStringList names { "ja_JP", "zh_CN", "ko_KR", "hu_HU", "lt_LT", "C", "en_US", "en_GB", "de_DE", "fr_FR", "sv_SE",
        "ru_RU", "pl_PL", "nl_NL", "de_CH", "it_IT", "ar_EG", "fa_IR", "hi_IN", "en_IN", "he_IL", "pt_BR" };
    for (const QString &name : supportedLocales()) {
        if (!names.contains(name) && firstField(QLocale(name).dateFormat(QLocale::ShortFormat)) == QLatin1Char('y'))
            names << name;
    }
    return names;
}

// Types text into the focused box key by key, as a keyboard does: the characters of
// Latin-1 as their keys, any other as a key that gives that character.
void typeInto(QWidget *box, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// text with every decimal digit written as an ASCII one, as the number reader takes them.
QString asciiDigits(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
    return out;
}

bool isApostropheLike(const QString &separator)
{
    return separator == QStringLiteral("\u2019") || separator == QStringLiteral("\u02BC");
}

bool isSpaceLike(const QString &separator)
{
    return separator.size() == 1 && separator != QStringLiteral("\t") && isBlank(separator.at(0).unicode());
}

QString visible(const QString &text)
{
    QString out;
    for (QChar c : text)
        out += c.category() == QChar::Other_Format || c.unicode() > 0x7E
            ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper()
            : QString(c);
    return out;
}

} // namespace

class TestLocales : public QObject
{
    Q_OBJECT
private slots:
    void theListOfLocales();
    void everySupportedLocale_data();
    void everySupportedLocale();
    void typedDates_data();
    void typedDates();
    void typedCounts_data();
    void typedCounts();
};

void TestLocales::theListOfLocales()
{
    const QStringList names = supportedLocales();
    QVERIFY2(!names.isEmpty(), "no list of locales: install Debian's package \"locales\" (scripts/install-deps)");
    for (const char *name : { "ar_EG", "ar_SA", "de_DE", "en_US", "ja_JP" })
        QVERIFY2(names.contains(QLatin1String(name)), name);

    // What the sweep found, for whoever reads the test's output.
    std::map<QString, int> separators;
    QStringList fallbacks, yearFirst, withoutData;
    for (const QString &name : names) {
        const QLocale locale(name);
        const QString format = locale.dateFormat(QLocale::ShortFormat);
        const DateLocale conventions = dateLocaleOf(locale);
        ++separators[QString::fromStdString(conventions.dateSeparator)];
        if (dateSeparatorOf(format).isEmpty())
            fallbacks << name;
        const QString order
            = conventions.order == DateOrder::MonthFirst ? QStringLiteral("month first") : QStringLiteral("day first");
        if (locale.language() == QLocale::C && name != QLatin1String("C"))
            withoutData << name;
        else if (firstField(format) == QLatin1Char('y'))
            yearFirst << QStringLiteral("%1 (%2: %3)").arg(name, visible(format), order);
    }
    QStringList found;
    for (const auto &[separator, count] : separators)
        found << QStringLiteral("\"%1\" %2").arg(visible(separator)).arg(count);
    qInfo("%lld locales swept; separators: %s", qlonglong(names.size()), qPrintable(found.join(QStringLiteral(", "))));
    qInfo("%lld fall back to \"/\": %s", qlonglong(fallbacks.size()), qPrintable(fallbacks.join(QLatin1Char(' '))));
    qInfo("%lld year-first formats (a date typed year first reads so in both styles; the order shown is that of day "
          "and month otherwise): %s",
        qlonglong(yearFirst.size()), qPrintable(yearFirst.join(QStringLiteral(", "))));
    qInfo("%lld unknown to Qt, so with the C locale's conventions (d MMM yyyy, day first): %s",
        qlonglong(withoutData.size()), qPrintable(withoutData.join(QLatin1Char(' '))));
}

void TestLocales::everySupportedLocale_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : supportedLocales())
        QTest::newRow(qPrintable(name)) << name;
}

void TestLocales::everySupportedLocale()
{
    QFETCH(QString, name);
    const QLocale qlocale(name);
    const DateLocale locale = dateLocaleOf(qlocale);
    const QString separator = QString::fromStdString(locale.dateSeparator);
    QCOMPARE(separator.size(), 1);
    QVERIFY2(separator.at(0).isPunct() || separator.at(0).isSymbol(), qPrintable(visible(separator)));

    // 7 April 1998: read in the wrong order it would be another day, 4 July.
    const CivilTime day = at("1998-04-07");
    for (const bool monthFirst : { true, false }) {
        WindowHarness h("1998-04-07 09:15:00", locale);
        h.dir.write(monthFirst ? "0\r\n#TRUE#\r\n" : "0\r\n#FALSE#\r\n");
        WhichDayForm *w = h.show<WhichDayForm>();
        const QString text = w->Text1->text();
        const QStringList fields = monthFirst
            ? QStringList { QStringLiteral("04"), QStringLiteral("07"), QStringLiteral("1998") }
            : QStringList { QStringLiteral("07"), QStringLiteral("04"), QStringLiteral("1998") };
        QCOMPARE(text, fields.join(separator));
        QVERIFY2(!hasFormatCharacter(text + w->Text1->toolTip()), qPrintable(visible(text + w->Text1->toolTip())));
        // The window reads its own date back as that day...
        QCOMPARE(w->Sol->text(), QStringLiteral("Tuesday"));
        const auto back
            = TextToDate(text.toStdString(), monthFirst ? DateOrder::MonthFirst : DateOrder::DayFirst, locale);
        QVERIFY(back);
        QCOMPARE(*back, day);
    }

    // ...and numbers as the locale writes them.
    const QString point = qlocale.decimalPoint(), group = qlocale.groupSeparator();
    const auto number = [&locale](const QString &text) { return TextToNumber(text.toStdString(), locale); };
    QCOMPARE(number(QStringLiteral("1") + point + QStringLiteral("5")), 1.5);
    if (group != point) {
        QCOMPARE(number(QStringLiteral("1") + group + QStringLiteral("000")), 1000.0);
        QCOMPARE(number(QStringLiteral("-1") + group + QStringLiteral("234") + group + QStringLiteral("567") + point
                     + QStringLiteral("25")),
            -1234567.25);
        // A last group a digit short: "1,00" where the groups have three digits, "1 0"
        // where they have two (as Toki Pona writes 10 00 00).
        QVERIFY(!number(QStringLiteral("1") + group + QString(locale.groupSize == 3 ? 2 : 1, QLatin1Char('0'))));
    }
    // A large number as the locale itself groups it (in Indian locales 1,23,45,67,89,01,234),
    // its digits made ASCII ones, reads as that number.
    const QString own = asciiDigits(qlocale.toString(qlonglong(12345678901234)));
    QVERIFY2(number(own) == 12345678901234.0, qPrintable(visible(own)));
}

void TestLocales::typedDates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("monthFirst");
    for (const QString &name : typingSample()) {
        QTest::addRow("%s, month first", qPrintable(name)) << name << true;
        QTest::addRow("%s, day first", qPrintable(name)) << name << false;
    }
}

void TestLocales::typedDates()
{
    QFETCH(QString, name);
    QFETCH(bool, monthFirst);
    const DateLocale locale = dateLocaleOf(QLocale(name));
    const QString own = QString::fromStdString(locale.dateSeparator);
    WindowHarness h("1998-04-07 09:15:00", locale);
    h.dir.write(monthFirst ? "0\r\n#TRUE#\r\n" : "0\r\n#FALSE#\r\n");
    WhichDayForm *w = h.showActive<WhichDayForm>();
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1);
    const QString nbsp = QStringLiteral("\u00A0");
    // What is typed over the box's selected text, what the box then holds, and the day.
    struct Case
    {
        QString typed, held, day;
    };
    std::vector<Case> cases {
        // A year of four or three digits comes first, then month and day, in both styles
        // and with every separator: 31 December cannot be read any other way.
        { "1999/12/31", "1999/12/31", "Friday" },
        { "1999.12.31", "1999.12.31", "Friday" },
        { "1999-12-31", "1999-12-31", "Friday" },
        { "1999-1-5", "1999-1-5", "Tuesday" },
        { "100/1/1", "100/1/1", "Friday" },
        { "1999/31/12", "1999/31/12", "Not a date" }, // year, month, day: no month 31
        { "1999/12-31", "1999/12-31", "Not a date" },
        // Blanks before a date are not taken, so the date keeps its last digit.
        { " 12" + own + "12" + own + "1999", "12" + own + "12" + own + "1999", "Sunday" },
        { "  1999/12/12", "1999/12/12", "Sunday" },
        { nbsp + "1999/12/12", "1999/12/12", "Sunday" },
        // Blanks after it stay, and are passed over.
        { "12" + own + "12" + own + "1999 ", "12" + own + "12" + own + "1999 ", "Sunday" },
        // A blank inside a date is read as ever: not a date.
        { "1999/1/ 12", "1999/1/ 12", "Not a date" },
    };
    if (own != QLatin1String("/") && own != QLatin1String(".") && own != QLatin1String("-"))
        cases.push_back({ "1999" + own + "12" + own + "31", "1999" + own + "12" + own + "31", "Friday" });
    for (const auto &c : cases) {
        const QString what = visible(c.typed);
        SelectAllText(w->Text1);
        typeInto(w->Text1, c.typed);
        QVERIFY2(w->Text1->text() == c.held, qPrintable(what + " holds " + visible(w->Text1->text())));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QVERIFY2(w->Sol->text() == c.day, qPrintable(what + " gives " + w->Sol->text()));
    }
    // And the window still writes in its own style.
    QCOMPARE(w->InfoLabel->text().right(10), monthFirst ? QStringLiteral("mm/dd/yyyy") : QStringLiteral("dd/mm/yyyy"));
}

void TestLocales::typedCounts_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : typingSample())
        QTest::newRow(qPrintable(name)) << name;
}

void TestLocales::typedCounts()
{
    QFETCH(QString, name);
    const QLocale qlocale(name);
    const DateLocale locale = dateLocaleOf(qlocale);
    const QString own = QString::fromStdString(locale.dateSeparator);
    const QString point = qlocale.decimalPoint(), group = qlocale.groupSeparator();
    const bool spaceGroups = isSpaceLike(group) && group != point;
    WindowHarness h("1998-04-07 09:15:00", locale);
    h.dir.write("0\r\n#TRUE#\r\n");
    WhenWillItBeForm *w = h.showActive<WhenWillItBeForm>();
    TextBox *count = w->Text1[0];
    count->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), count);
    // 1000 days after 7 April 1998 is 1 January 2001, 100 days after it 16 July 1998, 5
    // days after it 12 April 1998.
    const QString thousandDays = "01" + own + "01" + own + "2001";
    const QString hundredDays = "07" + own + "16" + own + "1998";
    const QString fiveDays = "04" + own + "12" + own + "1998";
    const QString notANumber = QStringLiteral("Not a number");
    // Where a space groups digits in twos (Toki Pona writes 10 00 00), "1 00" is a hundred.
    const bool spaceTwos = spaceGroups && locale.groupSize == 2 && locale.higherGroupSize == 2;
    struct Case
    {
        QString typed, held, result;
    };
    std::vector<Case> cases {
        { " 5", "5", fiveDays },
        { "5 ", "5 ", fiveDays },
        { "1 000", "1 000", spaceGroups ? thousandDays : notANumber },
        { "1 00", "1 00", spaceTwos ? hundredDays : notANumber },
        { "10 00", "10 00", spaceTwos ? thousandDays : notANumber },
    };
    if (group != point) {
        cases.push_back({ "1" + group + "000", "1" + group + "000", thousandDays });
        cases.push_back({ "1" + group + "0000", "1" + group + "0000", QStringLiteral("Not a number") });
    }
    if (spaceGroups) {
        for (const QString &space : { QStringLiteral("\u00A0"), QStringLiteral("\u202F"), QStringLiteral("\u2009") })
            cases.push_back({ "1" + space + "000", "1" + space + "000", thousandDays });
    }
    // Where an apostrophe of some kind groups, so does the one on the keyboard.
    if (isApostropheLike(group) && group != point) {
        cases.push_back({ "1'000", "1'000", thousandDays });
        cases.push_back({ "1'00", "1'00", QStringLiteral("Not a number") });
    }
    // Where digits are grouped in twos before the last three, a lakh is 1,00,000: 100000
    // days after 7 April 1998 is 21 January 2272.
    const QString lakh = "1" + group + "00" + group + "000";
    if (asciiDigits(qlocale.toString(100000)) == lakh && group != point)
        cases.push_back({ lakh, lakh, "01" + own + "21" + own + "2272" });
    for (const auto &c : cases) {
        const QString what = visible(c.typed);
        SelectAllText(count);
        typeInto(count, c.typed);
        QVERIFY2(count->text() == c.held, qPrintable(what + " holds " + visible(count->text())));
        QTest::keyClick(count, Qt::Key_Return);
        QVERIFY2(w->Sol->text() == c.result, qPrintable(what + " gives " + w->Sol->text()));
    }
}

QTEST_MAIN(TestLocales)
#include "tst_locales.moc"
