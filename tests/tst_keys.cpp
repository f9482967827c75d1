// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The keys that reach what only a click reached, on a real X display (tests/under-xvfb.sh
// gives one), typed and clicked with xdotool as a user's keyboard and mouse would: F5
// brings the countdown up to date wherever the focus is in the main window, Ctrl+Shift+C
// copies a calculator's result whole while Ctrl+C keeps copying the selection, and the
// result's right-click menu names the key beside its Copy.

#include "about/aboutform.h"
#include "app/form1.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/textbox.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QtTest>

namespace {

// Runs xdotool with args; the events it makes arrive through the X server.
bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool key(const QString &keys)
{
    return xdotool({ QStringLiteral("key"), keys });
}

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void f5BringsTheCountdownUpToDate_data();
    void f5BringsTheCountdownUpToDate();
    void copyTheResultWhole_data();
    void copyTheResultWhole();
    void nothingToCopy();
    void contextMenuCopy();
};

void TestKeys::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(xdotool({ QStringLiteral("version") }), "xdotool is missing: scripts/install-deps installs it");
}

void TestKeys::f5BringsTheCountdownUpToDate_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("the first button") << "AboutButton";
    QTest::newRow("the check box") << "Check1";
    QTest::newRow("an option") << "Option2";
    QTest::newRow("the default button") << "ExitButton";
}

void TestKeys::f5BringsTheCountdownUpToDate()
{
    QFETCH(QString, focused);
    WindowHarness h("1999-12-12 10:30:15");
    Form1 *f = h.showActive<Form1>();
    QWidget *control = f->findChild<QWidget *>(focused);
    QVERIFY(control);
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    const QString before = f->Milabel->text();
    const bool option2 = f->Option2->Value();
    h.clock.set(at("1999-12-31 10:30:15"));
    QVERIFY(key(QStringLiteral("F5")));
    QTRY_COMPARE(f->Milabel->text(), QStringLiteral("0 days 13 hours 29 minutes 44 seconds left"));
    QVERIFY(f->Milabel->text() != before);
    // Nothing else moved: the focus, the settings, the windows.
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(f->Option2->Value(), option2);
    QCOMPARE(h.runtime.loadedCount(), 1);
    QVERIFY(h.dir.read().isEmpty()); // no settings written: F5 is no button action
}

void TestKeys::copyTheResultWhole_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tabs"); // to the box typed into, over its selected text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("Which Day") << "WhichDay" << 0 << "12/12/1999" << "Sunday";
    QTest::newRow("How Much Left") << "HowMuch" << 0 << "12/01/1999" << "31 days left";
    QTest::newRow("When Will It Be, the count") << "WhenWillItBe" << 1 << "3" << "12/15/1999";
    // clang-format on
}

void TestKeys::copyTheResultWhole()
{
    QFETCH(QString, window);
    QFETCH(int, tabs);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    Form *w = window == QLatin1String("WhichDay") ? static_cast<Form *>(h.showActive<WhichDayForm>())
        : window == QLatin1String("HowMuch")      ? static_cast<Form *>(h.showActive<HowMuch>())
                                                  : static_cast<Form *>(h.showActive<WhenWillItBeForm>());
    QTRY_VERIFY(qobject_cast<TextBox *>(QApplication::focusWidget()));
    for (int i = 0; i < tabs; ++i) {
        QWidget *from = QApplication::focusWidget();
        QVERIFY(key(QStringLiteral("Tab")));
        QTRY_VERIFY(QApplication::focusWidget() != from);
    }
    auto *box = qobject_cast<TextBox *>(QApplication::focusWidget());
    QVERIFY(box);
    QTRY_COMPARE(box->selectedText(), box->text());
    QVERIFY(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), typed }));
    QTRY_COMPARE(box->text(), typed);
    QVERIFY(key(QStringLiteral("Return")));
    auto *sol = w->findChild<Label *>(QStringLiteral("Sol"));
    QTRY_COMPARE(sol->text(), result);
    const QString whole = result;

    // The focus in the box, its text selected (Which Day selects it after Enter): Ctrl+C
    // copies the selection, Ctrl+Shift+C the result.
    box->selectAll();
    clipboard()->setText(QStringLiteral("before"));
    QVERIFY(key(QStringLiteral("ctrl+c")));
    QTRY_COMPARE(clipboard()->text(), box->text());
    QVERIFY(key(QStringLiteral("ctrl+shift+c")));
    QTRY_COMPARE(clipboard()->text(), whole);
    QCOMPARE(box->text(), typed); // the box lost nothing

    // From a button too.
    for (int i = 0; i < 3 && !qobject_cast<QAbstractButton *>(QApplication::focusWidget()); ++i) {
        QWidget *from = QApplication::focusWidget();
        QVERIFY(key(QStringLiteral("Tab")));
        QTRY_VERIFY(QApplication::focusWidget() != from);
    }
    QVERIFY(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
    clipboard()->setText(QStringLiteral("before"));
    QVERIFY(key(QStringLiteral("ctrl+shift+c")));
    QTRY_COMPARE(clipboard()->text(), whole);
    QCOMPARE(sol->text(), whole);
}

void TestKeys::nothingToCopy()
{
    // About shows no result: the key copies nothing and the window stays as it was.
    WindowHarness h;
    AboutForm *w = h.showActive<AboutForm>();
    QWidget *focused = QApplication::focusWidget();
    clipboard()->setText(QStringLiteral("kept"));
    QVERIFY(key(QStringLiteral("ctrl+shift+c")));
    QTest::qWait(300);
    QCOMPARE(clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(h.runtime.loaded<AboutForm>() == w);
}

void TestKeys::contextMenuCopy()
{
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    WhichDayForm *w = h.showActive<WhichDayForm>();
    w->Text1->setText(QStringLiteral("12/12/1999"));
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("Sunday"));
    clipboard()->setText(QStringLiteral("before"));

    const QPoint p = w->Sol->mapToGlobal(QPoint(w->Sol->width() / 2, w->Sol->height() / 2));
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()) }));
    QVERIFY(xdotool({ QStringLiteral("click"), QStringLiteral("3") }));
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 1);
    // Nothing is selected, so Copy copies it whole, and says which key does the same.
    QCOMPARE(actions.first()->text(), QStringLiteral("&Copy\tCtrl+Shift+C"));
    QVERIFY(key(QStringLiteral("c"))); // the menu's own key for Copy
    QTRY_COMPARE(clipboard()->text(), QStringLiteral("Sunday"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
