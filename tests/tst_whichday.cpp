// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The Which Day window.

#include "app/form1.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QtTest>

// Checks the window that names the weekday of a date: Text1 holds the date, OK or Enter writes the
// day or a refusal to Sol, and InfoLabel names the order in which dates are read and written. Each
// test builds its own WindowHarness, which supplies the clock, the locale and the stored file,
// then shows the window and reads its widgets. Where the order matters, the file is written before
// the window is shown. The focus tests use showActive, since a widget gets the keyboard focus only
// in an active window.
class TestWhichDay : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void load_data();
    void load();
    void typedDateReadInTheWindowsOrder();
    void enterRunsOkAndSelectsTheText_data();
    void enterRunsOkAndSelectsTheText();
    void refusedTexts();
};

void TestWhichDay::layout()
{
    WindowHarness h;
    WhichDayForm *w = h.showActive<WhichDayForm>();
    QCOMPARE(w->windowTitle(), QStringLiteral("WhichDay"));
    QCOMPARE(w->size(), QSize(264, 92));
    QCOMPARE(w->Text1->geometry(), QRect(9, 16, 111, 18));
    QCOMPARE(w->Sol->geometry(), QRect(136, 16, 119, 17));
    QCOMPARE(w->Sol->palette().color(QPalette::WindowText), QColor("#FF0000"));
    QCOMPARE(w->Sol->palette().color(QPalette::Window), QColor("#C0C0C0"));
    QCOMPARE(w->Text1->palette().color(QPalette::Base), QColor("#E0E0E0"));
    // Ten characters are just enough for a full date such as 12/21/1998.
    QCOMPARE(w->Text1->maxLength(), 10);
    QVERIFY(!w->Text1->hasFrame());
    QVERIFY(w->OKButton->isDefault());
    QVERIFY(!w->Option1->isVisible());
    // Option1 is on although the user never sees it.
    QVERIFY(w->Option1->Value());
    // The focus starts in the date box, its whole text selected; Tab runs through the
    // box and the two buttons only.
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1);
    QCOMPARE(w->Text1->selectedText(), w->Text1->text());
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->OKButton);
    QTest::keyClick(w->OKButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->CloseButton);
    // Tab from the last button wraps round to the date box, and arriving there by keyboard selects
    // the whole text again.
    QTest::keyClick(w->CloseButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QCOMPARE(w->Text1->selectedText(), w->Text1->text());
}

void TestWhichDay::load_data()
{
    // clang-format off
    QTest::addColumn<bool>("dayFirstSystem");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("day");

    QTest::newRow("month-first system, American") << false << QByteArray("0\r\n#TRUE#\r\n") << "1998-12-21"
                                                  << "American Style mm/dd/yyyy" << "12/21/1998" << "Monday";
    // The first line of the file differs between rows (0, 1 or 2) and changes nothing here; the
    // second line alone sets the order.
    QTest::newRow("month-first system, European") << false << QByteArray("2\r\n#FALSE#\r\n") << "1998-12-21"
                                                  << "European Style dd/mm/yyyy" << "21/12/1998" << "Monday";
    QTest::newRow("day-first system, European") << true << QByteArray("0\r\n#FALSE#\r\n") << "1998-12-21"
                                                << "European Style dd/mm/yyyy" << "21.12.1998" << "Monday";
    // 7 April can be read both ways, unlike the 21st of a month. Taken day first, 04.07.1998 would
    // be 4 July, a Saturday, so "Tuesday" shows that the window reads its own text in the order it
    // wrote it.
    QTest::newRow("day-first system, American") << true << QByteArray("1\r\n#TRUE#\r\n") << "1998-04-07"
                                                 << "American Style mm/dd/yyyy" << "04.07.1998" << "Tuesday";
    QTest::newRow("month-first system, European, 7 April") << false << QByteArray("0\r\n#FALSE#\r\n")
                                                           << "1998-04-07" << "European Style dd/mm/yyyy"
                                                           << "07/04/1998" << "Tuesday";
    // clang-format on
}

