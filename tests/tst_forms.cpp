// The forms layer: the runtime's loading and unloading, the option group, the check box,
// the default button, tab order and selection.

#include "harness.h"

#include <QButtonGroup>
#include <QtTest>

namespace {

// A window with one control of each kind, counting what its handlers see.
class Probe : public Form
{
public:
    explicit Probe(Runtime &runtime) : Form(runtime, QStringLiteral("Probe"), 4500, 1500, Border::FixedSingle)
    {
        box = place(new TextBox(this), "box", 120, 120, 1665, 270);
        ok = place(new CommandButton(QStringLiteral("OK"), this), "ok", 1920, 120, 855, 375);
        other = place(new CommandButton(QStringLiteral("Other"), this), "other", 2880, 120, 855, 375);
        a = place(new OptionButton(QStringLiteral("a"), this), "a", 120, 600, 735, 375);
        b = place(new OptionButton(QStringLiteral("b"), this), "b", 960, 600, 735, 375);
        check = place(new CheckBox(QStringLiteral("check"), this), "check", 120, 1000, 1500, 255);
        setDefaultButton(ok);
        setTabOrder({ box, ok, other, a, b, check });
        on(ok, &QPushButton::clicked, [this] { ++okClicks; });
        on(other, &QPushButton::clicked, [this] { ++otherClicks; });
        on(a, &OptionButton::Click, [this] { ++aClicks; });
        on(b, &OptionButton::Click, [this] { ++bClicks; });
        on(box, &TextBox::GotFocus, [this] { ++gotFocus; });
    }
    void Form_Load() override { ++loads; }

    TextBox *box;
    CommandButton *ok, *other;
    OptionButton *a, *b;
    CheckBox *check;
    int loads = 0, okClicks = 0, otherClicks = 0, aClicks = 0, bClicks = 0, gotFocus = 0;
};

class Second : public Form
{
public:
    explicit Second(Runtime &runtime) : Form(runtime, QStringLiteral("Second"), 1500, 1500, Border::FixedDialog) { }
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void twipsToPixels();
    void showLoadsOnceThenRaises();
    void lastUnloadEndsTheProgram();
    void endStopsEveryHandler();
    void titleBarCloseUnloads();
    void optionGroup();
    void checkBoxClicksOnlyTickAndClear();
    void enterAndTheDefaultButton();
    void escapeDoesNothing();
    void focusStartsAtTheFirstControl();
    void windowKinds();
};

void TestForms::twipsToPixels()
{
    QCOMPARE(twips(15), 1);
    QCOMPARE(twips(5280), 352);
    QCOMPARE(twips(3210), 214);
    QCOMPARE(twips(342), 23); // 22.8 rounds to nearest
    QCOMPARE(twipsRect(120, 240, 4815, 255), QRect(8, 16, 321, 17));
}

void TestForms::showLoadsOnceThenRaises()
{
    Harness h;
    Probe *first = h.runtime.show<Probe>();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->loads, 1);
    first->box->setText(QStringLiteral("kept"));
    QCOMPARE(h.runtime.show<Probe>(), first);
    QCOMPARE(first->loads, 1);
    QCOMPARE(first->box->text(), QStringLiteral("kept"));

    h.runtime.show<Second>();
    h.runtime.unload(first);
    QVERIFY(!h.runtime.loaded<Probe>());
    Harness::settle();
    Probe *again = h.runtime.show<Probe>(); // a fresh load from the design-time values
    QCOMPARE(again->loads, 1);
    QCOMPARE(again->box->text(), QString());
    QCOMPARE(h.programEnds, 0);
}

void TestForms::lastUnloadEndsTheProgram()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    Second *s = h.runtime.show<Second>();
    h.runtime.unload(p);
    QCOMPARE(h.programEnds, 0);
    QVERIFY(!h.runtime.ended());
    h.runtime.unload(s);
    QCOMPARE(h.programEnds, 1);
    QVERIFY(h.runtime.ended());
    QVERIFY(!h.runtime.show<Probe>()); // nothing loads after the end
}

void TestForms::endStopsEveryHandler()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    h.runtime.show<Second>();
    QPointer<Probe> alive(p);
    h.runtime.end();
    QCOMPARE(h.programEnds, 1);
    QCOMPARE(h.runtime.loadedCount(), 0);
    QVERIFY(!p->isVisible());
    p->ok->click(); // the widget still exists until the event loop deletes it
    p->a->setValue(true);
    QCOMPARE(p->okClicks, 0);
    QCOMPARE(p->aClicks, 0);
    Harness::settle();
    QVERIFY(alive.isNull());
}

