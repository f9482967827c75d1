// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The When Will It Be window.

#include "app/form1.h"
#include "platform/optionbutton.h"
#include "platform/systemlocale.h"
#include "tools/whenwillitbeform.h"
#include "windowharness.h"

#include <QtTest>

namespace {
// Drives the window through its widgets: a date in Text1[1] and a count in Text1[0] go in, a click
// on a unit or on OK computes, and the tests read the answer from Sol. A test that needs a certain
// date style writes the stored file before it shows the window, because the style is read at load
// and then kept. Where the file's second line is #TRUE# the window works month first, where it is
// #FALSE# day first. The results and load tests run once for each row of their data slots, with a
// fresh harness each time.
const QByteArray American("0\r\n#TRUE#\r\n");
const QByteArray European("0\r\n#FALSE#\r\n");

OptionButton *unitOption(WhenWillItBeForm *w, const QString &unit)
{
    // Finds the option by object name, made from the unit's first letter: "weeks" gives "OptionW".
    // The unit must not be empty, and a letter with no such option gives a null pointer.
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
    void focusAndSelection();
    void badInput();
    void styleHoldsForTheWindowsLife();
};

void TestWhenWillItBe::layout()
{
    WindowHarness h;
    WhenWillItBeForm *w = h.show<WhenWillItBeForm>();
    QCOMPARE(w->windowTitle(), QStringLiteral("When Will It Be"));
    QCOMPARE(w->size(), QSize(313, 115));
    // The indexes run against the layout: 1 is the left box and 0 the right one.
    QCOMPARE(w->Text1[1]->geometry(), QRect(8, 8, 111, 18)); // the date, on the left
    QCOMPARE(w->Text1[0]->geometry(), QRect(128, 8, 111, 18)); // the count
    QCOMPARE(w->OKButton->geometry(), QRect(248, 8, 57, 25));
    QCOMPARE(w->OptionD->font().pointSizeF(), 6.75);
    QCOMPARE(w->Sol->font().pointSizeF(), 9.75);
    QVERIFY(w->OKButton->isDefault());
    // Option0 is hidden and out of the focus order, but it still belongs with the units: turning
    // it on clears the four of them.
    QVERIFY(!w->Option0->isVisible());
    QCOMPARE(w->Option0->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->Text1[0]->toolTip(), QStringLiteral("Type a number, negative to go back"));
}

void TestWhenWillItBe::results_data()
{
    // clang-format off
    // Each unit's option moves by its own unit (the moves themselves are tst_captions').
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");
    // 19 days are left in December, then 31, 29 and 31 would pass the mark, so 21 March is the
    // 100th day; the leap day counts.
    QTest::newRow("days, American") << American << "12/12/1999" << "days" << "100" << "03/21/2000";
    QTest::newRow("weeks, American") << American << "12/12/1999" << "weeks" << "100" << "11/11/2001";
    // 100 months are 8 years and 4 months, so the day stays 12 and December 1999 becomes April
    // 2008.
    QTest::newRow("months, American") << American << "12/12/1999" << "months" << "100" << "04/12/2008";
    QTest::newRow("years, American") << American << "12/12/1999" << "years" << "100" << "12/12/2099";
    // The result is 12 October, two whole months back for a count of -1.5. Month first, the same
    // text would mean 10 December.
    QTest::newRow("months, European") << European << "12/12/1999" << "months" << "-1.5" << "12/10/1999";
    // clang-format on
}

void TestWhenWillItBe::results()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, date);
    QFETCH(QString, unit);
    QFETCH(QString, count);
    QFETCH(QString, expected);
    WindowHarness h;
    // The file has to be there before the window is shown, or the row's style would not be the one
    // loaded.
    h.dir.write(stored);
    WhenWillItBeForm *w = h.show<WhenWillItBeForm>();
    w->Text1[1]->setText(date);
    w->Text1[0]->setText(count);
    OptionButton *option = unitOption(w, unit);
    // Picking the unit computes at once...
    w->OptionY->click();
    // Every row now stands on days with the days result showing. In the other rows a mouse click
    // that did nothing would therefore leave a different text in Sol.
    w->OptionD->click();
    QTest::mouseClick(option, Qt::LeftButton);
    QCOMPARE(w->Sol->text(), expected);
    // ...and OK computes again for it, from the texts as they are then.
    w->Sol->setCaption(QString());
    // Sol was emptied just before, so a match here means OK wrote the result itself.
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
    // The file decides the order and the system locale the separator, independently. 7 April plus
    // 100 days is 16 July: 23 days left in April, 31 in May, 30 in June and 16 more.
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
    WindowHarness h(qPrintable(today + " 12:00:00"), dayFirstSystem ? dayFirstLocale() : monthFirstLocale());
    h.dir.write(stored);
    WhenWillItBeForm *w = h.show<WhenWillItBeForm>();
    QCOMPARE(w->Text1[1]->text(), date);
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("100"));
    // Days and 100 are what the window loads with, and Sol is already computed from them before
    // anything is clicked.
    QVERIFY(w->OptionD->Value());
    QCOMPARE(w->Sol->text(), sol);
    QCOMPARE(w->InfoLabel->text(), info);
    QCOMPARE(w->dateStyle().Label + w->dateStyle().Pattern, info);
    // The last ten characters of the label are the pattern. The label keeps its slashes, while the
    // tooltip uses the system's separator: "mm/dd/yyyy" becomes "mm.dd.yyyy" where dates are
    // written with dots.
    const QString form = info.right(10).replace('/', QString::fromStdString(h.runtime.locale().dateSeparator));
    const QString yearFirst
        = QStringLiteral("yyyy/mm/dd").replace('/', QString::fromStdString(h.runtime.locale().dateSeparator));
    QCOMPARE(w->Text1[1]->toolTip(), QStringLiteral("Type a date as ") + form + QStringLiteral(" or ") + yearFirst);
    // Every later result is in the same style.
    w->OptionY->click();
    // The first six characters hold day, month and both separators, so only the year changes:
    // "04.07.1998" becomes "04.07.2098". This holds for dates that exist in both years, so a row
    // for 29 February could break it.
    QCOMPARE(w->Sol->text(), date.left(6) + QString::number(date.right(4).toInt() + 100));
    QCOMPARE(h.dir.read(), stored);
}

