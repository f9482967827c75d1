// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The forms layer: the runtime's loading and unloading, the option group, the check box,
// the default button, tab order and selection.

#include "harness.h"
#include "platform/calendar.h"
#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/placement.h"
#include "platform/systemlocale.h"
#include "platform/textbox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <memory>

namespace {

// A window with one control of each kind, counting what its handlers see.
class Probe : public Form
{
public:
    // The string handed to place() beside each control is the name the data-driven tests later
    // give to findChild(), so renaming one here breaks the rows that mention it. Positions and
    // sizes are in twips, 15 to a pixel, which makes this window 300 by 100 pixels.
    explicit Probe(Runtime &runtime) : Form(runtime, QStringLiteral("Probe"), 4500, 1500, Border::FixedSingle)
    {
        box = place(new TextBox(this), "box", 120, 120, 1665, 270);
        ok = place(new CommandButton(QStringLiteral("OK"), this), "ok", 1920, 120, 855, 375);
        other = place(new CommandButton(QStringLiteral("Other"), this), "other", 2880, 120, 855, 375);
        a = place(new OptionButton(QStringLiteral("a"), this), "a", 120, 600, 735, 375);
        b = place(new OptionButton(QStringLiteral("b"), this), "b", 960, 600, 735, 375);
        check = place(new CheckBox(QStringLiteral("check"), this), "check", 120, 1000, 1500, 255);
        // Enter in the box, on an option or on the check box has to reach this button; the rows of
        // enterAndTheDefaultButton depend on the choice.
        setDefaultButton(ok);
        // Both focus tests walk this order. The two options must stay next to each other, between
        // "other" and "check", because tabEntersTheOptionsAtTheSelectedOne enters the pair from
        // either side.
        setTabOrder({ box, ok, other, a, b, check });
        // Handlers are wired through on() rather than a bare connect(), since endStopsEveryHandler
        // expects them to stay silent once the runtime has ended, although the widgets still exist
        // then.
        on(ok, &QPushButton::clicked, [this] { ++okClicks; });
        on(other, &QPushButton::clicked, [this] { ++otherClicks; });
        on(a, &OptionButton::Click, [this] { ++aClicks; });
        on(b, &OptionButton::Click, [this] { ++bClicks; });
        on(box, &TextBox::GotFocus, [this] { ++gotFocus; });
    }
    // Counts loads, not showings: a window that is loaded first and shown later, or shown twice,
    // must still read 1 here.
    void Form_Load() override { ++loads; }

    TextBox *box;
    CommandButton *ok, *other;
    OptionButton *a, *b;
    CheckBox *check;
    // All start at zero for each new window, so a window loaded again after an unload counts from
    // the beginning. Showing the window may already raise gotFocus, so tests of focus compare it
    // with a value they read beforehand.
    int loads = 0, okClicks = 0, otherClicks = 0, aClicks = 0, bClicks = 0, gotFocus = 0;
};

// A second kind of window, used to keep the program running while a Probe is unloaded, to take the
// activation away from it, and to compare the border styles.
class Second : public Form
{
public:
    explicit Second(Runtime &runtime) : Form(runtime, QStringLiteral("Second"), 1500, 1500, Border::FixedDialog) { }
};

// A window that decides in its load that it is not wanted after all.
class Leaving : public Form
{
public:
    explicit Leaving(Runtime &runtime) : Form(runtime, QStringLiteral("Leaving"), 1500, 1500, Border::FixedDialog) { }
    // Unloads the window while the runtime is still in the middle of loading it, so show() has no
    // window left to return and must give null.
    void Form_Load() override { runtime().unload(this); }
};

// A window shaped as the calculators are: units to pick, an option of the group kept out
// of sight that holds the selection until the load picks a unit, and OK, which answers by
// the unit picked. Beside them, a control of each other kind kept out of sight.
class Units : public Form
{
public:
    // All the wiring is done before Form_Load runs, so the load's choice of a unit already acts on
    // a complete option group and on connected handlers.
    explicit Units(Runtime &runtime) : Form(runtime, QStringLiteral("Units"), 4500, 1500, Border::FixedSingle)
    {
        days = place(new OptionButton(QStringLiteral("days"), this), "days", 120, 120, 735, 375);
        weeks = place(new OptionButton(QStringLiteral("weeks"), this), "weeks", 960, 120, 855, 375);
        ok = place(new CommandButton(QStringLiteral("OK"), this), "ok", 1920, 120, 855, 375);
        hiddenOption = place(new OptionButton(QString(), this), "hiddenOption", 120, 600, 1500, 255);
        // With this option selected, "days" is clear when the load sets it, so that assignment is
        // a real change of the group. An action that managed to select this option again would
        // take the selection away from "days".
        hiddenOption->setChecked(true);
        hiddenButton = place(new CommandButton(QStringLiteral("Hidden"), this), "hiddenButton", 120, 900, 855, 375);
        hiddenCheck = place(new CheckBox(QStringLiteral("hidden"), this), "hiddenCheck", 960, 900, 1500, 255);
        hiddenLabel = place(
            new Label(QStringLiteral("hidden"), this, QStringLiteral("Counts")), "hiddenLabel", 120, 1200, 1500, 255);
        // The element type is spelled out because the four pointers have different classes, and a
        // bare braced list would give the compiler no common type to deduce. Each control is both
        // hidden and barred from focus, so neither the mouse nor the Tab key leads to it.
        for (QWidget *w : std::initializer_list<QWidget *> { hiddenOption, hiddenButton, hiddenCheck, hiddenLabel }) {
            w->setFocusPolicy(Qt::NoFocus);
            w->hide();
        }
        setDefaultButton(ok);
        on(ok, &QPushButton::clicked, [this] {
            // The answer is empty when neither visible unit is selected. That is how OK would
            // betray a hidden option that had taken over the selection: the answer would be ""
            // instead of "days".
            answer = days->Value() ? QStringLiteral("days") : weeks->Value() ? QStringLiteral("weeks") : QString();
        });
        // The hidden button and the hidden label share one counter that has to stay at zero. The
        // hidden option and check box have no handler here; the test reads their values instead.
        on(hiddenButton, &QPushButton::clicked, [this] { ++hiddenClicks; });
        on(hiddenLabel, &Label::Click, [this] { ++hiddenClicks; });
    }
    // Selecting "days" clears hiddenOption through the group, which leaves a visible unit picked
    // before the user has done anything.
    void Form_Load() override { days->setValue(true); }

