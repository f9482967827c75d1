// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The When Will It Be window.

#include "app/form1.h"
#include "harness.h"
#include "platform/optionbutton.h"
#include "platform/systemlocale.h"
#include "tools/whenwillitbeform.h"

#include <QtTest>

namespace {
const QByteArray American("0\r\n#TRUE#\r\n");
const QByteArray European("0\r\n#FALSE#\r\n");

OptionButton *unitOption(WhenWillItBeForm *w, const QString &unit)
{
    return w->findChild<OptionButton *>(QStringLiteral("Option") + unit.at(0).toUpper());
}
} // namespace

class TestWhenWillItBe : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void results_data();
    void results();
    void load_data();
    void load();
    void okWithNoUnitKeepsTheCaption();
    void enterInEitherBox_data();
    void enterInEitherBox();
    void countsAsTheLocaleWritesThem_data();
    void countsAsTheLocaleWritesThem();
    void focusAndSelection();
    void badInput_data();
    void badInput();
    void shownAgainKeepsEverything();
    void closeReturnsToTheMainWindow();
};

void TestWhenWillItBe::layout()
{
    Harness h;
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    QCOMPARE(w->windowTitle(), QStringLiteral("When Will It Be"));
    QCOMPARE(w->size(), QSize(313, 115));
    QCOMPARE(w->Text1[1]->geometry(), QRect(8, 8, 111, 18)); // the date, on the left
    QCOMPARE(w->Text1[0]->geometry(), QRect(128, 8, 111, 18)); // the count
    QCOMPARE(w->OKButton->geometry(), QRect(248, 8, 57, 25));
    QCOMPARE(w->OptionD->font().pointSizeF(), 6.75);
    QCOMPARE(w->Sol->font().pointSizeF(), 9.75);
    QVERIFY(w->OKButton->isDefault());
    QVERIFY(!w->Option0->isVisible());
    QCOMPARE(w->Option0->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->Text1[0]->toolTip(), QStringLiteral("Type a number, negative to go back"));
}

void TestWhenWillItBe::results_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");

    const struct {
        const char *unit, *count, *american, *european;
    } table[] = {
        { "days", "100", "03/21/2000", "21/03/2000" },   { "weeks", "100", "11/11/2001", "11/11/2001" },
        { "months", "100", "04/12/2008", "12/04/2008" }, { "years", "100", "12/12/2099", "12/12/2099" },
        { "days", "-100", "09/03/1999", "03/09/1999" },  { "days", "0", "12/12/1999", "12/12/1999" },
        { "weeks", "1.5", "12/22/1999", "22/12/1999" },  { "days", "-0.5", "12/11/1999", "11/12/1999" },
        { "months", "1.5", "02/12/2000", "12/02/2000" }, { "months", "-0.5", "11/12/1999", "12/11/1999" },
        { "years", "2.5", "12/12/2002", "12/12/2002" },  { "years", "-1899", "12/12/0100", "12/12/0100" },
    };
    for (const auto &r : table) {
        QTest::addRow("%s %s, American", r.count, r.unit) << American << "12/12/1999" << r.unit << r.count << r.american;
        QTest::addRow("%s %s, European", r.count, r.unit) << European << "12/12/1999" << r.unit << r.count << r.european;
    }
    QTest::newRow("31 Jan + 1 month") << American << "01/31/1999" << "months" << "1" << "02/28/1999";
    QTest::newRow("31 Jan + 1 month, leap") << American << "01/31/2000" << "months" << "1" << "02/29/2000";
    QTest::newRow("29 Feb + 1 year") << European << "29/02/2000" << "years" << "1" << "28/02/2001";
    QTest::newRow("31 Mar - 1 month") << European << "31/03/1999" << "months" << "-1" << "28/02/1999";
    QTest::newRow("to the last day") << American << "12/30/9999" << "days" << "1" << "12/31/9999";
    // clang-format on
}

void TestWhenWillItBe::results()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, date);
    QFETCH(QString, unit);
    QFETCH(QString, count);
    QFETCH(QString, expected);
    Harness h;
    h.dir.write(stored);
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    w->Text1[1]->setText(date);
    w->Text1[0]->setText(count);
    OptionButton *option = unitOption(w, unit);
    // Picking the unit computes at once...
    w->OptionY->click();
    w->OptionD->click();
    QTest::mouseClick(option, Qt::LeftButton);
    QCOMPARE(w->Sol->text(), expected);
    // ...and OK computes again for it, from the texts as they are then.
    w->Sol->setCaption(QString());
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), expected);
}