void TestWhenWillItBe::okWithNoUnitKeepsTheCaption()
{
    WindowHarness h;
    WhenWillItBeForm *w = h.show<WhenWillItBeForm>();
    w->Option0->setValue(true); // clears the four units
    // Any of the four units would turn 5 into another date than the one from the load, so the
    // unchanged caption shows that OK computed nothing.
    w->Text1[0]->setText(QStringLiteral("5"));
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("03/21/2000"));
}

void TestWhenWillItBe::focusAndSelection()
{
    WindowHarness h;
    WhenWillItBeForm *w = h.showActive<WhenWillItBeForm>();
    // The window system may activate the window a little later, so the first focus check waits;
    // the later ones follow key presses that are handled at once.
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1[1]);
    QCOMPARE(w->Text1[1]->selectedText(), QStringLiteral("12/12/1999"));
    QTest::keyClick(w->Text1[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
    QCOMPARE(w->Text1[0]->selectedText(), QStringLiteral("100"));
    // After the two boxes, Tab visits both buttons and then the unit that is on, which is days
    // after a load.
    const QList<QWidget *> rest { w->OKButton, w->CloseButton, w->OptionD };
    for (QWidget *next : rest) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The keyboard cannot reach or select Option0.
    QTest::keyClick(w->OptionD, Qt::Key_Up);
    // The focus is asked for again because Key_Up may have moved it to another option.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(!w->Option0->Value());
    QVERIFY(QApplication::focusWidget() != w->Option0);
}

void TestWhenWillItBe::badInput()
{
    // What each text gives is tst_captions'; here, what the window keeps.
    const QString count = QStringLiteral("ten"), date = QStringLiteral("12/12/1999"), unit = QStringLiteral("weeks");
    const QString sol = QStringLiteral("Not a number");
    WindowHarness h;
    WhenWillItBeForm *w = h.show<WhenWillItBeForm>();
    w->Text1[0]->setText(count);
    w->Text1[1]->setText(date);
    // This click both selects weeks and computes, so the message appears before OK is pressed.
    unitOption(w, unit)->click();
    QCOMPARE(w->Sol->text(), sol);
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), sol);
    // A refused count stays in its box, and the date and unit stay too, so the user can correct it
    // in place.
    QCOMPARE(w->Text1[0]->text(), count);
    QCOMPARE(w->Text1[1]->text(), date);
    QVERIFY(unitOption(w, unit)->Value());
    QCOMPARE(w->InfoLabel->text(), QStringLiteral("American Style mm/dd/yyyy"));
}

void TestWhenWillItBe::styleHoldsForTheWindowsLife()
{
    // Shown again once the file says otherwise, the window computes in its load's style.
    WindowHarness h;
    h.dir.write(American);
    WhenWillItBeForm *w = h.show<WhenWillItBeForm>();
    w->Text1[0]->setText(QStringLiteral("3"));
    w->OptionM->click();
    // Day first, this result would read 12/03/2000, so the text tells the two styles apart.
    QCOMPARE(w->Sol->text(), QStringLiteral("03/12/2000"));
    h.dir.write(European);
    // The same pointer comes back: showing a loaded window does not build a new one, so its load
    // does not run again and the changed file goes unread.
    QCOMPARE(h.show<WhenWillItBeForm>(), w);
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("3"));
    QVERIFY(w->OptionM->Value());
    QCOMPARE(w->Sol->text(), QStringLiteral("03/12/2000"));
    w->OKButton->click(); // still the style of its load
    QCOMPARE(w->Sol->text(), QStringLiteral("03/12/2000"));
    QCOMPARE(w->InfoLabel->text(), QStringLiteral("American Style mm/dd/yyyy"));
}

QTEST_MAIN(TestWhenWillItBe)
#include "tst_whenwillitbe.moc"
