// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The How Much Left window.

#include "app/form1.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "tools/howmuch.h"
#include "windowharness.h"

#include <QButtonGroup>
#include <QtTest>

// Drives a real HowMuch window and checks what it shows: layout, state on opening, the answer for
// each unit, rejected dates and keyboard focus. Each test builds its own WindowHarness, writes a
// settings file where the date order matters, and only then shows the window. The test then types
// into the two Text1 boxes, triggers a calculation through an option, OK or Enter, and reads the
// answer from Sol. No window or settings carry over between tests, and load runs once for each row
// of load_data.
class TestHowMuch : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void breakdowns();
    void load_data();
    void load();
    void okAndARepeatedClickRecompute();
    void refusedTexts();
    void tabSelectsEachBox();
};

void TestHowMuch::layout()
{
    WindowHarness h;
    HowMuch *w = h.show<HowMuch>();
    QCOMPARE(w->windowTitle(), QStringLiteral("How Much Left"));
    QCOMPARE(w->size(), QSize(312, 120));
    QCOMPARE(w->Text1[0]->objectName(), QStringLiteral("Text1_0"));
    QCOMPARE(w->Text1[0]->geometry(), QRect(8, 8, 111, 18));
    QCOMPARE(w->Text1[1]->geometry(), QRect(128, 8, 111, 18));
    QCOMPARE(w->Sol->geometry(), QRect(8, 72, 297, 17));
    QCOMPARE(w->OptionM->geometry(), QRect(120, 32, 57, 25));
    // The window and its OK button have different sizes, so a font change on the form alone must
    // not be expected to carry the button with it.
    QCOMPARE(w->font().pointSizeF(), 6.75);
    QCOMPARE(w->OKButton->font().pointSizeF(), 8.25);
    QVERIFY(w->OKButton->isDefault());
    for (TextBox *box : w->Text1) {
        // Ten characters is exactly the length of a full date such as 12/12/1999.
        QCOMPARE(box->maxLength(), 10);
        QCOMPARE(box->palette().color(QPalette::Base), QColor("#E0E0E0"));
    }
    QVERIFY(!w->Option0->isVisible());
    // OptionD, OptionW, OptionM, OptionY and the hidden Option0 make five: hiding Option0 does not
    // take it out of the group.
    QCOMPARE(w->optionGroup()->buttons().size(), 5);
}

void TestHowMuch::breakdowns()
{
    // Each option shows its own breakdown of what the boxes hold (the breakdowns
    // themselves are tst_captions').
    const QString first = QStringLiteral("03/15/2005"), second = QStringLiteral("01/10/1990");
    // The second date is earlier than the first, so every nonzero part carries its own minus sign.
    // -791 weeks is -5537 days, and -6 more gives -5543. Going back 182 months from 03/15/2005
    // reaches 01/15/1990, and 5 more days reach 01/10/1990; 182 months are 15 years and 2 months.
    const QString days = QStringLiteral("-5543 days left"), weeks = QStringLiteral("-791 weeks and -6 days left"),
                  months = QStringLiteral("-182 months 0 weeks and -5 days left"),
                  years = QStringLiteral("-15 years -2 months 0 weeks and -5 days left");
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.show<HowMuch>();
    w->Text1[0]->setText(first);
    w->Text1[1]->setText(second);
    // OptionD is already selected when the window opens, so clicking OptionW first makes the later
    // click on OptionD a real change of option.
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
    // The second line of the stored settings picks the date order: #TRUE# gives the American form,
    // #FALSE# the European one.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("sol");

    QTest::newRow("month-first, American") << false << QByteArray("0\r\n#TRUE#\r\n") << "1999-12-12"
                                           << "American Style mm/dd/yyyy" << "12/12/1999" << "20 days";
    QTest::newRow("day-first, European") << true << QByteArray("0\r\n#FALSE#\r\n") << "1999-12-12"
                                         << "European Style dd/mm/yyyy" << "12.12.1999" << "20 days";
    // 7 April tells the two orders apart, which 12 December cannot. The order follows the stored
    // setting and the separator follows the system locale, so American on a day-first system gives
    // 04.07.1998.
    QTest::newRow("day-first, American, 7 April") << true << QByteArray("1\r\n#TRUE#\r\n") << "1998-04-07"
                                                  << "American Style mm/dd/yyyy" << "04.07.1998" << "634 days";
    QTest::newRow("month-first, European, 7 April") << false << QByteArray("0\r\n#FALSE#\r\n") << "1998-04-07"
                                                    << "European Style dd/mm/yyyy" << "07/04/1998" << "634 days";
    QTest::newRow("on the day") << false << QByteArray("0\r\n#TRUE#\r\n") << "2000-01-01"
                                << "American Style mm/dd/yyyy" << "01/01/2000" << "0 days";
    // The count goes negative once the target has passed. It is 366 and not 365 because 2000 is a
    // leap year.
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
    // One second before midnight, the count must still go by calendar dates: 12 December to 1
    // January is 20 days, although little more than 19 remain by the clock.
    WindowHarness h(qPrintable(today + " 23:59:59"), dayFirstSystem ? dayFirstLocale() : monthFirstLocale());
    h.dir.write(stored);
    HowMuch *w = h.showActive<HowMuch>();
    QCOMPARE(w->InfoLabel->text(), info);
    QCOMPARE(w->Text1[0]->text(), first);
    // The target is written with slashes in every row, even where the first box uses the locale's
    // dots.
    QCOMPARE(w->Text1[1]->text(), QStringLiteral("01/01/2000"));
    QVERIFY(w->OptionD->Value());
    QVERIFY(!w->Option0->Value());
    QCOMPARE(w->Sol->text(), sol); // " days", not yet " days left"
    // Focus arrives through the event loop after the window is shown, so this waits for it instead
    // of checking once.
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1[0]);
    QCOMPARE(w->Text1[0]->selectedText(), first);
    const QString separator = QString::fromStdString(h.runtime.locale().dateSeparator);
    // The last ten characters of the label are the date pattern itself. For the European row on a
    // day-first system the hint becomes "dd.mm.yyyy or yyyy.mm.dd".
    const QString forms = info.right(10).replace('/', separator) + QStringLiteral(" or ")
        + QStringLiteral("yyyy/mm/dd").replace('/', separator);
    QCOMPARE(w->Text1[0]->toolTip(), QStringLiteral("Type the first date as ") + forms);
    QCOMPARE(w->Text1[1]->toolTip(), QStringLiteral("Type the second date as ") + forms);
    // Opening the window must leave the settings file byte for byte as it was.
    QCOMPARE(h.dir.read(), stored);
}

