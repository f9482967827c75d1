// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The About window.

#include "about/aboutform.h"
#include "app/form1.h"
#include "windowharness.h"

#include <QClipboard>
#include <QtTest>

// Checks a shown About window through real widget state and simulated keys: first its fixed look
// and keyboard order, then that its addresses can be copied but not edited. Each test builds its
// own harness and window, and the class holds no members, so neither needs the other to run first.
class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void addressesCanBeCopiedNotChanged();
};

void TestAbout::layout()
{
    WindowHarness h;
    AboutForm *w = h.showActive<AboutForm>();
    QCOMPARE(w->windowTitle(), QStringLiteral("About Kalvori 2.0"));
    QCOMPARE(w->size(), QSize(336, 88));
    QCOMPARE(w->windowType(), Qt::Tool); // no taskbar entry
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->palette().color(QPalette::Window), QColor("#E0E0E0"));
    QCOMPARE(w->Text1->palette().color(QPalette::Base), QColor("#FFFF80"));
    QCOMPARE(w->Text1->palette().color(QPalette::Text), QColor("#FF0000"));
    QCOMPARE(w->Text1->geometry(), QRect(8, 56, 201, 28));
    QCOMPARE(w->CloseButton->Caption(), QStringLiteral("Back, I'll send you some mail. :-)"));
    // Wrapping is checked first because the next line means little without it: an unwrapped
    // label's height does not depend on the width given.
    QVERIFY(w->Label1->wordWrap());
    QVERIFY(w->Label1->heightForWidth(w->Label1->width()) <= w->Label1->height()); // the note fits
    QVERIFY(!w->CloseButton->isDefault());
    // Focus may arrive only after events are processed, so this retries; the Tab below needs it to
    // start from the text box.
    QTRY_COMPARE(QApplication::focusWidget(), w->Text1);
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->CloseButton);
}

void TestAbout::addressesCanBeCopiedNotChanged()
{
    WindowHarness h;
    AboutForm *w = h.showActive<AboutForm>();
    // The constant ends its lines with CR LF, but Qt's plain text comes back with LF, so the box
    // is searched for each address, not compared whole.
    QCOMPARE(AboutForm::Addresses, QStringLiteral("https://example.org/kalvori\r\nkalvori@example.org\r\n"));
    QVERIFY(w->Text1->isReadOnly());
    const QString before = w->Text1->toPlainText();
    QVERIFY(before.contains(QLatin1String("https://example.org/kalvori")));
    QVERIFY(before.contains(QLatin1String("kalvori@example.org")));
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("typed"));
    // Both keys are needed: Backspace has nothing to remove at the start of the text, nor Delete
    // at its end.
    QTest::keyClick(w->Text1, Qt::Key_Backspace);
    QTest::keyClick(w->Text1, Qt::Key_Delete);
    QCOMPARE(w->Text1->toPlainText(), before);
    // Copying takes only the selection, so everything is selected first.
    QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text1, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("kalvori@example.org")));
}

// Supplies main() with the application object that the widgets and clipboard need, then runs the
// private slots.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
