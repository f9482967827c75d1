// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The keys that reach what only a click reached, typed and clicked as a user's keyboard
// and mouse would: on a real X display (tests/under-xvfb.sh gives one) with xdotool, and
// on Wayland (tests/under-weston.sh gives a headless Weston) through the seat of the
// tests' Weston module, so that every key and click comes from the compositor. F5 brings
// the countdown up to date wherever the focus is in the main window, Ctrl+Shift+C copies
// a calculator's result whole while Ctrl+C keeps copying the selection, and the result's
// right-click menu names the key beside its Copy. On Wayland, what is copied reaches
// another client (wl-paste), and what another client copies (wl-copy) is pasted without
// its blanks.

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
#include <QWindow>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool onWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Runs xdotool with args; the events it makes arrive through the X server.
bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Sends a command to the Weston module's seat (tests/westontest.c) and reads its answer.
QByteArray weston(const QByteArray &command)
{
    const QByteArray path = qgetenv("KALVORI_WESTON_CONTROL");
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return "error: KALVORI_WESTON_CONTROL names no socket";
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        if (fd >= 0)
            ::close(fd);
        return "error: no connection to the Weston module";
    }
    const QByteArray line = command + '\n';
    QByteArray answer;
    if (::write(fd, line.constData(), size_t(line.size())) == line.size()) {
        char c;
        while (::read(fd, &c, 1) == 1 && c != '\n')
            answer += c;
    }
    ::close(fd);
    return answer;
}

bool key(const QString &keys)
{
    if (onWayland())
        return weston("keys " + keys.toUtf8()) == "ok";
    return xdotool({ QStringLiteral("key"), keys });
}

bool type(const QString &text)
{
    if (onWayland())
        return weston("type " + text.toUtf8()) == "ok";
    return xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text });
}