    OptionButton *days, *weeks, *hiddenOption;
    CommandButton *ok, *hiddenButton;
    CheckBox *hiddenCheck;
    Label *hiddenLabel;
    QString answer;
    int hiddenClicks = 0;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot of the same name without the ending. Each test that needs windows
// builds its own Harness, so loaded windows and counters do not carry over between rows. The
// clipboard is the exception: it belongs to the application, and the paste test sets it anew for
// each row.
class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void twipsToPixels();
    void showLoadsOnceThenRaises();
    void loadedBeforeItIsShown();
    void lastUnloadEndsTheProgram();
    void unloadedInItsLoadIsNotHandedOut();
    void endStopsEveryHandler();
    void titleBarCloseUnloads();
    void optionGroup();
    void checkBoxClicksOnlyTickAndClear();
    void enterAndTheDefaultButton_data();
    void enterAndTheDefaultButton();
    void modifiedEnterIsNotEnter();
    void dateOrderOfFormats_data();
    void dateOrderOfFormats();
    void dateSeparatorOfFormats_data();
    void dateSeparatorOfFormats();
    void dateLocaleOfNamedLocales_data();
    void dateLocaleOfNamedLocales();
    void clickIntoABox_data();
    void clickIntoABox();
    void pasteIsStripped_data();
    void pasteIsStripped();
    void typedBlanksAroundTheValue_data();
    void typedBlanksAroundTheValue();
    void escapeDoesNothing();
    void tabEntersTheOptionsAtTheSelectedOne_data();
    void tabEntersTheOptionsAtTheSelectedOne();
    void focusStartsAtTheFirstControl();
    void windowKinds();
    void screenReaderActionsAreClicks_data();
    void screenReaderActionsAreClicks();
    void controlsOutOfSightAreNotOffered_data();
    void controlsOutOfSightAreNotOffered();
};

// The conversion divides by 15 and rounds to the nearest pixel, as 5280 / 15 = 352 shows for an
// exact case.
void TestForms::twipsToPixels()
{
    QCOMPARE(twips(15), 1);
    QCOMPARE(twips(5280), 352);
    QCOMPARE(twips(3210), 214);
    QCOMPARE(twips(342), 23); // 22.8 rounds to nearest
    // Position and size are converted alike, number by number: 120 / 15 = 8, 240 / 15 = 16, 4815 /
    // 15 = 321 and 255 / 15 = 17.
    QCOMPARE(twipsRect(120, 240, 4815, 255), QRect(8, 16, 321, 17));
}

// Shows the same kind of window twice, then unloads it and shows it once more. The text put into
// the box tells the two cases apart: it survives a second show() and is gone after a new load.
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

    // Keeps one window loaded, since unloading the last one would end the program and nothing
    // could be shown after that. The zero at the end of the test relies on it.
    h.runtime.show<Second>();
    h.runtime.unload(first);
    // The runtime forgets the window at once, while the widget itself is deleted later from the
    // event loop; settle() lets that happen before the next load.
    QVERIFY(!h.runtime.loaded<Probe>());
    Harness::settle();
    Probe *again = h.runtime.show<Probe>(); // a fresh load from the design-time values
    QCOMPARE(again->loads, 1);
    QCOMPARE(again->box->text(), QString());
    QCOMPARE(h.programEnds, 0);
}

// Loading and showing are separate steps: load() runs Form_Load and leaves the window hidden, and
// a later show() finds that same window instead of loading another.
void TestForms::loadedBeforeItIsShown()
{
    Harness h;
    Probe *p = h.runtime.load<Probe>();
    QVERIFY(p);
    QCOMPARE(p->loads, 1);
    QVERIFY(!p->isVisible());
    QCOMPARE(h.runtime.load<Probe>(), p); // loaded once
    QCOMPARE(h.runtime.show<Probe>(), p);
    QVERIFY(p->isVisible());
    QCOMPARE(p->loads, 1);
    // Asks the window for its own focus widget, not the application, so the check holds even if
    // the window has not become active.
    QCOMPARE(p->focusWidget(), p->box); // its first control, as for any window just shown
}

// Unloads two windows one after the other. The first unload leaves the program running; the second
// leaves no window, which ends it exactly once.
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
    // After the end, show() returns null rather than a window, so callers have to be ready for
    // that.
    QVERIFY(!h.runtime.show<Probe>()); // nothing loads after the end
}

// The Probe shown first keeps the count of loaded windows above zero, so the self-unloading window
// does not end the program. The main form takes the same path: showMainForm() must give null too
// when the form it names leaves during its load.
void TestForms::unloadedInItsLoadIsNotHandedOut()
{
    Harness h;
    h.runtime.show<Probe>();
    h.runtime.nameMainForm<Leaving>();
    QVERIFY(!h.runtime.show<Leaving>());
    QVERIFY(!h.runtime.showMainForm());
    QVERIFY(!h.runtime.loaded<Leaving>());
    // The one window still loaded is the Probe; neither attempt at Leaving may leave an entry
    // behind.
    QCOMPARE(h.runtime.loadedCount(), 1);
    QCOMPARE(h.programEnds, 0);
}

