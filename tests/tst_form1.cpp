// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The main window: its layout, loading the settings, the button actions and the windows
// they open and close, and the countdown.

#include "about/aboutform.h"
#include "app/form1.h"
#include "files.h"
#include "fileshapes.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/optionbutton.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Bytes of a settings file. The first line holds the state of Check1 (0 clear, 1 ticked, 2
// greyed), the second whether dates go month first, and both end in CR LF. The tests compare whole
// files, so a changed line ending fails them too.
const QByteArray ClearMonthFirst("0\r\n#TRUE#\r\n");
// The opposite on both counts, so a test that starts from one constant and expects the other shows
// that both lines were rewritten.
const QByteArray TickedDayFirst("1\r\n#FALSE#\r\n");
} // namespace

// Each slot builds its own window and settings directory, so the slots can run in any order. Most
// go through WindowHarness; those that need special permissions or the real warning dialog put
// together a WorkDir, a FixedClock, a SettingsStore and a Runtime themselves. A slot ending in
// _data supplies the rows for the slot of the same name.
class TestForm1 : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void loadSetsTheControls_data();
    void loadSetsTheControls();
    void missingFileFollowsTheLocale();
    void greyedIsWrittenBack();
    void tickedOpensAndCloses();
    void clearOpensTwiceKeepsOneWindow();
    void greyedLeavesTheMainWindowOpen();
    void everyOpeningButton_data();
    void everyOpeningButton();
    void titleBarCloseLosesUnsavedChanges();
    void closeWithAnotherWindowOpen();
    void closeAloneEndsTheProgram();
    void enterRunsExit_data();
    void enterRunsExit();
    void exitEndsEverything();
    void countdown();
    void whatAScreenReaderFinds();
    void unwritableFileWarnsOnce();
    void lockedFileWarnsOnlyWhenTheChoicesChange();
    void warningAtTheEndSaysOnlyWhatWasNotSaved_data();
    void warningAtTheEndSaysOnlyWhatWasNotSaved();
    void readOnlyDirectory();
    void readOnlyDirectoryWithWritableFile();
    void unsavedChoicesReachTheCalculators();
    void writesNothingButTheSettingsFile();
    void refusedSaveSaysWhatIsThere_data();
    void refusedSaveSaysWhatIsThere();
    void warningWaitsForTheHandlerToFinish();
    void clockOutsideTheCalendar_data();
    void clockOutsideTheCalendar();
};

// Compares sizes, positions, colours and fonts with exact figures, so a deliberate change to the
// window has to be made here as well.
void TestForm1::layout()
{
    WindowHarness h;
    Form1 *f = h.start<Form1>();
    QCOMPARE(f->windowTitle(), QStringLiteral("Kalvori 2.0"));
    QCOMPARE(f->size(), QSize(352, 214));
    QCOMPARE(f->palette().color(QPalette::Window), QColor("#E0E0E0"));
    QCOMPARE(f->AboutButton->geometry(), QRect(288, 8, 57, 25));
    QCOMPARE(f->HowMuchLeftButton->geometry(), QRect(123, 64, 105, 25));
    QCOMPARE(f->Check1->geometry(), QRect(8, 104, 337, 17));
    QCOMPARE(f->Milabel->parentWidget(), f->Frame2);
    QCOMPARE(f->Milabel->geometry(), QRect(8, 16, 321, 17));
    QCOMPARE(f->Milabel->palette().color(QPalette::WindowText), QColor("#FF0000"));
    QCOMPARE(f->Label1->palette().color(QPalette::WindowText), QColor("#000080"));
    QCOMPARE(f->Frame1->palette().color(QPalette::WindowText), QColor("#000080"));
    QCOMPARE(f->Check1->font().pointSizeF(), 6.75);
    QCOMPARE(f->font().pointSizeF(), 8.25);
    QVERIFY(f->ExitButton->isDefault());
    QCOMPARE(f->AboutButton->toolTip(), QStringLiteral("kalvori@example.org Please send me some mail !"));
    QCOMPARE(f->Option1->toolTip(), QStringLiteral("ex : 01.13.1991"));
    QCOMPARE(f->Milabel->toolTip(), QStringLiteral("Click here to update the clock"));

    // The buttons lie in front of the frame they sit on.
    const auto children = f->children();
    // Qt stacks sibling widgets in the order of the children list, the later ones in front. Were
    // the frame created after the button, it would cover it and take its clicks.
    QVERIFY(children.indexOf(f->Frame1) < children.indexOf(f->WhichDayButton));

    // Tab order over the controls that take the focus.
    QList<QWidget *> chain;
    QWidget *w = f->AboutButton;
    // The focus chain is a ring through every widget of the window, labels and frames included.
    // The inner loop steps over those that Tab does not reach or that are hidden, and the limit of
    // 20 ends the walk if it never comes back to its start.
    do {
        chain << w;
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f))
            w = w->nextInFocusChain();
    } while (w != f->AboutButton && chain.size() < 20);
    // Tab order differs from the order in which the controls are stacked: Option1 and Option2 come
    // last, after the two buttons that end or close.
    const QList<QWidget *> expected { f->AboutButton, f->HowMuchLeftButton, f->WhenWillItBeButton, f->WhichDayButton,
        f->Check1, f->ExitButton, f->CloseButton, f->Option1, f->Option2 };
    QCOMPARE(chain, expected);
}