void TestWhenWillItBe::load_data()
{
    // clang-format off
    QTest::addColumn<bool>("dayFirstSystem");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("sol");
    QTest::addColumn<QString>("info");

    QTest::newRow("month-first, American") << false << American << "1999-12-12" << "12/12/1999" << "03/21/2000"
                                           << "American Style mm/dd/yyyy";
    QTest::newRow("month-first, European") << false << European << "1999-12-12" << "12/12/1999" << "21/03/2000"
                                           << "European Style dd/mm/yyyy";
    QTest::newRow("day-first, American, 7 April") << true << American << "1998-04-07" << "04.07.1998"
                                                  << "07.16.1998" << "American Style mm/dd/yyyy";
    QTest::newRow("day-first, European") << true << European << "1998-04-07" << "07.04.1998" << "16.07.1998"
                                         << "European Style dd/mm/yyyy";
    // clang-format on
}

void TestWhenWillItBe::load()
{
    QFETCH(bool, dayFirstSystem);
    QFETCH(QByteArray, stored);
    QFETCH(QString, today);
    QFETCH(QString, date);
    QFETCH(QString, sol);
    QFETCH(QString, info);
    Harness h(qPrintable(today + " 12:00:00"), dayFirstSystem ? dayFirstLocale() : monthFirstLocale());
    h.dir.write(stored);
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    QCOMPARE(w->Text1[1]->text(), date);
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("100"));
    QVERIFY(w->OptionD->Value());
    QCOMPARE(w->Sol->text(), sol);
    QCOMPARE(w->InfoLabel->text(), info);
    QCOMPARE(w->dateStyle().Label + w->dateStyle().Pattern, info);
    const QString form = info.right(10).replace('/', QString::fromStdString(h.runtime.locale().dateSeparator));
    const QString yearFirst
        = QStringLiteral("yyyy/mm/dd").replace('/', QString::fromStdString(h.runtime.locale().dateSeparator));
    QCOMPARE(w->Text1[1]->toolTip(), QStringLiteral("Type a date as ") + form + QStringLiteral(" or ") + yearFirst);
    // Every later result is in the same style.
    w->OptionY->click();
    QCOMPARE(w->Sol->text(), date.left(6) + QString::number(date.right(4).toInt() + 100));
    QCOMPARE(h.dir.read(), stored);
}

void TestWhenWillItBe::okWithNoUnitKeepsTheCaption()
{
    Harness h;
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    w->Option0->setValue(true); // clears the four units
    w->Text1[0]->setText(QStringLiteral("5"));
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("03/21/2000"));
}

void TestWhenWillItBe::enterInEitherBox_data()
{
    QTest::addColumn<EnterKey>("key");
    QTest::newRow("Return") << EnterKey::Return;
    QTest::newRow("keypad Enter") << EnterKey::Keypad;
}

void TestWhenWillItBe::enterInEitherBox()
{
    QFETCH(EnterKey, key);
    Harness h;
    WhenWillItBeForm *w = h.showActive<WhenWillItBeForm>();
    w->OptionW->click();
    w->Text1[0]->setFocus();
    w->Text1[0]->setText(QStringLiteral("1"));
    pressEnter(w->Text1[0], key);
    QCOMPARE(w->Sol->text(), QStringLiteral("12/19/1999"));
    QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
    w->Text1[1]->setFocus();
    w->Text1[1]->setText(QStringLiteral("01/01/2000"));
    pressEnter(w->Text1[1], key);
    QCOMPARE(w->Sol->text(), QStringLiteral("01/08/2000"));
    QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
}

void TestWhenWillItBe::countsAsTheLocaleWritesThem_data()
{
    // clang-format off
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("sol");
    // From 12 December 1999, in the European style.
    QTest::newRow("de: a thousand") << "de_DE" << "1.000" << "days" << "07.09.2002";
    QTest::newRow("de: a thousand and a half") << "de_DE" << "1.000,5" << "days" << "07.09.2002";
    QTest::newRow("de: one and a half") << "de_DE" << "1,5" << "weeks" << "22.12.1999";
    QTest::newRow("de: a point groups, so 1.5 fits neither") << "de_DE" << "1.5" << "weeks" << "Not a number";
    QTest::newRow("de: a group of two") << "de_DE" << "1.00" << "days" << "Not a number";
    QTest::newRow("en: a thousand") << "en_US" << "1,000" << "days" << "07/09/2002";
    QTest::newRow("en: one and a half") << "en_US" << "1.5" << "weeks" << "22/12/1999";
    QTest::newRow("en: a comma groups, so 1,5 fits neither") << "en_US" << "1,5" << "weeks" << "Not a number";
    // clang-format on
}