// Ending the program unloads all windows at once and reports one end, not one for each window. The
// handlers must be silent from that moment, before the widgets are deleted.
void TestForms::endStopsEveryHandler()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    h.runtime.show<Second>();
    // Becomes null when the widget is deleted, which lets the test see the deletion without
    // touching the plain pointer.
    QPointer<Probe> alive(p);
    h.runtime.end();
    QCOMPARE(h.programEnds, 1);
    QCOMPARE(h.runtime.loadedCount(), 0);
    QVERIFY(!p->isVisible());
    p->ok->click(); // the widget still exists until the event loop deletes it
    // Setting a clear option would normally run its Click, as optionGroup shows, so a count of
    // zero means the handler was cut off and not that nothing happened.
    p->a->setValue(true);
    QCOMPARE(p->okClicks, 0);
    QCOMPARE(p->aClicks, 0);
    // From here on p may no longer be used, because the pending deletion runs inside settle(). The
    // clicks above therefore have to come first.
    Harness::settle();
    QVERIFY(alive.isNull());
}

// Closing by the title bar must end in the same state as unload(): the runtime drops the window
// immediately and the event loop deletes it afterwards. Second stays loaded, so the program goes
// on.
void TestForms::titleBarCloseUnloads()
{
    Harness h;
    // Held in a QPointer because the window is deleted during the test; the last check reads it
    // after that.
    QPointer<Probe> p = h.runtime.show<Probe>();
    h.runtime.show<Second>();
    QVERIFY(p->close());
    QVERIFY(!h.runtime.loaded<Probe>());
    Harness::settle();
    QVERIFY(p.isNull());
    QCOMPARE(h.programEnds, 0);
}

// Follows one pair of options through assignments by the program and clicks by the user. The two
// differ on the option already selected: an assignment there runs nothing, while a click runs
// Click again. The counters are cumulative, so the order of the steps matters to the numbers.
void TestForms::optionGroup()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    // The group holds the two options alone; the command buttons and the check box are not members
    // of it.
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
    // The earlier assignment brought the count to 1, so selecting the option anew makes it 2. The
    // next click finds it selected already and still makes it 3.
    QCOMPARE(p->aClicks, 2);
    QTest::mouseClick(p->a, Qt::LeftButton);
    QCOMPARE(p->aClicks, 3);
    QVERIFY(p->a->Value());
    // A press through the accessibility interface or the keyboard is a click too.
    p->b->click();
    // One Click came from the assignment above and one from this press, which makes 2.
    QCOMPARE(p->bClicks, 2);
    QVERIFY(p->b->Value() && !p->a->Value());
}

// Value() is 0 for clear, 1 for ticked and 2 for greyed. Qt's own states number the last two the
// other way round, so a Value must not be cast to Qt::CheckState. A click moves between 0 and 1
// and leads out of 2, but not into it.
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
    // From the greyed state a click ticks the box, and the next one clears it: 2, 1, 0.
    p->check->click();
    QCOMPARE(p->check->Value(), short(1));
    p->check->click();
    QCOMPARE(p->check->Value(), short(0));
}

// Each row names the control that has the focus and the button that must answer. forEachEnterKey
// repeats the row for each Enter key and fills in the first column, so the lambda adds just the
// remaining two, in the order the columns were declared.
void TestForms::enterAndTheDefaultButton_data()
{
    // clang-format off
    QTest::addColumn<EnterKey>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pressed");
    // Enter in a text box, on an option, on the check box: the default button. On a
    // focused command button: that button.
    const struct {
        const char *row, *control, *pressed;
    } rows[] = {
        { "text box", "box", "ok" },
        { "option", "a", "ok" },
        { "check box", "check", "ok" },
        { "default button", "ok", "ok" },
        { "other button", "other", "other" },
    };
    for (const auto &r : rows)
        forEachEnterKey(r.row, [&r](QTestData &row) { row << r.control << r.pressed; });
    // clang-format on
}

// Presses Enter on the focused control and expects one click on one button. Both counters are
// checked, so a press that reached the default button as well as the focused one would fail.
void TestForms::enterAndTheDefaultButton()
{
    QFETCH(EnterKey, key);
    QFETCH(QString, control);
    QFETCH(QString, pressed);
    Harness h;
    Probe *p = h.showActive<Probe>();
    auto *w = p->findChild<QWidget *>(control);
    w->setFocus();
    pressEnter(w, key);
    QCOMPARE(p->okClicks, pressed == QLatin1String("ok") ? 1 : 0);
    QCOMPARE(p->otherClicks, pressed == QLatin1String("other") ? 1 : 0);
    // The default button answers without taking the focus, so the user can go on typing where they
    // were.
    QCOMPARE(QApplication::focusWidget(), w);
}

// Holding Ctrl or Alt makes Enter a different key, and the default button must not answer it.
void TestForms::modifiedEnterIsNotEnter()
{
    Harness h;
    Probe *p = h.showActive<Probe>();
    p->box->setFocus();
    QTest::keyClick(p->box, Qt::Key_Return, Qt::ControlModifier);
    // The keypad modifier merely marks which Enter key was pressed; Alt is what makes this one
    // count as modified.
    QTest::keyClick(p->box, Qt::Key_Enter, Qt::KeypadModifier | Qt::AltModifier);
    QCOMPARE(p->okClicks, 0);
}