void TestForm1::loadSetsTheControls_data()
{
    addFileShapeRows();
}

// The locale is day first, which is also what a missing file would give here, so a row that
// expects month first passes only if the content itself was understood.
void TestForm1::loadSetsTheControls()
{
    QFETCH(QByteArray, content);
    QFETCH(int, shutState);
    QFETCH(bool, monthFirst);
    WindowHarness h("1999-12-12 10:30:15", dayFirstLocale());
    h.dir.write(content);
    Form1 *f = h.start<Form1>();
    QCOMPARE(int(f->Check1->Value()), shutState);
    QCOMPARE(f->Option1->Value(), monthFirst);
    QCOMPARE(f->Option2->Value(), !monthFirst);
    // The form also keeps both choices as text: the check state as a digit from "0" to "2", and
    // the date order as "True" for month first or "False".
    QCOMPARE(f->CheckShut, QString::number(shutState));
    QCOMPARE(f->CheckRadio, monthFirst ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(h.dir.read(), content); // loading writes nothing
}

// Without a file the date order comes from the locale and the box starts clear. The directory must
// still be empty afterwards: reading the defaults may not save them.
void TestForm1::missingFileFollowsTheLocale()
{
    WindowHarness m("1999-12-12 10:30:15", monthFirstLocale());
    Form1 *f = m.start<Form1>();
    QCOMPARE(int(f->Check1->Value()), 0);
    QVERIFY(f->Option1->Value());
    QVERIFY(m.dir.entries().isEmpty());

    WindowHarness d("1999-12-12 10:30:15", dayFirstLocale());
    f = d.show<Form1>();
    QVERIFY(f->Option2->Value());
}

// The greyed box is a third state of its own, stored as 2. Opening a calculator saves the choices,
// and the 2 must come through that save without turning into 0 or 1.
void TestForm1::greyedIsWrittenBack()
{
    WindowHarness h;
    h.dir.write("2\r\n#FALSE#\r\n");
    Form1 *f = h.start<Form1>();
    QCOMPARE(f->Check1->checkState(), Qt::PartiallyChecked);
    f->WhichDayButton->click();
    QCOMPARE(h.dir.read(), QByteArray("2\r\n#FALSE#\r\n"));
}

// Follows one round trip: the choices are saved on the click, the calculator takes the place of
// the main window, and closing it loads a new main window from what was saved.
void TestForm1::tickedOpensAndCloses()
{
    WindowHarness h;
    h.dir.write(ClearMonthFirst);
    Form1 *f = h.start<Form1>();
    f->Check1->click();
    f->Option2->click();
    // Kept as a string because the form itself is unloaded by the next click.
    const QString before = f->Milabel->text();
    f->WhichDayButton->click();
    QCOMPARE(h.dir.read(), TickedDayFirst);
    WhichDayForm *tool = h.runtime.loaded<WhichDayForm>();
    QVERIFY(tool && tool->isVisible());
    QVERIFY(!h.runtime.loaded<Form1>());
    // Lets pending events run before the count is read, so an end of the program triggered late by
    // the main window going away would show up here.
    Harness::settle();
    QCOMPARE(h.programEnds, 0);

    // The clock moves on before the calculator closes. At the same second the reloaded caption
    // would equal the old one, and the test could not tell a fresh computation from a kept one.
    h.clock.set(at("1999-12-12 10:30:20"));
    tool->CloseButton->click();
    Form1 *back = h.runtime.loaded<Form1>();
    QVERIFY(back);
    QCOMPARE(back->Check1->Value(), short(1));
    QVERIFY(back->Option2->Value());
    QVERIFY(back->Milabel->text() != before); // recomputed at the new load
    QCOMPARE(back->Milabel->text(), countdownCaption(countdownAt(at("1999-12-12 10:30:20"))));
    QVERIFY(!h.runtime.loaded<WhichDayForm>());
    QCOMPARE(h.programEnds, 0);
}

// With the box clear the main window stays, so the same button can be pressed twice. The second
// press has to find the calculator already loaded and use it again.
void TestForm1::clearOpensTwiceKeepsOneWindow()
{
    WindowHarness h;
    Form1 *f = h.start<Form1>();
    f->WhichDayButton->click();
    WhichDayForm *first = h.runtime.loaded<WhichDayForm>();
    QVERIFY(first);
    // Removing the file between the clicks is what proves that the second click saves, since the
    // first one had already written the same bytes.
    QFile::remove(h.dir.path("config.ini"));
    f->WhichDayButton->click();
    QCOMPARE(h.runtime.loaded<WhichDayForm>(), first);
    QCOMPARE(h.runtime.loaded<Form1>(), f);
    QCOMPARE(h.dir.read(), ClearMonthFirst); // written again by the second click
    // The main window and a single calculator.
    QCOMPARE(h.runtime.loadedCount(), 2);
}

// Greyed counts as not ticked when a window opens: four buttons are pressed in turn and the main
// window outlives them all, which makes five windows with the three calculators and the About
// window.
void TestForm1::greyedLeavesTheMainWindowOpen()
{
    WindowHarness h;
    h.dir.write("2\r\n#TRUE#\r\n");
    Form1 *f = h.start<Form1>();
    f->HowMuchLeftButton->click();
    f->WhenWillItBeButton->click();
    f->AboutButton->click();
    f->WhichDayButton->click();
    QCOMPARE(h.runtime.loaded<Form1>(), f);
    QCOMPARE(h.runtime.loadedCount(), 5);
}

// The button is given by its object name, for findChild, and the caption is the title expected on
// the window it opens.
void TestForm1::everyOpeningButton_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Which Day") << "WhichDayButton" << "WhichDay";
    QTest::newRow("How Much Left") << "HowMuchLeftButton" << "How Much Left";
    QTest::newRow("When Will It Be") << "WhenWillItBeButton" << "When Will It Be";
    QTest::newRow("About") << "AboutButton" << "About Kalvori 2.0";
    // clang-format on
}

