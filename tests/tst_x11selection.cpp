// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The X11 primary selection, on a real X display (tests/under-xvfb.sh gives one): what the
// middle button pastes into a date box is stripped like any paste, and a result selected
// with the mouse stays the primary selection while the user goes on in the boxes.

#include "tools/howmuch.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QClipboard>
#include <QtTest>

namespace {

QPoint middleOf(QWidget *w)
{
    return QPoint(w->width() / 2, w->height() / 2);
}

} // namespace

class TestX11Selection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void middleClickPasteIsStripped_data();
    void middleClickPasteIsStripped();
    void aSelectedResultStaysThePrimarySelection();
};

void TestX11Selection::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
}

void TestX11Selection::middleClickPasteIsStripped_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("selection");
    QTest::newRow("focused box, a leading blank") << true << " 12/12/1999";
    QTest::newRow("focused box, line breaks around") << true << "\n12/12/1999\r\n";
    QTest::newRow("a box the click gives the focus, two blanks") << false << "  12/12/1999";
}

void TestX11Selection::middleClickPasteIsStripped()
{
    QFETCH(bool, focused);
    QFETCH(QString, selection);
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    WhichDayForm *w = h.showActive<WhichDayForm>();
    w->Text1->clear();
    (focused ? static_cast<QWidget *>(w->Text1) : w->OKButton)->setFocus();
    QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    QTest::mouseClick(w->Text1, Qt::MiddleButton, {}, middleOf(w->Text1));
    QCOMPARE(w->Text1->text(), QStringLiteral("12/12/1999"));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), selection);
}

void TestX11Selection::aSelectedResultStaysThePrimarySelection()
{
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.showActive<HowMuch>();
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1[0]);
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Selected with the mouse, the result becomes the primary selection.
    const int y = w->Sol->height() / 2;
    QTest::mousePress(w->Sol, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(w->Sol, QPoint(w->Sol->width() - 1, y));
    QTest::mouseRelease(w->Sol, Qt::LeftButton, {}, QPoint(w->Sol->width() - 1, y));
    QCOMPARE(w->Sol->selectedText(), QStringLiteral("20 days"));
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("20 days"));

    // A click into the second box selects its text for typing over, and Ctrl+C would now
    // copy that; the primary selection is still the result, for a middle click elsewhere.
    QTest::mouseClick(w->Text1[1], Qt::LeftButton, {}, middleOf(w->Text1[1]));
    QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
    QCOMPARE(w->Text1[1]->selectedText(), QStringLiteral("01/01/2000"));
    QVERIFY(!w->Sol->hasSelectedText());
    QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("20 days"));

    w->Text1[0]->clear();
    QTest::mouseClick(w->Text1[0], Qt::MiddleButton, {}, middleOf(w->Text1[0]));
    QCOMPARE(w->Text1[0]->text(), QStringLiteral("20 days"));
}

QTEST_MAIN(TestX11Selection)
#include "tst_x11selection.moc"