// The order follows from whichever of the day and month fields comes first in the format; where
// the year stands makes no difference. In "yyyy-MM-dd" the month precedes the day, so the result
// is MonthFirst.
void TestForms::dateOrderOfFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<DateOrder>("order");
    const auto M = DateOrder::MonthFirst, D = DateOrder::DayFirst;
    QTest::newRow("American") << "M/d/yy" << M;
    QTest::newRow("German") << "dd.MM.yy" << D;
    QTest::newRow("year first") << "yyyy-MM-dd" << M;
    QTest::newRow("Korean") << "yy. M. d." << M;
    QTest::newRow("month by name") << "d MMM yyyy" << D;
    // The d inside the quotes is literal text. Were it read as a field, the day would come first
    // and the result would be wrong.
    QTest::newRow("quoted d is no field") << "'de' M/d/yy" << M;
    // With neither field to go by, the result is DayFirst.
    QTest::newRow("no day or month") << "yyyy" << D;
}

void TestForms::dateOrderOfFormats()
{
    QFETCH(QString, format);
    QFETCH(DateOrder, order);
    QCOMPARE(dateOrderOf(format), order);
}

// The separator is the first mark found between two fields. Blanks, direction marks, quoted words
// and letters such as ideographs are passed over, and marks before the first field or after the
// last do not count.
void TestForms::dateSeparatorOfFormats_data()
{
    // clang-format off
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("separator"); // empty: none, so "/" is used
    QTest::newRow("point") << "dd.MM.yy" << ".";
    QTest::newRow("slash") << "M/d/yy" << "/";
    QTest::newRow("dash") << "yyyy-MM-dd" << "-";
    QTest::newRow("right-to-left marks") << QString::fromUtf8("d\u200F/M\u200F/yyyy") << "/";
    QTest::newRow("left-to-right marks") << QString::fromUtf8("\u200Ed\u200E.M.yyyy") << ".";
    // The opening bracket stands before the first field, so the slash between d and M is the
    // separator.
    QTest::newRow("a mark before the fields") << "(d/M/y)" << "/";
    // The gap holds a point and a blank, and the point alone is returned.
    QTest::newRow("blank then point") << "yyyy. MM. dd." << ".";
    QTest::newRow("thin spaces around") << QString::fromUtf8("dd\u2009/\u2009MM\u2009/\u2009yyyy") << "/";
    QTest::newRow("quoted word after") << QString::fromUtf8("d.MM.yy '\u0433'.") << ".";
    // The gap between d and M holds nothing but a quoted word, so the search moves on to the gap
    // between M and yy and finds the slash there.
    QTest::newRow("quoted word between") << QString::fromUtf8("d' de 'M/yy") << "/";
    QTest::newRow("month by name") << "d MMM yyyy" << "";
    QTest::newRow("no-break spaces only") << QString::fromUtf8("d\u00A0MMM\u00A0yyyy") << "";
    // The point stands after the last field, and the blanks between the fields are no separators,
    // so the result is empty.
    QTest::newRow("a mark after the fields only") << "d MMM yyyy." << "";
    QTest::newRow("ideographs between") << QString::fromUtf8("yyyy\u5E74M\u6708d\u65E5") << "";
    QTest::newRow("no fields") << "---" << "";
    // clang-format on
}

void TestForms::dateSeparatorOfFormats()
{
    QFETCH(QString, format);
    QFETCH(QString, separator);
    QCOMPARE(dateSeparatorOf(format), separator);
}

// Checks the values drawn from Qt's own locale data, which a newer Qt release may change; a
// failing row can therefore mean new data rather than a fault in the conversion.
void TestForms::dateLocaleOfNamedLocales_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<DateOrder>("order");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("higherGroupSize");
    const auto M = DateOrder::MonthFirst, D = DateOrder::DayFirst;
    // Group sizes of 3 and 3 write a number as 1,234,567.
    QTest::newRow("en_US") << "en_US" << M << "/" << "." << "," << 3 << 3;
    QTest::newRow("de_DE") << "de_DE" << D << "." << "," << "." << 3 << 3;
    QTest::newRow("ar_EG") << "ar_EG" << D << "/" << QString::fromUtf8("\u066B") << QString::fromUtf8("\u066C") << 3 << 3;
    QTest::newRow("ar_SA") << "ar_SA" << D << "/" << QString::fromUtf8("\u066B") << QString::fromUtf8("\u066C") << 3 << 3;
    QTest::newRow("C") << "C" << D << "/" << "." << "," << 3 << 3;
    // Three digits next to the point, then twos; in Bengali digits too.
    QTest::newRow("en_IN") << "en_IN" << D << "/" << "." << "," << 3 << 2;
    // With 3 next to the point and 2 above it, the same number is written 12,34,567.
    QTest::newRow("hi_IN") << "hi_IN" << D << "/" << "." << "," << 3 << 2;
    QTest::newRow("bn_IN") << "bn_IN" << D << "/" << "." << "," << 3 << 2;
    // A minimum of two digits before the first group (1000, but 10 000) is no group size.
    QTest::newRow("pl_PL") << "pl_PL" << D << "." << "," << QString::fromUtf8("\u00A0") << 3 << 3;
    QTest::newRow("de_CH") << "de_CH" << D << "." << "." << QString::fromUtf8("\u2019") << 3 << 3;
    // clang-format on
}