void TestWhenWillItBe::countsAsTheLocaleWritesThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, count);
    QFETCH(QString, unit);
    QFETCH(QString, sol);
    Harness h("1999-12-12 10:30:15", dateLocaleOf(QLocale(locale)));
    h.dir.write(European);
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    w->Text1[0]->setText(count);
    unitOption(w, unit)->click();
    QCOMPARE(w->Sol->text(), sol);
}

void TestWhenWillItBe::focusAndSelection()
{
    Harness h;
    WhenWillItBeForm *w = h.showActive<WhenWillItBeForm>();
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1[1]);
    QCOMPARE(w->Text1[1]->selectedText(), QStringLiteral("12/12/1999"));
    QTest::keyClick(w->Text1[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
    QCOMPARE(w->Text1[0]->selectedText(), QStringLiteral("100"));
    const QList<QWidget *> rest { w->OKButton, w->CloseButton, w->OptionD };
    for (QWidget *next : rest) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The keyboard cannot reach or select Option0.
    QTest::keyClick(w->OptionD, Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(!w->Option0->Value());
    QVERIFY(QApplication::focusWidget() != w->Option0);
}

void TestWhenWillItBe::badInput_data()
{
    // clang-format off
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("sol");
    QTest::newRow("empty count") << "" << "12/12/1999" << "days" << "Not a number";
    QTest::newRow("letters") << "ten" << "12/12/1999" << "weeks" << "Not a number";
    QTest::newRow("exponent") << "1e400" << "12/12/1999" << "days" << "Not a number";
    QTest::newRow("count read first") << "x" << "y" << "days" << "Not a number";
    QTest::newRow("bad date") << "100" << "12/32/1999" << "days" << "Not a date";
    QTest::newRow("empty date") << "100" << "" << "years" << "Not a date";
    QTest::newRow("ten nines of days") << "9999999999" << "12/12/1999" << "days" << "Out of range";
    QTest::newRow("ten nines of months") << "9999999999" << "12/12/1999" << "months" << "Out of range";
    QTest::newRow("past the last year") << "8001" << "12/12/1999" << "years" << "Out of range";
    QTest::newRow("before the first day") << "-1" << "01/01/0100" << "days" << "Out of range";
    QTest::newRow("many weeks back") << "-200000" << "12/12/1999" << "weeks" << "Out of range";
    // clang-format on
}

void TestWhenWillItBe::badInput()
{
    QFETCH(QString, count);
    QFETCH(QString, date);
    QFETCH(QString, unit);
    QFETCH(QString, sol);
    Harness h;
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    w->Text1[0]->setText(count);
    w->Text1[1]->setText(date);
    unitOption(w, unit)->click();
    QCOMPARE(w->Sol->text(), sol);
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), sol);
    QCOMPARE(w->Text1[0]->text(), count);
    QCOMPARE(w->Text1[1]->text(), date);
    QVERIFY(unitOption(w, unit)->Value());
    QCOMPARE(w->InfoLabel->text(), QStringLiteral("American Style mm/dd/yyyy"));
}

void TestWhenWillItBe::shownAgainKeepsEverything()
{
    Harness h;
    h.dir.write(American);
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    w->Text1[0]->setText(QStringLiteral("3"));
    w->OptionM->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("03/12/2000"));
    h.dir.write(European);
    QCOMPARE(h.runtime.show<WhenWillItBeForm>(), w);
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("3"));
    QVERIFY(w->OptionM->Value());
    QCOMPARE(w->Sol->text(), QStringLiteral("03/12/2000"));
    w->OKButton->click(); // still the style of its load
    QCOMPARE(w->Sol->text(), QStringLiteral("03/12/2000"));
    QCOMPARE(w->InfoLabel->text(), QStringLiteral("American Style mm/dd/yyyy"));
}

void TestWhenWillItBe::closeReturnsToTheMainWindow()
{
    Harness h;
    h.runtime.nameMainForm<Form1>();
    WhenWillItBeForm *w = h.runtime.show<WhenWillItBeForm>();
    w->CloseButton->click();
    QVERIFY(h.runtime.loaded<Form1>());
    QVERIFY(!h.runtime.loaded<WhenWillItBeForm>());
}

QTEST_MAIN(TestWhenWillItBe)
#include "tst_whenwillitbe.moc"
