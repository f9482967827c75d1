// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "form1.h"

#include "about/aboutform.h"
#include "platform/calendar.h"
#include "platform/colours.h"
#include "platform/placement.h"
#include "settings/datestyle.h"
#include "settings/store.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"

#include <QShortcut>

#include <utility>

namespace {
// Shows the settings and the countdown, and opens the other windows. The constructor builds and
// connects the controls, then Form_Load fills them from the store and starts the countdown's first
// reading. From then on the controls hold the current choice: saveSettings reads them, not the
// texts kept at load. The buttons save first and then open a window, unload this one or end the
// program, while a click on the countdown only works it out again.
const QColor Grey(0xE0, 0xE0, 0xE0);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Red(0xFF, 0x00, 0x00);
} // namespace

// The controls get no settings here. Until Form_Load has run, Milabel still shows its initial
// "Label2" and neither option has been set.
Form1::Form1(Runtime &runtime, SettingsStore &store)
    : Form(runtime, QStringLiteral("Kalvori 2.0"), 5280, 3210, Border::FixedSingle), store_(store)
{
    setBackColor(this, Grey);
    setFont(verdana(8.25));

    Label1 = place(new Label(QStringLiteral("Kalvori 2.0"), this), "Label1", 240, 0, 2415, 585);
    Label1->setFont(titleFont(27.75));
    setForeColor(Label1, Navy);
    // Must follow setFont, as the space the caption takes depends on the font.
    Label1->adjustSize(); // sizes itself to its caption

    AboutButton = place(new CommandButton(tr("About"), this), "AboutButton", 4320, 120, 855, 375);
    AboutButton->setToolTip(tr("kalvori@example.org Please send me some mail !"));

    Frame1 = place(new Frame(tr("What do you want to do ?"), this), "Frame1", 120, 600, 5055, 855);
    setBackColor(Frame1, Grey);
    setForeColor(Frame1, Navy);

    // The three buttons lie over Frame1, in front of it.
    HowMuchLeftButton = place(new CommandButton(tr("HowMuchLeft"), this), "HowMuchLeftButton", 1851, 960, 1575, 375);
    HowMuchLeftButton->setToolTip(tr("Calculate the difference between to given dates"));
    WhenWillItBeButton
        = place(new CommandButton(tr("When Will It Be"), this), "WhenWillItBeButton", 3546, 960, 1575, 375);
    WhenWillItBeButton->setToolTip(tr("Calculate the date when given a difference and a date"));
    WhichDayButton = place(new CommandButton(tr("Which Day"), this), "WhichDayButton", 160, 960, 1575, 375);
    WhichDayButton->setToolTip(tr("Calculate the day of the week of a given date"));
    // The buttons are children of the window, not of Frame1, so their parent does not show that
    // they belong to its question. A button added to the row has to be listed here too.
    Frame1->holds({ HowMuchLeftButton, WhenWillItBeButton, WhichDayButton });

    Check1 = place(
        new CheckBox(tr("Shut up this screen when any button is pressed"), this), "Check1", 120, 1560, 5055, 255);
    Check1->setFont(verdana(6.75));
    setBackColor(Check1, Grey);
    Check1->setToolTip(tr("Check it if you want it to shut up"));

    ExitButton = place(new CommandButton(tr("Exit"), this), "ExitButton", 4313, 1920, 855, 375);
    ExitButton->setToolTip(tr("Close all windows"));
    setDefaultButton(ExitButton);
    CloseButton = place(new CommandButton(tr("Close"), this), "CloseButton", 3353, 1920, 855, 375);
    CloseButton->setToolTip(tr("Close current window"));

    // Option1 stands for month first, and its value alone is saved for the pair. Option2 is day
    // first, which the file records as Option1 not being selected.
    Option1 = place(new OptionButton(shownPattern(DateOrder::MonthFirst), this), "Option1", 120, 1920, 1455, 375);
    setBackColor(Option1, Grey);
    Option1->setToolTip(tr("ex : 01.13.1991"));
    Option2 = place(new OptionButton(shownPattern(DateOrder::DayFirst), this), "Option2", 1800, 1920, 1455, 375);
    setBackColor(Option2, Grey);
    Option2->setToolTip(tr("ex : 13.01.1991"));

    Frame2 = place(new Frame(tr("Millenium Clock"), this), "Frame2", 120, 2520, 5055, 615);
    setBackColor(Frame2, Grey);
    setForeColor(Frame2, Navy);
    // Milabel is a child of Frame2, unlike the buttons over Frame1, so its position counts from
    // the frame's corner: 240 + 255 = 495 fits in the frame's height of 615.
    Milabel = place(
        new Label(QStringLiteral("Label2"), Frame2, tr("Refreshes the countdown")), "Milabel", 120, 240, 4815, 255);
    Milabel->announcesCaptions();
    setBackColor(Milabel, Grey);
    setForeColor(Milabel, Red);
    Milabel->setAlignment(Qt::AlignCenter);
    Milabel->setToolTip(tr("Click here to update the clock"));
    // The countdown never takes the focus; F5, the desktop's key for bringing a view up
    // to date, does what its click does, wherever the focus is in the window.
    const QKeySequence refresh(Qt::Key_F5);
    Milabel->setPressKey(refresh);
    // The text names F5 in words, so it has to be changed by hand, with its translations, if
    // refresh is given another key.
    Milabel->setAccessibleDescription(tr("Click here or press F5 to update the clock"));
    // A click refreshes it, so it is not selected with the mouse; it is copied whole.
    Milabel->offersCopy();

    setTabOrder({ Label1, AboutButton, Frame1, HowMuchLeftButton, WhenWillItBeButton, WhichDayButton, Check1,
        ExitButton, CloseButton, Option1, Option2, Frame2, Milabel });

    on(AboutButton, &QPushButton::clicked, [this] { AboutButton_Click(); });
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
    on(ExitButton, &QPushButton::clicked, [this] { ExitButton_Click(); });
    on(HowMuchLeftButton, &QPushButton::clicked, [this] { HowMuchLeftButton_Click(); });
    on(Milabel, &Label::Click, [this] { Milabel_Click(); });
    on(new QShortcut(refresh, this), &QShortcut::activated, [this] { Milabel_Click(); });
    on(WhenWillItBeButton, &QPushButton::clicked, [this] { WhenWillItBeButton_Click(); });
    on(WhichDayButton, &QPushButton::clicked, [this] { WhichDayButton_Click(); });
}