// The strings of DateLocale are std::string in UTF-8, and fromStdString() decodes them as such;
// the Arabic and Swiss separators take more than one byte each.
void TestForms::dateLocaleOfNamedLocales()
{
    QFETCH(QString, name);
    QFETCH(DateOrder, order);
    QFETCH(QString, separator);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, groupSeparator);
    QFETCH(int, groupSize);
    QFETCH(int, higherGroupSize);
    const DateLocale locale = dateLocaleOf(QLocale(name));
    QCOMPARE(locale.order, order);
    QCOMPARE(QString::fromStdString(locale.dateSeparator), separator);
    QCOMPARE(QString::fromStdString(locale.decimalPoint), decimalPoint);
    QCOMPARE(QString::fromStdString(locale.groupSeparator), groupSeparator);
    QCOMPARE(locale.groupSize, groupSize);
    QCOMPARE(locale.higherGroupSize, higherGroupSize);
}

// Each row names a gesture that the test turns into mouse events, and the text that must be
// selected when it is over. An empty string means that nothing is selected.
void TestForms::clickIntoABox_data()
{
    // clang-format off
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("selected"); // what the box has selected afterwards
    QTest::newRow("the click that gives the focus selects all") << "focusing click" << "12/12/1999";
    QTest::newRow("a click in the focused box places the cursor") << "second click" << "";
    QTest::newRow("a drag on the focusing click selects what it covers") << "focusing drag" << "12/12";
    QTest::newRow("a focusing middle click selects nothing") << "focusing middle click" << "";
    // The window manager activates the window, which gives the box its focus back, just
    // before the click that activated it arrives.
    QTest::newRow("a click that activates the window selects all") << "activating click" << "12/12/1999";
    // clang-format on
}

// The box has to tell the click that brings the focus from a later one, and a plain click from a
// drag. Whatever the gesture, the box must end with the focus, its text unchanged and GotFocus run
// once.
void TestForms::clickIntoABox()
{
    QFETCH(QString, gesture);
    QFETCH(QString, selected);
    Harness h;
    Probe *p = h.showActive<Probe>();
    p->box->setText(QStringLiteral("12/12/1999"));
    // Takes the focus away from the box, which got it as the window's first control; otherwise the
    // first click would not be a focusing one.
    p->ok->setFocus();
    QCOMPARE(QApplication::focusWidget(), p->ok);
    // Read after the text and focus are set up, because showing the window may have run GotFocus
    // already.
    int gotFocus = p->gotFocus;
    // Where the cursor stands before the text and after "12/12", by the box's own layout.
    const auto cursorPoint = [p](int position) {
        // Moving the cursor is the way to measure a position, so the lambda changes the box; the
        // cursor is put back to 0 once both points are known.
        p->box->setCursorPosition(position);
        return p->box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    };
    const QPoint start = cursorPoint(0), afterDay = cursorPoint(5);
    p->box->setCursorPosition(0);
    if (gesture == QLatin1String("focusing click")) {
        QTest::mouseClick(p->box, Qt::LeftButton, {}, QPoint(30, start.y()));
    } else if (gesture == QLatin1String("second click")) {
        QTest::mouseClick(p->box, Qt::LeftButton, {}, QPoint(30, start.y()));
        QCOMPARE(p->box->selectedText(), p->box->text());
        // Two clicks closer together would count as a double click, which selects text by itself
        // and would hide what a single click does.
        QTest::qWait(QApplication::doubleClickInterval() + 50); // not a double click
        QTest::mouseClick(p->box, Qt::LeftButton, {}, QPoint(30, start.y()));
        // The cursor has to land inside the ten characters of the text, which shows that the click
        // placed it there and that it is not merely at one of the ends.
        QVERIFY(p->box->cursorPosition() > 0 && p->box->cursorPosition() < 10);
    } else if (gesture == QLatin1String("focusing drag")) {
        // The press gives the focus, yet the selection has to follow the mouse: from before the
        // first character to after the fifth, "12/12", and not the whole text.
        QTest::mousePress(p->box, Qt::LeftButton, {}, start);
        QTest::mouseMove(p->box, afterDay);
        QTest::mouseRelease(p->box, Qt::LeftButton, {}, afterDay);
    } else if (gesture == QLatin1String("activating click")) {
        // Makes the box the window's focus widget, so that activating the window later hands the
        // focus back to it.
        p->box->setFocus();
        p->box->setCursorPosition(3);
        Second *other = h.showActive<Second>();
        QVERIFY(!p->isActiveWindow() && other->isActiveWindow());
        // Read again, since the setFocus() above has already run GotFocus once. Only the return of
        // the focus on activation may add to it; the click that follows finds the box focused and
        // must not run the handler a second time.
        gotFocus = p->gotFocus;
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        p->box->deselect(); // what the focus selected: the click must select it again
        QTest::mouseClick(p->box, Qt::LeftButton, {}, QPoint(30, start.y()));
    } else {
        QTest::mouseClick(p->box, Qt::MiddleButton, {}, QPoint(30, start.y()));
    }
    QCOMPARE(QApplication::focusWidget(), p->box);
    QCOMPARE(p->gotFocus, gotFocus + 1);
    QCOMPARE(p->box->selectedText(), selected);
    // Matters most for the middle button, which on some platforms pastes into a text box.
    QCOMPARE(p->box->text(), QStringLiteral("12/12/1999"));
}