// A right click at point p of control, in the window that has the keyboard focus.
bool rightClick(QWidget *control, QPoint p)
{
    if (onWayland()) {
        // The module clicks at a point of the window's surface, which holds the frame the
        // toolkit draws around the window too.
        QWidget *window = control->window();
        const QPoint at = control->mapTo(window, p)
            + QPoint(window->windowHandle()->frameMargins().left(), window->windowHandle()->frameMargins().top());
        const QByteArray command = QStringLiteral("click right %1 %2").arg(at.x()).arg(at.y()).toUtf8();
        return QTest::qWaitFor([&command] { return weston(command) == "ok"; }, 5000);
    }
    const QPoint global = control->mapToGlobal(p);
    return xdotool({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) })
        && xdotool({ QStringLiteral("click"), QStringLiteral("3") });
}

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// What another Wayland client finds on the clipboard. wl-paste takes the keyboard focus for
// a moment, as it must to read the clipboard; window gets it back.
// Runs a program that talks to the compositor, with the event loop running meanwhile:
// when this program serves the clipboard, the other one reads it from this one.
bool runAlongside(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 5000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What another Wayland client finds on the clipboard. wl-paste takes the keyboard focus for
// a moment, as it must to read the clipboard; window gets it back. The compositor hears of
// a new clipboard from the program a little after the program has it, later still on a
// slow machine (under the sanitizers, say): a clipboard still empty is asked again.
QString pastedElsewhere(QWidget *window)
{
    QByteArray pasted;
    for (int attempt = 0; attempt < 5 && pasted.isEmpty(); ++attempt) {
        if (attempt)
            QTest::qWait(200);
        if (!runAlongside(QStringLiteral("wl-paste"), { QStringLiteral("--no-newline") }, &pasted))
            pasted.clear(); // nothing offered yet: wl-paste ends in failure
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
            return QStringLiteral("(the window did not get the keyboard focus back)");
    }
    return QString::fromUtf8(pasted);
}

// Harness::showActive, where the platform tells when a window is active: Qt's Wayland
// platform does not tell QTest, and the window is active, its first control focused, once
// the compositor has given it the keyboard focus.
template<class T>
T *showActive(WindowHarness &h)
{
    if (!onWayland())
        return h.showActive<T>();
    T *form = h.show<T>();
    const auto active = [form] {
        return form->isActiveWindow() && QApplication::focusWidget() && QApplication::focusWidget()->window() == form;
    };
    if (form && !QTest::qWaitFor(active, 5000))
        qWarning("window did not become active");
    return form;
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
    void pasteFromAnotherClient_data();
    void pasteFromAnotherClient();
};

void TestKeys::initTestCase()
{
    if (onWayland()) {
        QVERIFY2(weston("keys shift") == "ok", "no Weston module to type with: run under tests/under-weston.sh");
    } else {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(xdotool({ QStringLiteral("version") }), "xdotool is missing: scripts/install-deps installs it");
    }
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
    Form1 *f = showActive<Form1>(h);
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
    Form *w = window == QLatin1String("WhichDay") ? static_cast<Form *>(showActive<WhichDayForm>(h))
        : window == QLatin1String("HowMuch")      ? static_cast<Form *>(showActive<HowMuch>(h))
                                                  : static_cast<Form *>(showActive<WhenWillItBeForm>(h));
    QTRY_VERIFY(qobject_cast<TextBox *>(QApplication::focusWidget()));
    for (int i = 0; i < tabs; ++i) {
        QWidget *from = QApplication::focusWidget();
        QVERIFY(key(QStringLiteral("Tab")));
        QTRY_VERIFY(QApplication::focusWidget() != from);
    }
    auto *box = qobject_cast<TextBox *>(QApplication::focusWidget());
    QVERIFY(box);
    QTRY_COMPARE(box->selectedText(), box->text());
    QVERIFY(type(typed));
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
    if (onWayland())
        QCOMPARE(pastedElsewhere(w), whole);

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
    AboutForm *w = showActive<AboutForm>(h);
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
    WhichDayForm *w = showActive<WhichDayForm>(h);
    w->Text1->setText(QStringLiteral("12/12/1999"));
    w->OKButton->click();
    QCOMPARE(w->Sol->text(), QStringLiteral("Sunday"));
    clipboard()->setText(QStringLiteral("before"));

    QVERIFY(rightClick(w->Sol, QPoint(w->Sol->width() / 2, w->Sol->height() / 2)));
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 1);
    // Nothing is selected, so Copy copies it whole, and says which key does the same.
    QCOMPARE(actions.first()->text(), QStringLiteral("&Copy\tCtrl+Shift+C"));
    QVERIFY(key(QStringLiteral("c"))); // the menu's own key for Copy
    QTRY_COMPARE(clipboard()->text(), QStringLiteral("Sunday"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    if (onWayland())
        QCOMPARE(pastedElsewhere(w), QStringLiteral("Sunday"));
}

void TestKeys::pasteFromAnotherClient_data()
{
    QTest::addColumn<QString>("copied");
    QTest::newRow("a leading blank") << " 12/12/1999";
    QTest::newRow("line breaks around") << "\n12/12/1999\r\n";
    QTest::newRow("a tab and a trailing blank") << "\t12/12/1999 ";
}

void TestKeys::pasteFromAnotherClient()
{
    if (!onWayland())
        QSKIP("another X11 client's clipboard is not driven here: the X11 paste is tested in the box itself and by "
              "tst_x11selection");
    QFETCH(QString, copied);
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    WhichDayForm *w = showActive<WhichDayForm>(h);
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1);
    // wl-copy, like wl-paste, takes the keyboard focus to set the clipboard, and then
    // serves it from the background until another client replaces it.
    QVERIFY(runAlongside(QStringLiteral("wl-copy"), { QStringLiteral("--"), copied }));
    QTRY_VERIFY(w->isActiveWindow());
    QTRY_COMPARE(clipboard()->text(), copied);
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1);
    QVERIFY(key(QStringLiteral("ctrl+a")));
    QVERIFY(key(QStringLiteral("ctrl+v")));
    QTRY_COMPARE(w->Text1->text(), QStringLiteral("12/12/1999"));
    QVERIFY(key(QStringLiteral("Return")));
    QTRY_COMPARE(w->Sol->text(), QStringLiteral("Sunday"));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