void TestForm1::everyOpeningButton()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    WindowHarness h;
    // Ticked, so that the main window goes and the window just opened is the one visible top-level
    // widget left for the loop below to find.
    h.dir.write("1\r\n#TRUE#\r\n");
    Form1 *f = h.start<Form1>();
    f->findChild<QPushButton *>(button)->click();
    QVERIFY(!h.runtime.loaded<Form1>());
    QCOMPARE(h.runtime.loadedCount(), 1);
    Harness::settle();
    const auto windows = QApplication::topLevelWidgets();
    QWidget *tool = nullptr;
    for (QWidget *w : windows)
        if (w->isVisible())
            tool = w;
    QVERIFY(tool);
    QCOMPARE(tool->windowTitle(), caption);
    // Closing the last open tool brings the main window back, and the count of one shows that the
    // tool itself was unloaded.
    tool->findChild<QPushButton *>("CloseButton")->click(); // back to the main window
    QVERIFY(h.runtime.loaded<Form1>());
    QCOMPARE(h.runtime.loadedCount(), 1);
}

// The title-bar close box does not save, unlike the buttons. Option2 reaches the file through
// HowMuchLeftButton, Option1 is chosen after that and is lost, so the file still says #FALSE# and
// the reloaded window shows Option2.
void TestForm1::titleBarCloseLosesUnsavedChanges()
{
    WindowHarness h;
    h.dir.write(ClearMonthFirst);
    Form1 *f = h.start<Form1>();
    f->Option2->click();
    f->HowMuchLeftButton->click(); // saved with Option2
    f->Option1->click(); // not saved
    f->close(); // the title-bar close box
    QVERIFY(!h.runtime.loaded<Form1>());
    QCOMPARE(h.dir.read(), QByteArray("0\r\n#FALSE#\r\n"));
    h.runtime.loaded<HowMuch>()->CloseButton->click();
    Form1 *back = h.runtime.loaded<Form1>();
    QVERIFY(back->Option2->Value());
    QVERIFY(!back->Option1->Value());
}