// Blanks, tabs, line breaks and direction marks are removed before the length is judged. "
// 12/12/1999" has 11 characters but leaves 10 and fits, whereas a text still too long is refused
// as a whole, and the selected text it would have replaced stays.
void TestForms::pasteIsStripped_data()
{
    // clang-format off
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("before"); // the box's text, all of it selected
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    const struct {
        const char *row, *before, *pasted, *after;
    } rows[] = {
        { "a leading blank", "", " 12/12/1999", "12/12/1999" },
        { "two leading blanks", "", "  12/12/1999", "12/12/1999" },
        { "line breaks around", "", "\r\n12/12/1999\r\n", "12/12/1999" },
        { "a tab and a blank", "", "\t12/12/1999 ", "12/12/1999" },
        { "over the selected text", "01/01/2000", " 12/12/1999", "12/12/1999" },
        { "blanks only", "", "  \n", "" },
        // Cut to fit, it would be another date: the box keeps what it held.
        { "longer than the box", "", " 12/12/1999 and more", "" },
        { "a year too long, over a date", "01/01/2000", "12/12/19999999999999999999", "01/01/2000" },
        // Direction marks, as text copied from right-to-left writing has them.
        { "a left-to-right mark before", "", "\u200E12/12/1999", "12/12/1999" },
        { "right-to-left marks between", "", "12\u200F/12\u200F/1999", "12/12/1999" },
        { "an isolate around", "", "\u206612/12/1999\u2069", "12/12/1999" },
    };
    // Every way of pasting goes through the same rows, because each reaches the box by a different
    // route. Eleven rows by four paths, less the two rows a drop cannot show, make 42.
    for (const char *path : { "Ctrl+V", "Shift+Insert", "context menu", "drop" }) {
        for (const auto &r : rows) {
            if (QByteArray(path) == "drop" && *r.before)
                continue; // a drop inserts where it lands and replaces nothing
            // The rows hold narrow strings, and the direction marks in them are UTF-8, so they are
            // decoded with fromUtf8() instead of being passed on as they are.
            QTest::addRow("%s, %s", path, r.row)
                << path << QString::fromUtf8(r.before) << QString::fromUtf8(r.pasted) << QString::fromUtf8(r.after);
        }
    }
    // clang-format on
}

