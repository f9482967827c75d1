// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The How Much Left window.

#include "app/form1.h"
#include "harness.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "tools/howmuch.h"

#include <QButtonGroup>
#include <QtTest>

class TestHowMuch : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void breakdowns_data();
    void breakdowns();
    void load_data();
    void load();
    void okAndARepeatedClickRecompute();
    void refusedTexts_data();
    void refusedTexts();
    void tabSelectsEachBox();
    void shownAgainKeepsEverything();
    void closeReturnsToTheMainWindow();
};

void TestHowMuch::layout()
{
    Harness h;
    HowMuch *w = h.runtime.show<HowMuch>();
    QCOMPARE(w->windowTitle(), QStringLiteral("How Much Left"));
    QCOMPARE(w->size(), QSize(312, 120));
    QCOMPARE(w->Text1[0]->objectName(), QStringLiteral("Text1_0"));
    QCOMPARE(w->Text1[0]->geometry(), QRect(8, 8, 111, 18));
    QCOMPARE(w->Text1[1]->geometry(), QRect(128, 8, 111, 18));
    QCOMPARE(w->Sol->geometry(), QRect(8, 72, 297, 17));
    QCOMPARE(w->OptionM->geometry(), QRect(120, 32, 57, 25));
    QCOMPARE(w->font().pointSizeF(), 6.75);
    QCOMPARE(w->OKButton->font().pointSizeF(), 8.25);
    QVERIFY(w->OKButton->isDefault());
    for (TextBox *box : w->Text1) {
        QCOMPARE(box->maxLength(), 10);
        QCOMPARE(box->palette().color(QPalette::Base), QColor("#E0E0E0"));
    }
    QVERIFY(!w->Option0->isVisible());
    QCOMPARE(w->optionGroup()->buttons().size(), 5);
}

void TestHowMuch::breakdowns_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("years");

    const auto row = [](const char *name, const char *a, const char *b, const char *d, const char *w, const char *m,
                        const char *y) { QTest::newRow(name) << a << b << d << w << m << y; };
    row("three weeks", "12/12/1999", "01/01/2000", "20 days left", "2 weeks and 6 days left",
        "0 months 2 weeks and 6 days left", "0 years 0 months 2 weeks and 6 days left");
    row("one year", "01/01/1999", "01/01/2000", "365 days left", "52 weeks and 1 days left",
        "12 months 0 weeks and 0 days left", "1 years 0 months 0 weeks and 0 days left");
    row("two years", "01/01/1998", "01/01/2000", "730 days left", "104 weeks and 2 days left",
        "24 months 0 weeks and 0 days left", "2 years 0 months 0 weeks and 0 days left");
    row("over the year end", "12/25/1999", "01/02/2000", "8 days left", "1 weeks and 1 days left",
        "0 months 1 weeks and 1 days left", "0 years 0 months 1 weeks and 1 days left");
    row("one day", "12/31/1999", "01/01/2000", "1 days left", "0 weeks and 1 days left",
        "0 months 0 weeks and 1 days left", "0 years 0 months 0 weeks and 1 days left");
    row("equal dates", "12/12/1999", "12/12/1999", "0 days left", "0 weeks and 0 days left",
        "0 months 0 weeks and 0 days left", "0 years 0 months 0 weeks and 0 days left");
    row("backwards", "01/01/2000", "12/12/1999", "-20 days left", "-2 weeks and -6 days left",
        "0 months -2 weeks and -6 days left", "0 years 0 months -2 weeks and -6 days left");
    row("to a shorter month's end", "01/31/1999", "02/28/1999", "28 days left", "4 weeks and 0 days left",
        "1 months 0 weeks and 0 days left", "0 years 1 months 0 weeks and 0 days left");
    row("from a month's end", "07/31/2019", "12/30/2019", "152 days left", "21 weeks and 5 days left",
        "4 months 4 weeks and 2 days left", "0 years 4 months 4 weeks and 2 days left");
    row("from a leap day", "02/29/2000", "02/28/2001", "365 days left", "52 weeks and 1 days left",
        "12 months 0 weeks and 0 days left", "1 years 0 months 0 weeks and 0 days left");
    row("backwards over years", "03/15/2005", "01/10/1990", "-5543 days left", "-791 weeks and -6 days left",
        "-182 months 0 weeks and -5 days left", "-15 years -2 months 0 weeks and -5 days left");
    // Backward spans are counted from the first date too: the most whole months it can go
    // back without passing the second, then the days; a month back from 31 May is 30 April.
    row("back to a shorter month's end", "05/31/1999", "04/30/1999", "-31 days left", "-4 weeks and -3 days left",
        "-1 months 0 weeks and 0 days left", "0 years -1 months 0 weeks and 0 days left");
    row("back to a leap day", "03/31/2000", "02/29/2000", "-31 days left", "-4 weeks and -3 days left",
        "-1 months 0 weeks and 0 days left", "0 years -1 months 0 weeks and 0 days left");
    row("back over a year end", "05/03/7799", "08/13/7798", "-263 days left", "-37 weeks and -4 days left",
        "-8 months -3 weeks and 0 days left", "0 years -8 months -3 weeks and 0 days left");
    row("whole range", "01/01/0100", "12/31/9999", "3615899 days left", "516557 weeks and 0 days left",
        "118799 months 4 weeks and 2 days left", "9899 years 11 months 4 weeks and 2 days left");
    // clang-format on
}

