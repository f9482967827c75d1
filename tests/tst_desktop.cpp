// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Kalvori as a desktop application: what it tells the desktop about itself, and a result
// selected with the mouse while the focus stays where it is. What a screen reader finds in
// each window is tested over the real accessibility bus (tst_atspi.py).

#include "app/application.h"
#include "app/form1.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/textbox.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

// Drags the mouse over a label from x = from to x = to, as a user selects its text.
void dragOver(QWidget *label, int from, int to)
{
    const int y = label->height() / 2;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(from, y));
    QTest::mouseMove(label, QPoint(to, y));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(to, y));
}

// The calculator of a table row, shown and active, with the focus in its first box.
Form *showCalculator(WindowHarness &h, const QString &window)
{
    if (window == QLatin1String("Which Day"))
        return h.showActive<WhichDayForm>();
    if (window == QLatin1String("How Much Left"))
        return h.showActive<HowMuch>();
    return h.showActive<WhenWillItBeForm>();
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void describesItself();
    void resultsCanBeSelectedWithoutTakingFocus();
    void ctrlCCopiesTheLatestSelection_data();
    void ctrlCCopiesTheLatestSelection();
    void rightClickOnAResultOffersCopy();
    void countdownIsCopiedWhole();
};

void TestDesktop::describesItself()
{
    describeApplication(*qApp);
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Kalvori"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(KALVORI_PROJECT_VERSION)); // CMake's project()
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Kalvori"));
    // The main window is shown before the icon is set, and takes it once the event loop
    // has run.
    WindowHarness h;
    Form1 *main = h.start<Form1>();
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
    QVERIFY(!main->windowIcon().pixmap(32, 32).isNull());
}

void TestDesktop::resultsCanBeSelectedWithoutTakingFocus()
{
    WindowHarness h;
    WhichDayForm *which = h.showActive<WhichDayForm>();
    HowMuch *howMuch = h.show<HowMuch>();
    WhenWillItBeForm *when = h.show<WhenWillItBeForm>();
    for (Label *sol : { which->Sol, howMuch->Sol, when->Sol }) {
        QVERIFY(sol->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(sol->focusPolicy(), Qt::NoFocus);
    }
    // Dragging over the result selects it; the focus stays in the date box.
    QTRY_COMPARE(QApplication::focusWidget(), which->Text1);
    QTest::mousePress(which->Sol, Qt::LeftButton, {}, QPoint(1, 5));
    QTest::mouseMove(which->Sol, QPoint(which->Sol->width() - 1, 5));
    QTest::mouseRelease(which->Sol, Qt::LeftButton, {}, QPoint(which->Sol->width() - 1, 5));
    QVERIFY(which->Sol->hasSelectedText());
    QCOMPARE(QApplication::focusWidget(), which->Text1);
}

void TestDesktop::ctrlCCopiesTheLatestSelection_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Which Day") << "Which Day";
    QTest::newRow("How Much Left") << "How Much Left";
    QTest::newRow("When Will It Be") << "When Will It Be";
}

void TestDesktop::ctrlCCopiesTheLatestSelection()
{
    QFETCH(QString, window);
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    Form *w = showCalculator(h, window);
    auto *sol = w->findChild<Label *>(QStringLiteral("Sol"));
    QTRY_VERIFY(qobject_cast<TextBox *>(QApplication::focusWidget()));
    auto *box = static_cast<TextBox *>(QApplication::focusWidget());
    QVERIFY(box->hasSelectedText()); // the box's own selection, from the focus
    QClipboard *clipboard = QGuiApplication::clipboard();

    // The result selected with the mouse is what Ctrl+C copies, though the box keeps the
    // focus and its selection.
    dragOver(sol, 1, sol->width() - 1);
    QCOMPARE(sol->selectedText(), sol->text());
    QCOMPARE(QApplication::focusWidget(), box);
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), sol->text());
    // Wherever the focus is in the window.
    auto *ok = w->findChild<CommandButton *>(QStringLiteral("OKButton"));
    ok->setFocus();
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(ok, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), sol->text());

    // Text selected in a box afterwards is the latest selection, and the result's goes.
    box->setFocus();
    box->setSelection(0, 2);
    QVERIFY(!sol->hasSelectedText());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), box->text().left(2));
    QCOMPARE(sol->focusPolicy(), Qt::NoFocus);
}

void TestDesktop::rightClickOnAResultOffersCopy()
{
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.showActive<HowMuch>();
    w->OptionW->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("2 weeks and 6 days left"));
    QClipboard *clipboard = QGuiApplication::clipboard();

    // A right click opens a menu with Copy.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), w->Sol->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w->Sol, &click);
    QVERIFY(click.isAccepted());
    QMenu *shown = w->Sol->findChild<QMenu *>();
    QVERIFY(shown);
    QCOMPARE(shown->actions().size(), 1);
    QVERIFY(shown->actions().first()->text().startsWith(QLatin1String("&Copy")));
    shown->close();

    // Copy takes the whole result when nothing of it is selected...
    std::unique_ptr<QMenu> menu(w->Sol->createContextMenu());
    clipboard->setText(QStringLiteral("before"));
    menu->actions().first()->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("2 weeks and 6 days left"));
    // ...and the selected part when there is one.
    w->Sol->setSelection(0, 7);
    menu->actions().first()->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("2 weeks"));
}

void TestDesktop::countdownIsCopiedWhole()
{
    WindowHarness h("1999-12-31 10:30:15");
    Form1 *f = h.start<Form1>();
    QVERIFY(!(f->Milabel->textInteractionFlags() & Qt::TextSelectableByMouse)); // a click refreshes it
    std::unique_ptr<QMenu> menu(f->Milabel->createContextMenu());
    QVERIFY(menu);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    menu->actions().first()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), f->Milabel->text());
    QCOMPARE(f->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 44 seconds left"));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