// Closing the main window while a calculator is open does not end the program; the calculator
// brings it back later. The clock is changed in between so that the caption tells when the
// countdown was computed.
void TestForm1::closeWithAnotherWindowOpen()
{
    WindowHarness h;
    Form1 *f = h.start<Form1>();
    f->HowMuchLeftButton->click();
    h.clock.set(at("1999-12-31 10:30:15"));
    f->CloseButton->click();
    QVERIFY(!h.runtime.loaded<Form1>());
    QVERIFY(h.runtime.loaded<HowMuch>());
    QCOMPARE(h.programEnds, 0);
    h.runtime.loaded<HowMuch>()->CloseButton->click();
    Form1 *back = h.runtime.loaded<Form1>();
    QVERIFY(back && back != f);
    QCOMPARE(back->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 44 seconds left"));
}

// With no other window open, CloseButton both saves and ends the program. The ticked box gives the
// 1, and #TRUE# is the month-first default of the harness, as no file was there.
void TestForm1::closeAloneEndsTheProgram()
{
    WindowHarness h;
    Form1 *f = h.start<Form1>();
    f->Check1->click();
    f->CloseButton->click();
    QCOMPARE(h.programEnds, 1);
    QCOMPARE(h.dir.read(), QByteArray("1\r\n#TRUE#\r\n"));
}

// Adds one row per Enter key for each control that could otherwise keep the key for itself.
void TestForm1::enterRunsExit_data()
{
    QTest::addColumn<EnterKey>("key");
    QTest::addColumn<QString>("control");
    forEachEnterKey("check box", [](QTestData &row) { row << "Check1"; });
    forEachEnterKey("first option", [](QTestData &row) { row << "Option1"; });
    forEachEnterKey("second option", [](QTestData &row) { row << "Option2"; });
}

// Enter on a check box or an option must press the default button, ExitButton, and leave the
// control as it is. Option2 is chosen beforehand so that the file shows any slip: a toggled Check1
// would write 1, and an Option1 picked by focus or key would write #TRUE#.
void TestForm1::enterRunsExit()
{
    QFETCH(EnterKey, key);
    QFETCH(QString, control);
    WindowHarness h;
    Form1 *f = h.showActive<Form1>();
    f->Option2->click();
    auto *w = f->findChild<QWidget *>(control);
    w->setFocus();
    pressEnter(w, key);
    QCOMPARE(h.programEnds, 1);
    QVERIFY(h.runtime.ended());
    QCOMPARE(h.dir.read(), QByteArray("0\r\n#FALSE#\r\n"));
}

// Exit unloads every window at once and counts as a single end of the program, however many
// windows were open.
void TestForm1::exitEndsEverything()
{
    WindowHarness h;
    Form1 *f = h.start<Form1>();
    f->WhichDayButton->click();
    f->HowMuchLeftButton->click();
    f->ExitButton->click();
    QCOMPARE(h.runtime.loadedCount(), 0);
    QCOMPARE(h.programEnds, 1);
    // No handler runs any more, even on a window not yet deleted.
    QFile::remove(h.dir.path("config.ini"));
    // A click that still reached its handler would save the choices and load a calculator. The
    // file was removed just before, so even a save of identical bytes would be seen in the
    // directory.
    f->WhichDayButton->click();
    f->Milabel->Click();
    QVERIFY(h.dir.entries().isEmpty());
    QCOMPARE(h.runtime.loadedCount(), 0);
}

// The countdown runs to 23:59:59 on 31 December 1999. At 10:30:15 that day 37815 seconds have
// passed, and 86399 - 37815 = 48584, which is 13 hours, 29 minutes and 44 seconds.
void TestForm1::countdown()
{
    WindowHarness h("1999-12-31 10:30:15");
    Form1 *f = h.start<Form1>();
    QCOMPARE(f->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 44 seconds left"));
    QCOMPARE(f->countdown().TotalSeconds, 48584);
    // The figure stands still until the label is clicked.
    h.clock.set(at("1999-12-31 10:30:16"));
    QCOMPARE(f->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 44 seconds left"));
    QTest::mouseClick(f->Milabel, Qt::LeftButton);
    QCOMPARE(f->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 43 seconds left"));
    QTest::mouseClick(f->Milabel, Qt::LeftButton); // same second, same caption
    QCOMPARE(f->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 43 seconds left"));
    // Shown again while loaded: only raised, the figure kept.
    h.clock.set(at("2000-01-01 10:30:15"));
    // A second show finds the loaded form and returns the same pointer. The load, which computes
    // the countdown, does not run again, although the clock is now a day further.
    QCOMPARE(h.show<Form1>(), f);
    QCOMPARE(f->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 43 seconds left"));
    QTest::mouseClick(f->Milabel, Qt::LeftButton);
    // Past the target the days are rounded down and the rest stays positive. The moment lies 37816
    // seconds after the end, and -37816 = -1 x 86400 + 48584, so the caption has -1 days with the
    // same 13:29:44 as a day earlier.
    QCOMPARE(f->Milabel->text(), QStringLiteral("-1 days 13 hours 29 minutes 44 seconds left"));
    // A screen reader's Press on the label is the same click; the label still takes no focus.
    h.clock.set(at("2000-01-01 10:30:17"));
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(f->Milabel);
    // Press must be the one action offered, since a label that takes no focus has no use for a
    // focus action.
    QCOMPARE(label->actionInterface()->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
    label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f->Milabel->text(), QStringLiteral("-1 days 13 hours 29 minutes 42 seconds left"));
    QCOMPARE(f->Milabel->focusPolicy(), Qt::NoFocus);
    // The key is reported with the action so that a user who cannot click the label learns of
    // another way to refresh it.
    QCOMPARE(label->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList { QStringLiteral("F5") });
}

// The accessible tree differs from the widget tree on purpose: three buttons move under the frame
// they lie on. Parent, child and index are checked in both directions, because a reader walks the
// tree either way and would lose its place if they disagreed.
void TestForm1::whatAScreenReaderFinds()
{
    WindowHarness h;
    Form1 *f = h.start<Form1>();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kalvori 2.0"));
    // Every other window is a dialog, named by its caption.
    auto *about = h.show<AboutForm>();
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("About Kalvori 2.0"));

    // The three buttons that lie over Frame1 are found inside it, and only there; they
    // stay the window's own widgets, laid over the frame.
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(f->Frame1);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("What do you want to do ?"));
    const QList<QWidget *> held { f->HowMuchLeftButton, f->WhenWillItBeButton, f->WhichDayButton };
    QCOMPARE(group->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *button = group->child(i);
        QCOMPARE(button->object(), held.at(i));
        QCOMPARE(button->parent(), group);
        QCOMPARE(group->indexOfChild(button), i);
        // Not a child of the window in the accessible tree, though still one as a widget. Listed
        // in both places, the button would be read out twice.
        QCOMPARE(window->indexOfChild(button), -1);
        QCOMPARE(held.at(i)->parentWidget(), f);
        QVERIFY(f->Frame1->geometry().contains(held.at(i)->geometry()));
    }
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QCOMPARE(window->indexOfChild(child), i);
        QCOMPARE(child->parent(), window);
        children << child->object()->objectName();
    }
    // The remaining children in reading order. The three buttons held by Frame1 are missing from
    // the list, and Milabel is found inside Frame2.
    QCOMPARE(children,
        QStringList({ "Label1", "AboutButton", "Frame1", "Check1", "ExitButton", "CloseButton", "Option1", "Option2",
            "Frame2" }));
}

// A directory under the name of the settings file makes each save fail, whoever runs the test. The
// first failure warns; the saves by AboutButton and CloseButton fail as well but stay silent.
void TestForm1::unwritableFileWarnsOnce()
{
    WindowHarness h;
    QVERIFY(QDir(h.dir.path()).mkdir("config.ini")); // cannot be replaced by a file
    Form1 *f = h.start<Form1>();
    f->WhichDayButton->click();
    QVERIFY(h.runtime.loaded<WhichDayForm>()); // the action still goes ahead
    QCOMPARE(h.warnings.size(), 1);
    QVERIFY(h.warnings.first().contains(h.dir.path("config.ini")));
    f->AboutButton->click();
    f->CloseButton->click();
    QVERIFY(h.runtime.loaded<AboutForm>());
    QVERIFY(!h.runtime.loaded<Form1>());
    QCOMPARE(h.warnings.size(), 1); // once per run
}

void TestForm1::lockedFileWarnsOnlyWhenTheChoicesChange()
{
    // The lock the README recommends: a run that changes nothing has nothing to save and
    // nothing to tell, whatever the file's permissions.
    WindowHarness h;
    h.dir.write(TickedDayFirst);
    // The directory remains writable, so a new file could still be renamed over this one. The
    // refusal therefore has to come from looking at the file's own permissions, not from a failed
    // write.
    QVERIFY(::chmod(qPrintable(h.dir.path("config.ini")), 0444) == 0);
    Form1 *f = h.start<Form1>();
    // Changed and changed back, the choices equal the file again. What counts is the state at the
    // time of saving, not whether a control was touched in between.
    f->Check1->setValue(0); // the main window stays
    f->Check1->setValue(1);
    f->WhichDayButton->click();
    QVERIFY(h.warnings.isEmpty());
    QVERIFY(!h.runtime.loaded<Form1>()); // ticked: gone, and back with the file as it was
    h.runtime.loaded<WhichDayForm>()->CloseButton->click();
    f = h.runtime.loaded<Form1>();
    // Now the choices differ from the file (0 against its 1), so there is something to save. The
    // lock refuses it and the first warning of this run appears.
    f->Check1->setValue(0);
    f->HowMuchLeftButton->click();
    QCOMPARE(h.warnings.size(), 1);
    QVERIFY2(
        h.warnings.first().contains(QLatin1String("which Kalvori takes as a lock")), qPrintable(h.warnings.first()));
    QCOMPARE(h.dir.read(), TickedDayFirst);
}

void TestForm1::warningAtTheEndSaysOnlyWhatWasNotSaved_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Exit") << "ExitButton";
    QTest::newRow("Close, the last window") << "CloseButton";
}

// Both buttons end the program here, as no other window is open. The whole text is compared, which
// shows that the sentence about choices still holding, found in the other warnings, is left out.
void TestForm1::warningAtTheEndSaysOnlyWhatWasNotSaved()
{
    // The program ends with this save: no promise that the choices hold until it ends.
    QFETCH(QString, button);
    WindowHarness h;
    QVERIFY(QDir(h.dir.path()).mkdir("config.ini"));
    Form1 *f = h.start<Form1>();
    f->findChild<CommandButton *>(button)->click();
    QCOMPARE(h.warnings.size(), 1);
    QCOMPARE(h.warnings.first(),
        QStringLiteral("The settings could not be saved to %1.\n\n"
                       "It is a folder, not a settings file, so Kalvori leaves it as it is.")
            .arg(h.dir.path("config.ini")));
    QCOMPARE(h.programEnds, 1);
}

// Neither replacing the file nor writing into it can work, so the old content must survive while
// the windows carry on with the new choices.
void TestForm1::readOnlyDirectory()
{
    WorkDir dir;
    const QByteArray old("2\r\n#FALSE#\r\n");
    dir.write(old);
    // Neither a new name nor the file itself may be written, whoever runs the test.
    QVERIFY(::chmod(qPrintable(dir.path("config.ini")), 0444) == 0);
    QVERIFY(::chmod(qPrintable(dir.path()), 0555) == 0);
    // Permission bits do not hold back root, hence the ordinary user. The body returns a number of
    // failures because the bare return inside QVERIFY does not fit a lambda with a result.
    const int failures = asOrdinaryUser([] {
        FixedClock clock(at("1999-12-12 10:30:15"));
        SettingsStore store;
        Runtime runtime(clock, monthFirstLocale());
        QStringList warnings;
        runtime.setWarningSink([&](QWidget *, const QString &, const QString &text) { warnings << text; });
        Form1 *f = runtime.start<Form1>(store);
        int bad = 0;
        bad += f->Check1->Value() != 2; // the old file is still read
        f->Check1->setValue(1);
        f->WhichDayButton->click();
        bad += !runtime.loaded<WhichDayForm>(); // the action goes on
        // Weighs 10 where the other checks weigh 1, so the total tells this failure apart from the
        // rest.
        bad += !runtime.loaded<Form1>() ? 0 : 10; // and, ticked, the main window went
        bad += warnings.size() != 1;
        // value(0) gives an empty string for an empty list, so a missing warning is counted as a
        // failure and does not crash the test.
        bad += !warnings.value(0).contains(QLatin1String("config.ini"));
        runtime.loaded<WhichDayForm>()->CloseButton->click();
        runtime.loaded<Form1>()->AboutButton->click();
        bad += warnings.size() != 1; // told once per run
        return bad;
    });
    ::chmod(qPrintable(dir.path()), 0755);
    // Compared after the permissions are restored. A failing QCOMPARE leaves the function at once,
    // and would otherwise leave behind a directory whose entries cannot be removed.
    QCOMPARE(failures, 0);
    QCOMPARE(dir.read(), old);
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
}

// No new name can be created here, but the file itself takes writes, so the save has to go into
// the existing file. The content turns from ticked and day first to clear and month first with no
// warning.
void TestForm1::readOnlyDirectoryWithWritableFile()
{
    WorkDir dir;
    dir.write(TickedDayFirst);
    QVERIFY(::chmod(qPrintable(dir.path("config.ini")), 0666) == 0);
    QVERIFY(::chmod(qPrintable(dir.path()), 0555) == 0);
    const int failures = asOrdinaryUser([] {
        FixedClock clock(at("1999-12-12 10:30:15"));
        SettingsStore store;
        Runtime runtime(clock, dayFirstLocale());
        QStringList warnings;
        runtime.setWarningSink([&](QWidget *, const QString &, const QString &text) { warnings << text; });
        Form1 *f = runtime.start<Form1>(store);
        f->Check1->click(); // clear
        f->Option1->click(); // mm/dd/yyyy
        f->HowMuchLeftButton->click();
        // Each check sets its own bit, so the result says which ones failed: 3 would mean a
        // warning and a wrong or missing calculator.
        int bad = 0;
        if (!warnings.isEmpty())
            bad |= 1; // the file itself could be written: nothing to tell
        const HowMuch *tool = runtime.loaded<HowMuch>();
        if (!tool || tool->InfoLabel->text() != QLatin1String("American Style mm/dd/yyyy"))
            bad |= 2;
        return bad;
    });
    ::chmod(qPrintable(dir.path()), 0755);
    QCOMPARE(failures, 0);
    QCOMPARE(dir.read(), ClearMonthFirst);
    QCOMPARE(dir.entries(), QStringList { "config.ini" });
}

// Choices that cannot be saved are kept in memory for the run. They must reach the first
// calculator, the main window when it loads again, and a calculator opened from there. The
// day-first locale makes the month-first label proof that the choice was carried over.
void TestForm1::unsavedChoicesReachTheCalculators()
{
    WorkDir dir; // no file, and none can be made here
    QVERIFY(::chmod(qPrintable(dir.path()), 0555) == 0);
    const int failures = asOrdinaryUser([] {
        FixedClock clock(at("1999-12-12 10:30:15"));
        SettingsStore store;
        Runtime runtime(clock, dayFirstLocale()); // without a file, dates go day first
        QStringList warnings;
        runtime.setWarningSink([&](QWidget *, const QString &, const QString &text) { warnings << text; });
        const QString american = QStringLiteral("American Style mm/dd/yyyy");
        Form1 *f = runtime.start<Form1>(store);
        int bad = f->Option2->Value() ? 0 : 1;
        f->Check1->click(); // ticked
        f->Option1->click(); // mm/dd/yyyy
        f->HowMuchLeftButton->click();
        HowMuch *tool = runtime.loaded<HowMuch>();
        // Returns at once, since the lines below use the pointer; the check on the reloaded main
        // window does the same. The other checks add their bit and go on.
        if (!tool || tool->InfoLabel->text() != american)
            return bad | 2;
        if (warnings.size() != 1
            || !warnings.first().contains(QLatin1String("Your choices still hold until Kalvori ends")))
            bad |= 4;
        if (runtime.loaded<Form1>())
            bad |= 8; // ticked: the main window went
        tool->CloseButton->click(); // the main window loads afresh, with the choices kept
        Form1 *again = runtime.loaded<Form1>();
        if (!again || again->Check1->Value() != 1 || !again->Option1->Value())
            return bad | 16;
        again->WhenWillItBeButton->click();
        const WhenWillItBeForm *when = runtime.loaded<WhenWillItBeForm>();
        if (!when || when->InfoLabel->text() != american)
            bad |= 32;
        if (warnings.size() != 1)
            bad |= 64; // told once per run
        return bad;
    });
    ::chmod(qPrintable(dir.path()), 0755);
    QCOMPARE(failures, 0);
    QVERIFY(dir.entries().isEmpty());
}

// Works through the controls of all the windows and then looks at the directory. With no file to
// start from the box is clear, so the main window stays loaded while its four buttons are pressed
// in turn.
void TestForm1::writesNothingButTheSettingsFile()
{
    WindowHarness h;
    Form1 *f = h.start<Form1>();
    QTest::mouseClick(f->Milabel, Qt::LeftButton);
    f->Option2->click();
    for (QPushButton *b : { f->WhichDayButton, f->HowMuchLeftButton, f->WhenWillItBeButton, f->AboutButton })
        b->click();
    QList<Form *> tools { h.runtime.loaded<WhichDayForm>(), h.runtime.loaded<HowMuch>(),
        h.runtime.loaded<WhenWillItBeForm>(), h.runtime.loaded<AboutForm>() };
    for (Form *tool : tools) {
        QVERIFY(tool);
        for (OptionButton *o : tool->findChildren<OptionButton *>())
            if (o->isVisible())
                o->click();
        // CloseButton is left for a separate loop, because it unloads the window whose buttons are
        // being walked.
        for (CommandButton *b : tool->findChildren<CommandButton *>())
            if (b->objectName() != QLatin1String("CloseButton"))
                b->click();
    }
    for (Form *tool : tools)
        tool->findChild<CommandButton *>("CloseButton")->click();
    h.runtime.loaded<Form1>()->ExitButton->click();
    QCOMPARE(h.programEnds, 1);
    QCOMPARE(h.dir.entries(), QStringList { "config.ini" });
}

void TestForm1::refusedSaveSaysWhatIsThere_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("content"); // of config.ini; empty for a named pipe
    // Permission bits given to the file, in octal. 0444 has no write bit for anyone, which is what
    // makes the last row a locked file.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("says");
    QTest::newRow("named pipe") << QByteArray() << 0644 << "It is a named pipe, not a settings file, so Kalvori leaves it as it is.";
    QTest::newRow("another program's file") << QByteArray("[Sync]\npassword=s3cret\n") << 0644
                                            << "It looks like another program's file, so Kalvori leaves it as it "
                                               "is. To let Kalvori keep your choices, move that file away.";
    // Box cleared in the file, ticked by the test: the save has other bytes to write.
    QTest::newRow("locked file") << QByteArray("0\r\n#FALSE#\r\n") << 0444
                                 << "It has no write permission, which Kalvori takes as a lock, so Kalvori "
                                    "leaves it as it is. To let Kalvori keep your choices, make the file writable.";
    // clang-format on
}

// In each row the box ends up ticked, which no row's content says, so there is a save to refuse.
// The refusal must leave what is there alone, give its own reason, and still let the window open
// and the main window go.
void TestForm1::refusedSaveSaysWhatIsThere()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(QString, says);
    WindowHarness h;
    const QString file = h.dir.path("config.ini");
    if (content.isEmpty())
        QVERIFY(::mkfifo(qPrintable(file), mode_t(mode)) == 0);
    else
        h.dir.write(content);
    // Set apart from the creation, as the umask may take bits away from the mode given to mkfifo,
    // and a file without write permission could not have been filled afterwards.
    QVERIFY(::chmod(qPrintable(file), mode_t(mode)) == 0);
    Form1 *f = h.start<Form1>();
    f->Check1->setValue(1);
    f->AboutButton->click();
    QVERIFY(h.runtime.loaded<AboutForm>());
    QVERIFY(!h.runtime.loaded<Form1>());
    QCOMPARE(h.warnings.size(), 1);
    QCOMPARE(h.warnings.first(),
        QStringLiteral("The settings could not be saved to %1.\n\n%2\n\nYour choices still hold until Kalvori ends, "
                       "but will not be remembered after that.")
            .arg(file, says));
    // The pipe is not read back: opening a named pipe for reading waits until something opens it
    // for writing, and the test would hang.
    if (!content.isEmpty())
        QCOMPARE(h.dir.read(), content);
    h.runtime.loaded<AboutForm>()->findChild<CommandButton *>("CloseButton")->click();
    // The locked file still says 0, so the 1 in the reloaded window can only come from the choices
    // kept in memory.
    QCOMPARE(h.runtime.loaded<Form1>()->Check1->Value(), short(1)); // the choice held
}

