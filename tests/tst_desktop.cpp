// Kalvori as a desktop application: what it tells the desktop about itself, and a result
// selected with the mouse while the focus stays where it is. What a screen reader finds in
// each window is tested over the real accessibility bus (tst_atspi.py).

#include "app/application.h"
#include "harness.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"

#include <QtTest>

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void describesItself();
    void resultsCanBeSelectedWithoutTakingFocus();
};

void TestDesktop::describesItself()
{
    describeApplication(*qApp);
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Kalvori"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("2.0"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Kalvori"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
}

void TestDesktop::resultsCanBeSelectedWithoutTakingFocus()
{
    Harness h;
    WhichDayForm *which = h.showActive<WhichDayForm>();
    HowMuch *howMuch = h.runtime.show<HowMuch>();
    WhenWillItBeForm *when = h.runtime.show<WhenWillItBeForm>();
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

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