void TestWhichDay::load()
{
    QFETCH(bool, dayFirstSystem);
    QFETCH(QByteArray, stored);
    QFETCH(QString, today);
    QFETCH(QString, info);
    QFETCH(QString, text);
    QFETCH(QString, day);
    // The clock stands at a quarter to seven in the evening, yet only the date reaches the box.
    WindowHarness h(qPrintable(today + " 18:45:00"), dayFirstSystem ? dayFirstLocale() : monthFirstLocale());
    h.dir.write(stored);
    WhichDayForm *w = h.show<WhichDayForm>();
    QCOMPARE(w->InfoLabel->text(), info);
    QCOMPARE(w->Text1->text(), text);
    QCOMPARE(w->Sol->text(), day);
    // The expected tooltip is built from the label's pattern, its last ten characters, with the
    // locale's separator put in place of each slash.
    const QString form = info.right(10).replace('/', QString::fromStdString(h.runtime.locale().dateSeparator));
    const QString yearFirst
        = QStringLiteral("yyyy/mm/dd").replace('/', QString::fromStdString(h.runtime.locale().dateSeparator));
    QCOMPARE(w->Text1->toolTip(), QStringLiteral("Type a date as ") + form + QStringLiteral(" or ") + yearFirst);
    QCOMPARE(h.dir.read(), stored); // the window writes no file
}

void TestWhichDay::typedDateReadInTheWindowsOrder()
{
    WindowHarness h("1998-12-21", dayFirstLocale());
    h.dir.write("0\r\n#TRUE#\r\n");
    WhichDayForm *w = h.show<WhichDayForm>();
    // Slashes are accepted although this system separates dates with dots. The order comes from
    // the stored file, not from the day-first locale, which would make this 4 July, a Saturday.
    w->Text1->setText(QStringLiteral("04/07/1998"));
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("Tuesday")); // 7 April, as the window writes it
}

void TestWhichDay::enterRunsOkAndSelectsTheText_data()
{
    QTest::addColumn<EnterKey>("key");
    // Qt gives Return and the keypad's Enter different key codes, so code that handles one can
    // miss the other.
    QTest::newRow("Return") << EnterKey::Return;
    QTest::newRow("keypad Enter") << EnterKey::Keypad;
}

void TestWhichDay::enterRunsOkAndSelectsTheText()
{
    QFETCH(EnterKey, key);
    WindowHarness h;
    WhichDayForm *w = h.showActive<WhichDayForm>();
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1);
    // The box already holds ten characters, so the typing can only get in by replacing the
    // selection. Of the 13 characters typed, the last three are dropped.
    QTest::keyClicks(w->Text1, QStringLiteral("01/01/2000xyz")); // typed over the selection
    QCOMPARE(w->Text1->text(), QStringLiteral("01/01/2000")); // at most 10 characters
    pressEnter(w->Text1, key);
    QCOMPARE(w->Sol->text(), QStringLiteral("Saturday"));
    // Enter works as OK without taking the focus away, and the whole date is selected again, from
    // 0 for 10 characters.
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QCOMPARE(w->Text1->selectionStart(), 0);
    QCOMPARE(w->Text1->selectionLength(), 10);
    // Typing goes straight over the selected date.
    QTest::keyClicks(w->Text1, QStringLiteral("12/12/1999"));
    pressEnter(w->Text1, key);
    // A different day from the first one, so the second Enter computed anew from the new text.
    QCOMPARE(w->Sol->text(), QStringLiteral("Sunday"));
}

void TestWhichDay::refusedTexts()
{
    // What a text that names no date shows is tst_captions'; here, what the window keeps.
    const QString text = QStringLiteral("04/31/1999");
    WindowHarness h;
    // Month first, the text is 31 April, and April has 30 days.
    h.dir.write("0\r\n#TRUE#\r\n");
    WhichDayForm *w = h.showActive<WhichDayForm>();
    const QString info = w->InfoLabel->text();
    w->Text1->setText(text);
    // click() does not move the focus, so it is put in the box first, as when a user has just
    // typed there.
    w->Text1->setFocus();
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("Not a date"));
    QCOMPARE(w->Text1->text(), text);
    // A refused text is kept and selected just like an accepted one, ready to be typed over.
    QCOMPARE(w->Text1->selectedText(), text);
    QCOMPARE(w->InfoLabel->text(), info);
    QVERIFY(h.runtime.loaded<WhichDayForm>());
    // The message fits its label.
    QVERIFY(QFontMetrics(w->Sol->font()).horizontalAdvance(w->Sol->text()) <= w->Sol->contentsRect().width());
}

QTEST_MAIN(TestWhichDay)
#include "tst_whichday.moc"