void TestHowMuch::breakdowns()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, days);
    QFETCH(QString, weeks);
    QFETCH(QString, months);
    QFETCH(QString, years);
    Harness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.runtime.show<HowMuch>();
    w->Text1[0]->setText(first);
    w->Text1[1]->setText(second);
    QTest::mouseClick(w->OptionW, Qt::LeftButton);
    QCOMPARE(w->Sol->text(), weeks);
    QTest::mouseClick(w->OptionD, Qt::LeftButton);
    QCOMPARE(w->Sol->text(), days);
    w->OptionM->click();
    QCOMPARE(w->Sol->text(), months);
    w->OptionY->click();
    QCOMPARE(w->Sol->text(), years);
}

void TestHowMuch::load_data()
{
    // clang-format off
    QTest::addColumn<bool>("dayFirstSystem");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("sol");

    QTest::newRow("month-first, American") << false << QByteArray("0\r\n#TRUE#\r\n") << "1999-12-12"
                                           << "American Style mm/dd/yyyy" << "12/12/1999" << "20 days";
    QTest::newRow("day-first, European") << true << QByteArray("0\r\n#FALSE#\r\n") << "1999-12-12"
                                         << "European Style dd/mm/yyyy" << "12.12.1999" << "20 days";
    QTest::newRow("day-first, American, 7 April") << true << QByteArray("1\r\n#TRUE#\r\n") << "1998-04-07"
                                                  << "American Style mm/dd/yyyy" << "04.07.1998" << "634 days";
    QTest::newRow("month-first, European, 7 April") << false << QByteArray("0\r\n#FALSE#\r\n") << "1998-04-07"
                                                    << "European Style dd/mm/yyyy" << "07/04/1998" << "634 days";
    QTest::newRow("on the day") << false << QByteArray("0\r\n#TRUE#\r\n") << "2000-01-01"
                                << "American Style mm/dd/yyyy" << "01/01/2000" << "0 days";
    QTest::newRow("a year after") << false << QByteArray("0\r\n#TRUE#\r\n") << "2001-01-01"
                                  << "American Style mm/dd/yyyy" << "01/01/2001" << "-366 days";
    // clang-format on
}

void TestHowMuch::load()
{
    QFETCH(bool, dayFirstSystem);
    QFETCH(QByteArray, stored);
    QFETCH(QString, today);
    QFETCH(QString, info);
    QFETCH(QString, first);
    QFETCH(QString, sol);
    Harness h(qPrintable(today + " 23:59:59"), dayFirstSystem ? dayFirstLocale() : monthFirstLocale());
    h.dir.write(stored);
    HowMuch *w = h.showActive<HowMuch>();
    QCOMPARE(w->InfoLabel->text(), info);
    QCOMPARE(w->Text1[0]->text(), first);
    QCOMPARE(w->Text1[1]->text(), QStringLiteral("01/01/2000"));
    QVERIFY(w->OptionD->Value());
    QVERIFY(!w->Option0->Value());
    QCOMPARE(w->Sol->text(), sol); // " days", not yet " days left"
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1[0]);
    QCOMPARE(w->Text1[0]->selectedText(), first);
    const QString separator = QString::fromStdString(h.runtime.locale().dateSeparator);
    const QString forms = info.right(10).replace('/', separator) + QStringLiteral(" or ")
        + QStringLiteral("yyyy/mm/dd").replace('/', separator);
    QCOMPARE(w->Text1[0]->toolTip(), QStringLiteral("Type the first date as ") + forms);
    QCOMPARE(w->Text1[1]->toolTip(), QStringLiteral("Type the second date as ") + forms);
    QCOMPARE(h.dir.read(), stored);
}