void TestForms::titleBarCloseUnloads()
{
    Harness h;
    QPointer<Probe> p = h.runtime.show<Probe>();
    h.runtime.show<Second>();
    QVERIFY(p->close());
    QVERIFY(!h.runtime.loaded<Probe>());
    Harness::settle();
    QVERIFY(p.isNull());
    QCOMPARE(h.programEnds, 0);
}

void TestForms::optionGroup()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    QCOMPARE(p->optionGroup()->buttons().size(), 2);

    // Setting a clear option runs its Click inside the assignment.
    p->a->setValue(true);
    QCOMPARE(p->aClicks, 1);
    QVERIFY(p->a->Value() && !p->b->Value());
    // On the selected option, nothing.
    p->a->setValue(true);
    QCOMPARE(p->aClicks, 1);
    // Another option clears the first, and only the new one's Click runs.
    p->b->setValue(true);
    QCOMPARE(p->bClicks, 1);
    QCOMPARE(p->aClicks, 1);
    QVERIFY(!p->a->Value() && p->b->Value());
    // False on a clear option changes nothing.
    p->a->setValue(false);
    QVERIFY(p->b->Value());

    // A user's click: on a clear option once, and again on the selected one.
    QTest::mouseClick(p->a, Qt::LeftButton);
    QCOMPARE(p->aClicks, 2);
    QTest::mouseClick(p->a, Qt::LeftButton);
    QCOMPARE(p->aClicks, 3);
    QVERIFY(p->a->Value());
    // A press through the accessibility interface or the keyboard is a click too.
    p->b->click();
    QCOMPARE(p->bClicks, 2);
    QVERIFY(p->b->Value() && !p->a->Value());
}

void TestForms::checkBoxClicksOnlyTickAndClear()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    QCOMPARE(p->check->Value(), short(0));
    p->check->click();
    QCOMPARE(p->check->Value(), short(1));
    p->check->click();
    QCOMPARE(p->check->Value(), short(0));
    p->check->setValue(2); // only the program greys it
    QCOMPARE(p->check->Value(), short(2));
    QCOMPARE(p->check->checkState(), Qt::PartiallyChecked);
    p->check->click();
    QCOMPARE(p->check->Value(), short(1));
    p->check->click();
    QCOMPARE(p->check->Value(), short(0));
}

void TestForms::enterAndTheDefaultButton()
{
    Harness h;
    Probe *p = h.showActive<Probe>();
    // Enter in a text box, on an option, on the check box: the default button.
    for (QWidget *w : std::initializer_list<QWidget *> { p->box, p->a, p->check }) {
        w->setFocus();
        pressEnter(w);
    }
    QCOMPARE(p->okClicks, 3);
    // Enter on a focused command button presses that button.
    p->other->setFocus();
    pressEnter(p->other);
    QTest::keyClick(p->other, Qt::Key_Enter);
    QCOMPARE(p->otherClicks, 2);
    QCOMPARE(p->okClicks, 3);
}

void TestForms::escapeDoesNothing()
{
    Harness h;
    Probe *p = h.showActive<Probe>();
    p->box->setFocus();
    QTest::keyClick(p->box, Qt::Key_Escape);
    QTest::keyClick(p, Qt::Key_Escape);
    QVERIFY(h.runtime.loaded<Probe>());
    QVERIFY(p->isVisible());
    QCOMPARE(p->okClicks + p->otherClicks, 0);
}

void TestForms::focusStartsAtTheFirstControl()
{
    Harness h;
    Probe *p = h.showActive<Probe>();
    QTRY_COMPARE(QApplication::focusWidget(), p->box);
    QVERIFY(p->gotFocus >= 1);
    p->box->setText(QStringLiteral("12/12/1999"));
    SelectAllText(p->box);
    QCOMPARE(p->box->selectionStart(), 0);
    QCOMPARE(p->box->selectedText(), QStringLiteral("12/12/1999"));

    QTest::keyClick(p->box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p->ok);
    QTest::keyClick(p->ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p->other);
    const int before = p->gotFocus;
    QTest::keyClick(p->other, Qt::Key_Backtab);
    QTest::keyClick(p->ok, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), p->box);
    QCOMPARE(p->gotFocus, before + 1);
}

void TestForms::windowKinds()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    Second *s = h.runtime.show<Second>();
    QCOMPARE(p->size(), QSize(300, 100));
    QCOMPARE(p->minimumSize(), p->maximumSize()); // not resizable
    QVERIFY(p->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(p->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(p->windowType(), Qt::Window);
    QVERIFY(!(s->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(s->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(s->windowType(), Qt::Tool); // no taskbar entry
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