void Form1::Form_Load()
{
    const Settings stored = store_.LoadSettings(runtime().locale());
    // The number goes through text and back: 1 becomes "1", and toShort makes it 1 again. Text
    // that does not fit a short would give 0.
    CheckShut = QString::number(stored.ShutState);
    CheckRadio = stored.MonthFirst ? QStringLiteral("True") : QStringLiteral("False");

    Check1->setValue(CheckShut.toShort());
    // Option2 first, so that one of the pair is always selected.
    Option2->setValue(true);
    // With "True" the selection moves from Option2 to Option1; with "False" Option2 stays
    // selected.
    Option1->setValue(CheckRadio == QLatin1String("True"));
    UpdateClock();
}

// Runs at load and on each refresh; no timer calls it, so the figures stand still in between. The
// caption is made from countdown_, so countdown() returns the figures on show.
void Form1::UpdateClock()
{
    // At the target itself every boundary count is 0 and every total -1, so the hours left are -1
    // + 24 = 23 and the caption reads "-1 days 23 hours 59 minutes 59 seconds left".
    countdown_ = countdownAt(rtcGetPresentDate(runtime().clock()));
    Milabel->setCaption(countdownCaption(countdown_));
}

// A failed save does not stop the caller: the user is warned, and the window still opens or closes
// as asked.
void Form1::saveSettings(bool ending)
{
    const SaveResult result = store_.SaveSettings({ Check1->Value(), Option1->Value() });
    if (!result.saved)
        runtime().warnOnce(
            QStringLiteral("settings"), this, QStringLiteral("Kalvori 2.0"), store_.unsavedWarning(result, ending));
}

template<class T, class... With>
void Form1::OpenToolWindow(With &...with)
{
    saveSettings();
    // Asks the control rather than CheckShut, which still holds the value from the last load.
    if (Check1->Value() == 1) {
        runtime().show<T>(with...); // shown before this window goes, so one window stays loaded
        runtime().unload(this);
    } else {
        runtime().show<T>(with...);
    }
}

void Form1::AboutButton_Click()
{
    OpenToolWindow<AboutForm>();
}

void Form1::CloseButton_Click()
{
    // Counted before the unload, while this window is still among those loaded: 1 means it is
    // alone, and 2 that another window stays.
    saveSettings(runtime().loadedCount() == 1); // with no other window, the program ends
    runtime().unload(this);
}

void Form1::ExitButton_Click()
{
    // Ends the program however many windows are open, so this save is always the last.
    saveSettings(true);
    runtime().end();
}

void Form1::HowMuchLeftButton_Click()
{
    // as_const makes With a const type, so the tool window gets the store by const reference and
    // can call only its const functions.
    OpenToolWindow<HowMuch>(std::as_const(store_));
}

void Form1::Milabel_Click()
{
    // The click and F5 both arrive here, so they do the same. Unlike the buttons, this saves
    // nothing.
    UpdateClock();
}

void Form1::WhenWillItBeButton_Click()
{
    OpenToolWindow<WhenWillItBeForm>(std::as_const(store_));
}

// A date order picked just before the click counts already, since OpenToolWindow saves it before
// the window is shown.
void Form1::WhichDayButton_Click()
{
    OpenToolWindow<WhichDayForm>(std::as_const(store_));
}
