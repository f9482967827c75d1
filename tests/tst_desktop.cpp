// Kalvori as a desktop application: what it tells the desktop about itself, and what a
// screen reader finds in each window.

#include "about/aboutform.h"
#include "app/application.h"
#include "app/form1.h"
#include "harness.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

namespace {

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls that Tab reaches, in order, starting from the first.
QList<QWidget *> focusChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *w = window->nextInFocusChain();
    for (int guard = 0; guard < 100 && w != window; ++guard, w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            chain << w;
    return chain;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void describesItself();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void textBoxNames();
    void resultsAreReadByTheirCaption();
    void resultsCanBeSelectedWithoutTakingFocus();
    void accessibleActionsRunTheHandlers();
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

void TestDesktop::everyControlHasAName_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("main") << 0;
    QTest::newRow("Which Day") << 1;
    QTest::newRow("How Much Left") << 2;
    QTest::newRow("When Will It Be") << 3;
    QTest::newRow("About") << 4;
}

void TestDesktop::everyControlHasAName()
{
    QFETCH(int, window);
    Harness h;
    Form *f = nullptr;
    switch (window) {
    case 0: f = h.runtime.show<Form1>(); break;
    case 1: f = h.runtime.show<WhichDayForm>(); break;
    case 2: f = h.runtime.show<HowMuch>(); break;
    case 3: f = h.runtime.show<WhenWillItBeForm>(); break;
    default: f = h.runtime.show<AboutForm>(); break;
    }
    const auto chain = focusChain(f);
    QVERIFY(chain.size() >= 2);
    for (QWidget *w : chain)
        QVERIFY2(!accessibleName(w).isEmpty(), qPrintable(w->objectName() + " has no accessible name"));
    // Buttons and labels are named by their captions.
    for (CommandButton *b : f->findChildren<CommandButton *>())
        QCOMPARE(accessibleName(b), b->Caption());
    for (Label *l : f->findChildren<Label *>())
        QCOMPARE(accessibleName(l), l->text());
}

void TestDesktop::textBoxNames()
{
    Harness h;
    QCOMPARE(accessibleName(h.runtime.show<WhichDayForm>()->Text1), QStringLiteral("Date"));
    HowMuch *howMuch = h.runtime.show<HowMuch>();
    QCOMPARE(accessibleName(howMuch->Text1[0]), QStringLiteral("First date"));
    QCOMPARE(accessibleName(howMuch->Text1[1]), QStringLiteral("Second date"));
    WhenWillItBeForm *when = h.runtime.show<WhenWillItBeForm>();
    QCOMPARE(accessibleName(when->Text1[1]), QStringLiteral("Date"));
    QCOMPARE(accessibleName(when->Text1[0]), QStringLiteral("Count"));
    QCOMPARE(accessibleName(h.runtime.show<AboutForm>()->Text1), QStringLiteral("Addresses"));
}

void TestDesktop::resultsAreReadByTheirCaption()
{
    Harness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    HowMuch *w = h.runtime.show<HowMuch>();
    w->OptionW->click();
    QCOMPARE(accessibleName(w->Sol), QStringLiteral("2 weeks and 6 days left"));
    QVERIFY(w->Sol->accessibleName().isEmpty()); // so QLabel announces each new caption
    w->OptionD->click();
    QCOMPARE(accessibleName(w->Sol), QStringLiteral("20 days left"));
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

void TestDesktop::accessibleActionsRunTheHandlers()
{
    Harness h;
    h.dir.write("0\r\n#TRUE#\r\n");
    Form1 *main = h.runtime.start<Form1>();
    QAccessibleActionInterface *press = QAccessible::queryAccessibleInterface(main->HowMuchLeftButton)->actionInterface();
    QVERIFY(press);
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(h.runtime.loaded<HowMuch>());
    HowMuch *w = h.runtime.loaded<HowMuch>();

    QAccessibleActionInterface *option = QAccessible::queryAccessibleInterface(w->OptionY)->actionInterface();
    QVERIFY(option);
    const QStringList actions = option->actionNames();
    QVERIFY(!actions.isEmpty());
    option->doAction(actions.first());
    QTRY_COMPARE(w->Sol->text(), QStringLiteral("0 years 0 months 2 weeks and 6 days left"));
    QVERIFY(w->OptionY->Value());

    QAccessibleActionInterface *close = QAccessible::queryAccessibleInterface(w->CloseButton)->actionInterface();
    close->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!h.runtime.loaded<HowMuch>());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