void TestHowMuch::okAndARepeatedClickRecompute()
{
    Harness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.showActive<HowMuch>();
    QTest::mouseClick(w->OptionW, Qt::LeftButton);
    QCOMPARE(w->Sol->text(), QStringLiteral("2 weeks and 6 days left"));
    QTest::mouseClick(w->OptionD, Qt::LeftButton);
    QCOMPARE(w->Sol->text(), QStringLiteral("20 days left"));

    w->Text1[1]->setText(QStringLiteral("01/08/2000"));
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("27 days left"));
    w->Text1[1]->setText(QStringLiteral("01/09/2000"));
    QTest::mouseClick(w->OptionD, Qt::LeftButton); // already selected: computed again
    QCOMPARE(w->Sol->text(), QStringLiteral("28 days left"));
    QVERIFY(w->OptionD->Value());

    // Enter in either box is OK.
    w->Text1[0]->setFocus();
    w->Text1[0]->setText(QStringLiteral("01/02/2000"));
    pressEnter(w->Text1[0]);
    QCOMPARE(w->Sol->text(), QStringLiteral("7 days left"));
    w->OptionY->click();
    w->Text1[1]->setFocus();
    w->Text1[1]->setText(QStringLiteral("03/02/2001"));
    pressEnter(w->Text1[1]);
    QCOMPARE(w->Sol->text(), QStringLiteral("1 years 2 months 0 weeks and 0 days left"));
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("01/02/2000"));
}

void TestHowMuch::refusedTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("sol");
    QTest::newRow("first empty") << "" << "01/01/2000" << "First date: not a date";
    QTest::newRow("first letters") << "today" << "01/01/2000" << "First date: not a date";
    QTest::newRow("second no such day") << "12/12/1999" << "02/30/2000" << "Second date: not a date";
    QTest::newRow("second out of range") << "12/12/1999" << "01/01/0099" << "Second date: not a date";
    QTest::newRow("both") << "x" << "y" << "First date: not a date";
    // clang-format on
}

void TestHowMuch::refusedTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, sol);
    Harness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.runtime.show<HowMuch>();
    w->Text1[0]->setText(first);
    w->Text1[1]->setText(second);
    for (OptionButton *o : { w->OptionM, w->OptionD }) {
        o->click();
        QCOMPARE(w->Sol->text(), sol);
        QVERIFY(o->Value());
        w->OKButton->click();
        QCOMPARE(w->Sol->text(), sol);
    }
    QCOMPARE(w->Text1[0]->text(), first);
    QCOMPARE(w->Text1[1]->text(), second);
    QVERIFY(QFontMetrics(w->Sol->font()).horizontalAdvance(sol) <= w->Sol->contentsRect().width());
}

void TestHowMuch::tabSelectsEachBox()
{
    Harness h;
    HowMuch *w = h.showActive<HowMuch>();
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1[0]);
    QTest::keyClick(w->Text1[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
    QCOMPARE(w->Text1[1]->selectedText(), QStringLiteral("01/01/2000"));
    QTest::keyClick(w->Text1[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->OKButton);
    QTest::keyClick(w->OKButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->CloseButton);
    QTest::keyClick(w->CloseButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->OptionD); // the hidden Option0 is passed over
    QTest::keyClick(w->OptionD, Qt::Key_Backtab);
    QTest::keyClick(w->CloseButton, Qt::Key_Backtab);
    QTest::keyClick(w->OKButton, Qt::Key_Backtab);
    QTest::keyClick(w->Text1[1], Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
    QCOMPARE(w->Text1[0]->selectedText(), w->Text1[0]->text());
}

void TestHowMuch::shownAgainKeepsEverything()
{
    Harness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.runtime.show<HowMuch>();
    w->Text1[1]->setText(QStringLiteral("06/01/2000"));
    w->OptionM->click();
    const QString sol = w->Sol->text();
    h.dir.write("0\r\n#FALSE#\r\n");
    QCOMPARE(h.runtime.show<HowMuch>(), w);
    QCOMPARE(w->Text1[1]->text(), QStringLiteral("06/01/2000"));
    QCOMPARE(w->Sol->text(), sol);
    QVERIFY(w->OptionM->Value());
    QCOMPARE(w->InfoLabel->text(), QStringLiteral("American Style mm/dd/yyyy"));
}

void TestHowMuch::closeReturnsToTheMainWindow()
{
    Harness h;
    h.runtime.nameMainForm<Form1>();
    HowMuch *w = h.runtime.show<HowMuch>();
    w->CloseButton->click();
    QVERIFY(h.runtime.loaded<Form1>());
    QVERIFY(!h.runtime.loaded<HowMuch>());
}

QTEST_MAIN(TestHowMuch)
#include "tst_howmuch.moc"