void TestForm1::warningWaitsForTheHandlerToFinish()
{
    // The program's own warning dialog: the handler that warns runs to its end (the
    // calculator shown, then the main window unloaded) before the dialog is even shown, so
    // nothing can start inside it; Exit pressed meanwhile ends the program once it is closed.
    WorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("config.ini"));
    FixedClock clock(at("1999-12-12 10:30:15"));
    SettingsStore store;
    // No warning sink is set, so the runtime shows its real message box. WindowHarness gathers the
    // warnings in a list and could not show this order of events.
    Runtime runtime(clock, monthFirstLocale());
    int ends = 0;
    QObject::connect(&runtime, &Runtime::programEnded, [&ends] { ++ends; });
    // Counts the message boxes on screen, as distinct from openWarnings(), which already counts a
    // warning whose dialog has yet to appear.
    const auto boxes = [] {
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += qobject_cast<QMessageBox *>(w) && w->isVisible();
        return shown;
    };
    Form1 *f = runtime.start<Form1>(store);
    f->WhichDayButton->click(); // Check1 clear: the main window stays
    QVERIFY(runtime.loaded<WhichDayForm>());
    QCOMPARE(runtime.openWarnings(), 1);
    // Nothing between the click and this line may run the event loop, or the dialog could appear
    // early. QTRY_COMPARE runs it next and so lets the box come up.
    QCOMPARE(boxes(), 0); // not yet: the handler has only just returned
    QTRY_COMPARE(boxes(), 1);
    QMessageBox *box = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
            box = b;
    QVERIFY(box->text().contains(dir.path("config.ini")));
    QVERIFY(box->text().contains(QLatin1String("It is a folder, not a settings file")));

    // Exit unloads the windows immediately, but the end of the program is held back while the
    // warning is open. It is reported after OK, once events have run.
    runtime.loaded<Form1>()->ExitButton->click();
    QVERIFY(!runtime.loaded<Form1>() && !runtime.loaded<WhichDayForm>());
    QCOMPARE(ends, 0); // the warning is still being read
    QCOMPARE(runtime.openWarnings(), 1); // told once per run: Exit warned no more
    box->button(QMessageBox::Ok)->click();
    QTRY_COMPARE(ends, 1);
    QCOMPARE(runtime.openWarnings(), 0);
}

