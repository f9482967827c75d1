// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// What the four windows the main window opens have in common, as one table over them:
// Close returns to the main window, showing a window again keeps what it holds, and Enter
// presses the window's default button, where it has one.

#include "about/aboutform.h"
#include "app/form1.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windowharness.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

enum class Window { WhichDay, HowMuch, WhenWillItBe, About };

// Calls f.template operator()<T>() with the class of window.
template<class F>
void withWindow(Window window, F f)
{
    switch (window) {
    case Window::WhichDay:
        f.template operator()<WhichDayForm>();
        break;
    case Window::HowMuch:
        f.template operator()<HowMuch>();
        break;
    case Window::WhenWillItBe:
        f.template operator()<WhenWillItBeForm>();
        break;
    case Window::About:
        f.template operator()<AboutForm>();
        break;
    }
}

// The main window's button that opens window.
CommandButton *openingButton(Form1 *main, Window window)
{
    switch (window) {
    case Window::WhichDay:
        return main->WhichDayButton;
    case Window::HowMuch:
        return main->HowMuchLeftButton;
    case Window::WhenWillItBe:
        return main->WhenWillItBeButton;
    case Window::About:
        return main->AboutButton;
    }
    return nullptr;
}

void addWindowRows()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("Which Day") << Window::WhichDay;
    QTest::newRow("How Much Left") << Window::HowMuch;
    QTest::newRow("When Will It Be") << Window::WhenWillItBe;
    QTest::newRow("About") << Window::About;
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    void closeReturnsToTheMainWindow_data();
    void closeReturnsToTheMainWindow();
    void shownAgainKeepsWhatItHolds_data();
    void shownAgainKeepsWhatItHolds();
    void enterPressesTheDefaultButton_data();
    void enterPressesTheDefaultButton();
};

void TestWindows::closeReturnsToTheMainWindow_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("mainLoaded"); // the main window stayed when it opened the window
    for (const auto &[name, window] :
        { std::pair { "Which Day", Window::WhichDay }, std::pair { "How Much Left", Window::HowMuch },
            std::pair { "When Will It Be", Window::WhenWillItBe }, std::pair { "About", Window::About } }) {
        QTest::addRow("%s, main window open", name) << window << true;
        QTest::addRow("%s, main window unloaded", name) << window << false;
    }
}

void TestWindows::closeReturnsToTheMainWindow()
{
    QFETCH(Window, window);
    QFETCH(bool, mainLoaded);
    WindowHarness h;
    h.dir.write(mainLoaded ? "0\r\n#TRUE#\r\n" : "1\r\n#FALSE#\r\n");
    Form1 *main = h.start<Form1>();
    openingButton(main, window)->click();
    QCOMPARE(h.runtime.loaded<Form1>() != nullptr, mainLoaded);
    withWindow(window, [&]<class T>() {
        T *w = h.runtime.loaded<T>();
        QVERIFY(w);
        w->CloseButton->click();
        QVERIFY(!h.runtime.loaded<T>());
    });
    Form1 *back = h.runtime.loaded<Form1>();
    QVERIFY(back);
    QVERIFY(back->isVisible());
    QCOMPARE(back == main, mainLoaded);
    QCOMPARE(back->Option1->Value(), mainLoaded); // a fresh load reads the file again
    QCOMPARE(h.runtime.loadedCount(), 1);
    QCOMPARE(h.programEnds, 0);
}

void TestWindows::shownAgainKeepsWhatItHolds_data()
{
    addWindowRows();
}

void TestWindows::shownAgainKeepsWhatItHolds()
{
    // Shown again while it is loaded, a window only comes to the front: it keeps what was
    // typed and shown, and its date style, though the file now says otherwise.
    QFETCH(Window, window);
    WindowHarness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    withWindow(window, [&]<class T>() {
        T *w = h.show<T>();
        QVERIFY(w);
        const auto labels = w->template findChildren<Label *>();
        const auto boxes = w->template findChildren<TextBox *>();
        for (TextBox *box : boxes)
            box->setText(QStringLiteral("kept"));
        QStringList captions;
        for (Label *label : labels)
            captions << label->text();
        h.dir.write("0\r\n#FALSE#\r\n");
        h.clock.set(at("2001-06-01 08:00:00"));
        QCOMPARE(h.show<T>(), w);
        for (TextBox *box : boxes)
            QCOMPARE(box->text(), QStringLiteral("kept"));
        QStringList after;
        for (Label *label : labels)
            after << label->text();
        QCOMPARE(after, captions); // the result and the style's name among them
        QVERIFY(captions.join(u' ').contains(QLatin1String("American Style mm/dd/yyyy")) || window == Window::About);
    });
}

void TestWindows::enterPressesTheDefaultButton_data()
{
    QTest::addColumn<EnterKey>("key");
    QTest::addColumn<Window>("window");
    for (const auto &[name, window] :
        { std::pair { "Which Day", Window::WhichDay }, std::pair { "How Much Left", Window::HowMuch },
            std::pair { "When Will It Be", Window::WhenWillItBe }, std::pair { "About", Window::About } }) {
        forEachEnterKey(name, [window](QTestData &row) { row << window; });
    }
}

void TestWindows::enterPressesTheDefaultButton()
{
    // Enter in any box presses OK, once, and leaves the focus where it was. About has no
    // default button: Enter, and Escape, do nothing there.
    QFETCH(Window, window);
    QFETCH(EnterKey, key);
    WindowHarness h;
    withWindow(window, [&]<class T>() {
        T *w = h.template showActive<T>();
        QVERIFY(w);
        QList<QWidget *> boxes;
        for (TextBox *box : w->template findChildren<TextBox *>())
            boxes << box;
        for (LockedTextBox *box : w->template findChildren<LockedTextBox *>())
            boxes << box;
        QVERIFY(!boxes.isEmpty());
        CommandButton *ok = w->template findChild<CommandButton *>(QStringLiteral("OKButton"));
        QCOMPARE(ok != nullptr, window != Window::About);
        std::optional<QSignalSpy> pressed;
        if (ok)
            pressed.emplace(ok, &QAbstractButton::clicked);
        int presses = 0;
        for (QWidget *box : boxes) {
            box->setFocus();
            pressEnter(box, key);
            presses += ok ? 1 : 0;
            QCOMPARE(QApplication::focusWidget(), box);
            if (pressed)
                QCOMPARE(pressed->size(), presses);
        }
        if (window == Window::About) {
            QTest::keyClick(boxes.first(), Qt::Key_Escape);
            QCOMPARE(h.runtime.loaded<T>(), w);
            QVERIFY(w->isVisible());
        }
    });
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
