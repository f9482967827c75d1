// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Every locale glibc ships. In each, the conventions the program takes from the locale
// must let a window write a date the user can read (two visible separators, nothing
// invisible) that reads back as itself in both date styles, and the number reader must
// take the locale's own decimal point and group separator.
//
// The names come from glibc's list of supported locales, /usr/share/i18n/SUPPORTED
// (Debian's package "locales"); each is given to QLocale by name, as the system's locale
// would be by LANG. No test here depends on the machine's own locale.

#include "harness.h"
#include "tools/whichdayform.h"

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
        const QString order = conventions.order == DateOrder::MonthFirst ? QStringLiteral("month first")
                                                                         : QStringLiteral("day first");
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
    qInfo("%lld year-first formats, read by the order of month and day: %s", qlonglong(yearFirst.size()),
          qPrintable(yearFirst.join(QStringLiteral(", "))));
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
        Harness h("1998-04-07 09:15:00", locale);
        h.dir.write(monthFirst ? "0\r\n#TRUE#\r\n" : "0\r\n#FALSE#\r\n");
        WhichDayForm *w = h.runtime.show<WhichDayForm>();
        const QString text = w->Text1->text();
        const QStringList fields = monthFirst ? QStringList { QStringLiteral("04"), QStringLiteral("07"), QStringLiteral("1998") }
                                              : QStringList { QStringLiteral("07"), QStringLiteral("04"), QStringLiteral("1998") };
        QCOMPARE(text, fields.join(separator));
        QVERIFY2(!hasFormatCharacter(text + w->Text1->toolTip()), qPrintable(visible(text + w->Text1->toolTip())));
        // The window reads its own date back as that day...
        QCOMPARE(w->Sol->text(), QStringLiteral("Tuesday"));
        const auto back = TextToDate(text.toStdString(), monthFirst ? DateOrder::MonthFirst : DateOrder::DayFirst, locale);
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
        QVERIFY(!number(QStringLiteral("1") + group + QStringLiteral("00")));
    }
}

QTEST_MAIN(TestLocales)
#include "tst_locales.moc"