// Dates are handled from the year 100 to the year 9999. The rows take the last second before that
// range, the first one after it, and a day at each end inside it.
void TestForm1::clockOutsideTheCalendar_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("year 0") << "0000-01-02 10:00:00" << false;
    QTest::newRow("last second of the year 99") << "0099-12-31 23:59:59" << false;
    QTest::newRow("year 10000") << "10000-01-01 00:00:00" << false;
    QTest::newRow("first day of the year 100") << "0100-01-01 00:00:00" << true;
    QTest::newRow("last day of the year 9999") << "9999-12-31 23:59:59" << true;
}

void TestForm1::clockOutsideTheCalendar()
{
    QFETCH(QString, now);
    QFETCH(bool, inRange);
    WindowHarness h(qPrintable(now));
    Form1 *f = h.start<Form1>();
    f->WhichDayButton->click();
    f->HowMuchLeftButton->click();
    f->WhenWillItBeButton->click();
    const WhichDayForm *which = h.runtime.loaded<WhichDayForm>();
    const HowMuch *howMuch = h.runtime.loaded<HowMuch>();
    const WhenWillItBeForm *when = h.runtime.loaded<WhenWillItBeForm>();
    QVERIFY(which && howMuch && when);
    const QString out = QStringLiteral("Out of range");
    // Outside the range the boxes that would start with today's date stay empty and each result
    // says so. The windows still open normally.
    if (!inRange) {
        QCOMPARE(which->Text1->text(), QString()); // never a date of another year
        QCOMPARE(howMuch->Text1[0]->text(), QString());
        QCOMPARE(when->Text1[1]->text(), QString());
        QCOMPARE(which->Sol->text(), out);
        QCOMPARE(howMuch->Sol->text(), out);
        QCOMPARE(when->Sol->text(), out);
        return;
    }
    // Four digits suffice because the rows that get this far have four-digit years, such as 0100.
    // The leading zero has to appear in the boxes as well.
    const QString year = now.left(4);
    QVERIFY2(which->Text1->text().endsWith(year), qPrintable(which->Text1->text()));
    QVERIFY2(howMuch->Text1[0]->text().endsWith(year), qPrintable(howMuch->Text1[0]->text()));
    QVERIFY2(when->Text1[1]->text().endsWith(year), qPrintable(when->Text1[1]->text()));
    QVERIFY(which->Sol->text() != out);
    QVERIFY(howMuch->Sol->text() != out);
}

// Supplies main() with an application object and runs the slots. The moc output is included after
// it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