void TestHowMuch::okAndARepeatedClickRecompute()
{
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.showActive<HowMuch>();
    QTest::mouseClick(w->OptionW, Qt::LeftButton);
    // The first box starts at the harness's day, 12 December 1999, and the second at 1 January
    // 2000: 20 days, or 2 weeks and 6 days.
    QCOMPARE(w->Sol->text(), QStringLiteral("2 weeks and 6 days left"));
    QTest::mouseClick(w->OptionD, Qt::LeftButton);
    QCOMPARE(w->Sol->text(), QStringLiteral("20 days left"));

    w->Text1[1]->setText(QStringLiteral("01/08/2000"));
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("27 days left"));
    // Sol still holds the 27 days from OK, and the option does not change state, so 28 can only
    // appear if the click itself recalculates.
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
    // From 2 January 2000, one year and two months lead exactly to 2 March 2001. Zero parts are
    // still shown, and "years" stays plural after 1.
    QCOMPARE(w->Sol->text(), QStringLiteral("1 years 2 months 0 weeks and 0 days left"));
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("01/02/2000"));
}

void TestHowMuch::refusedTexts()
{
    // What each box that names no date gives is tst_captions'; here, what the window keeps.
    const QString first = QStringLiteral("12/12/1999"), second = QStringLiteral("02/30/2000");
    const QString sol = QStringLiteral("Second date: not a date");
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.show<HowMuch>();
    w->Text1[0]->setText(first);
    w->Text1[1]->setText(second);
    // OptionM comes first because OptionD is the starting choice, so both clicks change the
    // selection. The option must stay selected even though there is no answer to show, and OK must
    // repeat the same message.
    for (OptionButton *o : { w->OptionM, w->OptionD }) {
        o->click();
        QCOMPARE(w->Sol->text(), sol);
        QVERIFY(o->Value());
        w->OKButton->click();
        QCOMPARE(w->Sol->text(), sol);
    }
    // Rejected text stays in its box, so the user can correct it instead of typing it again.
    QCOMPARE(w->Text1[0]->text(), first);
    QCOMPARE(w->Text1[1]->text(), second);
    // Measured in the label's own font, the message must fit on one line without being cut off.
    QVERIFY(QFontMetrics(w->Sol->font()).horizontalAdvance(sol) <= w->Sol->contentsRect().width());
}

void TestHowMuch::tabSelectsEachBox()
{
    WindowHarness h;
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
    // Shift+Tab walks the same chain backwards, from OptionD through Close, OK and the second box
    // to the first.
    QTest::keyClick(w->OptionD, Qt::Key_Backtab);
    QTest::keyClick(w->CloseButton, Qt::Key_Backtab);
    QTest::keyClick(w->OKButton, Qt::Key_Backtab);
    QTest::keyClick(w->Text1[1], Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
    // Compared with the box's own text because this test stores no date order; entering backwards
    // must select everything too.
    QCOMPARE(w->Text1[0]->selectedText(), w->Text1[0]->text());
}

// Supplies main() with a QApplication, which widgets need. The class is declared in this source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(TestHowMuch)
#include "tst_howmuch.moc"