// Sends the pasted text along one of four paths and compares the box with the expected text. The
// source, clipboard or dragged data, must come out unchanged, since the stripping concerns what
// enters the box alone.
void TestForms::pasteIsStripped()
{
    QFETCH(QString, path);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    Harness h;
    Probe *p = h.showActive<Probe>();
    // Ten is the length of "12/12/1999", so a single character too many is enough to show the
    // limit at work.
    p->box->setMaxLength(10);
    p->box->setText(before);
    p->box->setFocus();
    SelectAllText(p->box);
    // Set for the drop as well, where it serves to show that a drop leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(pasted);
    if (path == QLatin1String("Ctrl+V")) {
        QTest::keyClick(p->box, Qt::Key_V, Qt::ControlModifier);
    } else if (path == QLatin1String("Shift+Insert")) {
        QTest::keyClick(p->box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (path == QLatin1String("context menu")) {
        // The caller owns the menu, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(p->box->createContextMenu());
        const auto actions = menu->actions();
        // Compares the beginning of the text only, since a menu entry may carry its shortcut after
        // the name.
        const auto isPaste = [](QAction *a) { return a->text().startsWith(QLatin1String("&Paste")); };
        QCOMPARE(std::count_if(actions.begin(), actions.end(), isPaste), 1); // the stripping one only
        const auto paste = std::find_if(actions.begin(), actions.end(), isPaste);
        QVERIFY(paste != actions.end());
        QVERIFY((*paste)->isEnabled());
        (*paste)->trigger();
    } else {
        // Qt sends a drop only to a widget that accepted the drag entering it, so the test sends
        // both events itself and checks the first before the second.
        QMimeData data;
        data.setText(pasted);
        // The point is near the left edge; every drop row starts with an empty box, so the text
        // lands at its start.
        const QPointF at(2, p->box->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p->box, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p->box, &drop);
        // A drop counts as taken if it changed the text or if stripping left nothing to insert, as
        // with "  \n". It is refused when there was something to insert and the box still kept its
        // old text, as with a text that is too long.
        QCOMPARE(drop.isAccepted(), after != before || TextBox::pastable(pasted).isEmpty()); // taken, or not
        QCOMPARE(data.text(), pasted); // the dragged data itself is left alone
    }
    QCOMPARE(p->box->text(), after);
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
}

// Typing follows other rules than pasting: blanks before the value are swallowed, blanks after it
// are kept but do not count toward the limit, and blanks inside it do count. The limit is ten
// characters throughout.
void TestForms::typedBlanksAroundTheValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("before"); // the box's text, all of it selected
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("left"); // then the cursor goes this many characters left
    QTest::addColumn<QString>("then"); // and this is typed there
    QTest::addColumn<QString>("after");
    const QString nbsp = QString::fromUtf8("\u00A0");
    QTest::newRow("a blank first") << "" << " 12/12/1999" << 0 << "" << "12/12/1999";
    QTest::newRow("two blanks first") << "" << "  12/12/1999" << 0 << "" << "12/12/1999";
    QTest::newRow("a no-break space first") << "" << nbsp + "12/12/1999" << 0 << "" << "12/12/1999";
    QTest::newRow("a blank over the selection") << "01/01/2000" << " 12/12/1999" << 0 << "" << "12/12/1999";
    // The text is now eleven characters long, one more than the limit, because the blank at the
    // end does not count.
    QTest::newRow("a blank after the value") << "" << "12/12/1999 " << 0 << "" << "12/12/1999 ";
    // The blank is typed when the value has nine characters. One step left puts the cursor before
    // it, and the final 9 still fits as the tenth.
    QTest::newRow("a digit typed before a blank at the end") << "" << "12/12/199 " << 1 << "9" << "12/12/1999 ";
    // Ten steps left bring the cursor to the start, where a blank would come before the value and
    // is therefore dropped.
    QTest::newRow("a blank at the start, then the value") << "" << "12/12/1999" << 10 << " " << "12/12/1999";
    QTest::newRow("a blank inside") << "" << "1 000" << 0 << "" << "1 000";
    // The blank inside uses up one of the ten places, so the last 9 is the eleventh character and
    // is refused.
    QTest::newRow("a blank inside counts") << "" << "12/12/ 1999" << 0 << "" << "12/12/ 199";
    // The first blank is swallowed, ten characters fit, the fifth digit of the year is refused,
    // and the blank at the end is still let in.
    QTest::newRow("too long, blanks or not") << "" << " 12/12/19999 " << 0 << "" << "12/12/1999 ";
    QTest::newRow("blanks only") << "" << "   " << 0 << "" << "";
    QTest::newRow("a direction mark first") << "" << QString::fromUtf8("\u200F12/12/1999") << 0 << "" << "12/12/1999";
    QTest::newRow("a direction mark inside") << "" << QString::fromUtf8("12\u200E/12/1999") << 0 << "" << "12/12/1999";
    // clang-format on
}

// Types the text key by key, as each key must be judged by what the box holds at that moment, then
// optionally moves left and types more.
void TestForms::typedBlanksAroundTheValue()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(int, left);
    QFETCH(QString, then);
    QFETCH(QString, after);
    Harness h;
    Probe *p = h.showActive<Probe>();
    p->box->setMaxLength(10);
    // The box reports the limit it was given, even though its text may grow longer than that by
    // blanks at the end.
    QCOMPARE(p->box->maxLength(), 10);
    p->box->setText(before);
    p->box->setFocus();
    SelectAllText(p->box);
    for (QChar c : typed) { // each key as a keyboard types it, beyond Latin-1 too
        // The char form of keyClick() is meant for ASCII; no-break spaces and direction marks are
        // sent as key events that carry the text directly.
        if (c.unicode() < 0x80)
            QTest::keyClick(p->box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, p->box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    for (int i = 0; i < left; ++i)
        QTest::keyClick(p->box, Qt::Key_Left);
    QTest::keyClicks(p->box, then);
    QCOMPARE(p->box->text(), after);
    // The limit holds for the value and not for the raw text: "12/12/1999 " has eleven characters,
    // but its value has ten.
    QVERIFY(TextBox::valueOf(p->box->text()).size() <= 10);
}

// Escape goes once to the focused box and once straight to the window, and in neither case may it
// close the window or press a button.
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

void TestForms::tabEntersTheOptionsAtTheSelectedOne_data()
{
    QTest::addColumn<bool>("bSelected");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab, the first selected") << false << false;
    QTest::newRow("Tab, the second selected") << true << false;
    QTest::newRow("Shift+Tab, the first selected") << false << true;
    QTest::newRow("Shift+Tab, the second selected") << true << true;
}

// The two options act as one stop in the tab order: Tab in either direction enters at the selected
// option, and the next Tab leaves the pair without visiting the other one.
void TestForms::tabEntersTheOptionsAtTheSelectedOne()
{
    QFETCH(bool, bSelected);
    QFETCH(bool, backwards);
    Harness h;
    Probe *p = h.showActive<Probe>();
    (bSelected ? p->b : p->a)->setValue(true);
    // Already 1, because setting a clear option runs its Click; moving the focus must add nothing
    // to it.
    const int clicks = p->aClicks + p->bClicks;
    // The tab order is box, ok, other, a, b, check.
    QWidget *before = backwards ? static_cast<QWidget *>(p->check) : p->other;
    // Going backwards swaps the neighbours: the pair is entered from the check box and left toward
    // "other". The casts give both branches the common type QWidget.
    QWidget *after = backwards ? static_cast<QWidget *>(p->other) : p->check;
    const auto tab
        = [&](QWidget *from) { QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier); };
    // A second pass shows that the first one did not change the way into the group.
    for (int round = 0; round < 2; ++round) { // the second time round as well
        before->setFocus(Qt::OtherFocusReason);
        tab(before);
        QCOMPARE(QApplication::focusWidget(), bSelected ? p->b : p->a);
        tab(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget(), after);
    }
    QCOMPARE(p->aClicks + p->bClicks, clicks); // entering selects nothing anew
    QCOMPARE(p->b->Value(), bSelected);
}

// Checks where the focus starts, then steps forward and back with Tab and Shift+Tab.
void TestForms::focusStartsAtTheFirstControl()
{
    Harness h;
    Probe *p = h.showActive<Probe>();
    // Waits for the focus, since it comes with the activation of the window and may take a turn of
    // the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), p->box);
    // At least one and not exactly one, as a window may be activated more than once while it is
    // being shown. The later check is exact because it starts from a count read just before.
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
    // Passing over the buttons adds nothing; arriving back at the box runs its handler once.
    QCOMPARE(p->gotFocus, before + 1);
}

// The border style decides the window's buttons and its type: FixedSingle gives an ordinary window
// that can be minimized, FixedDialog one that cannot. Neither can be maximized.
void TestForms::windowKinds()
{
    Harness h;
    Probe *p = h.runtime.show<Probe>();
    Second *s = h.runtime.show<Second>();
    // 4500 / 15 = 300 and 1500 / 15 = 100.
    QCOMPARE(p->size(), QSize(300, 100));
    QCOMPARE(p->minimumSize(), p->maximumSize()); // not resizable
    QVERIFY(p->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(p->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(p->windowType(), Qt::Window);
    QVERIFY(!(s->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(s->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(s->windowType(), Qt::Tool); // no taskbar entry
}

void TestForms::screenReaderActionsAreClicks_data()
{
    // clang-format off
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("role");
    QTest::newRow("the option selected") << "a" << "radio button";
    QTest::newRow("an option clear") << "b" << "radio button";
    QTest::newRow("a check box, greyed") << "check" << "check box";
    QTest::newRow("a command button") << "ok" << "button";
    // clang-format on
}

// First collects the actions a control offers, then tries each one in a fresh window, so the state
// one action leaves behind cannot help or hinder the next.
void TestForms::screenReaderActionsAreClicks()
{
    // Each action a screen reader is offered (the toolkit's Press or Toggle) does what a
    // click does: on the option already selected too, whose Click recomputes a result.
    QFETCH(QString, control);
    QFETCH(QString, role);
    using Actions = QAccessibleActionInterface;
    const std::map<QString, QAccessible::Role> roles { { "radio button", QAccessible::RadioButton },
        { "check box", QAccessible::CheckBox }, { "button", QAccessible::Button } };
    QStringList actions;
    {
        Harness h;
        Probe *p = h.showActive<Probe>();
        auto *button = p->findChild<QAbstractButton *>(control);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->role(), roles.at(role));
        QCOMPARE(iface->text(QAccessible::Name), button->text());
        actions = iface->actionInterface()->actionNames();
        // Setting the focus is offered too, but it is no click, so it is left out of the
        // comparison.
        actions.removeAll(Actions::setFocusAction());
        // Without this an empty list would skip the loop below and the test would pass without
        // checking anything.
        QVERIFY(!actions.isEmpty());
    }
    for (const QString &action : actions) {
        Harness h;
        Probe *p = h.showActive<Probe>();
        p->a->setValue(true);
        // Greyed, so that the check box starts from the state a click has to lead out of. The same
        // preparation runs for every control, and the counters are read after it.
        p->check->setValue(2);
        auto *button = p->findChild<QAbstractButton *>(control);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        const int a = p->aClicks, b = p->bClicks, ok = p->okClicks;
        iface->actionInterface()->doAction(action);
        if (control == QLatin1String("check")) {
            // The click of an action is animated and arrives later, hence the waiting form of the
            // comparison here and below.
            QTRY_COMPARE(p->check->Value(), short(1)); // a click never greys it, it ticks
            QVERIFY(iface->state().checked);
            iface->actionInterface()->doAction(action);
            QTRY_COMPARE(p->check->Value(), short(0));
        } else {
            // Waits for the sum to rise by exactly one; the three checks after it then show that
            // the click belongs to the control asked for and to no other.
            QTRY_COMPARE(p->aClicks + p->bClicks + p->okClicks, a + b + ok + 1);
            QCOMPARE(p->aClicks, a + (control == QLatin1String("a")));
            QCOMPARE(p->bClicks, b + (control == QLatin1String("b")));
            QCOMPARE(p->okClicks, ok + (control == QLatin1String("ok")));
        }
        // Pressing an option, whether it was clear or selected before, must leave it as the one
        // selected button of the group.
        if (control != QLatin1String("ok") && control != QLatin1String("check")) {
            QVERIFY(button->isChecked()); // the selected option stays selected, alone
            QCOMPARE(p->optionGroup()->checkedButton(), button);
            QVERIFY(iface->state().checked);
        }
    }
}

// The names are those given to place() in Units; all four controls are hidden in its constructor.
void TestForms::controlsOutOfSightAreNotOffered_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("an option") << "hiddenOption";
    QTest::newRow("a command button") << "hiddenButton";
    QTest::newRow("a check box") << "hiddenCheck";
    QTest::newRow("a label a click acts on") << "hiddenLabel";
}

void TestForms::controlsOutOfSightAreNotOffered()
{
    // A control no sighted user can see or reach is not in the window's accessible tree.
    // A tool may still hold its interface (events of it reach every listener: the load
    // sets the hidden option); whatever it does with it does nothing, so a unit the user
    // can see stays picked and OK answers by it.
    QFETCH(QString, control);
    using Actions = QAccessibleActionInterface;
    Harness h;
    Units *u = h.showActive<Units>();
    auto *w = u->findChild<QWidget *>(control);
    QVERIFY(w && !w->isVisible());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(u);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    // A hidden control still yields an interface when asked for directly; it is the window's tree
    // that must not lead to it.
    QVERIFY(window && iface);
    // Looks at the widgets behind the children, as the window could list the control through
    // another interface object; the index lookup below covers the opposite direction.
    for (int i = 0; i < window->childCount(); ++i)
        QVERIFY2(window->child(i)->object() != w, qPrintable(QStringLiteral("child %1").arg(i)));
    QCOMPARE(window->indexOfChild(iface), -1);
    QVERIFY(iface->state().invisible);
    QVERIFY(iface->actionInterface());
    // An action interface must exist and yet offer nothing, the focus action included.
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList());
    // The actions are tried by name although none is offered, as a tool that kept an older list
    // could do.
    for (const QString &action : { Actions::pressAction(), Actions::toggleAction(), Actions::setFocusAction() })
        iface->actionInterface()->doAction(action);
    QTest::qWait(250); // an action's click is animated, and lands after 100 ms
    QVERIFY(u->days->Value());
    // Had the hidden option been selected, the group would have cleared "days", since it allows
    // one selected button.
    QCOMPARE(u->optionGroup()->checkedButton(), u->days);
    QVERIFY(!u->hiddenOption->Value());
    QCOMPARE(u->hiddenCheck->Value(), short(0));
    QCOMPARE(u->hiddenClicks, 0);
    QVERIFY(!w->hasFocus());
    // The last check goes through the visible OK button: its handler reads the options, so the
    // answer shows whether the user's pick survived.
    u->ok->click();
    QCOMPARE(u->answer, QStringLiteral("days"));
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
