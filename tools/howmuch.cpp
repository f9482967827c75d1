// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "howmuch.h"

#include "platform/placement.h"
#include "toolcontrols.h"

// Builds the window's controls and ties their events to the private handlers, which pass a
// breakdown to showBreakdown; that reads both boxes and writes Sol. Form_Load must run before a
// result is asked for, since it resolves dateStyle_, whose order both boxes are read in. The
// option buttons themselves hold the picked breakdown, and OK looks it up from them. The store is
// kept by reference, so it must still exist when Form_Load reads it.
HowMuch::HowMuch(Runtime &runtime, const SettingsStore &store)
    : Form(runtime, tr("How Much Left"), 4680, 1800, Border::FixedSingle), store_(store)
{
    setFont(verdana(6.75));

    Text1[0] = addEntryBox(this, "Text1_0", 120, 120, tr("First date"));
    Text1[1] = addEntryBox(this, "Text1_1", 1920, 120, tr("Second date"));

    OKButton = place(new CommandButton(tr("OK"), this), "OKButton", 3720, 120, 855, 375);
    OKButton->setFont(verdana(8.25));
    setDefaultButton(OKButton);

    OptionD = place(new OptionButton(tr("days"), this), "OptionD", 120, 480, 735, 375);
    OptionW = place(new OptionButton(tr("weeks"), this), "OptionW", 960, 480, 855, 375);
    OptionM = place(new OptionButton(tr("months"), this), "OptionM", 1800, 480, 855, 375);
    OptionY = place(new OptionButton(tr("years"), this), "OptionY", 2760, 480, 735, 375);

    CloseButton = place(new CommandButton(tr("Close"), this), "CloseButton", 3720, 600, 855, 375);
    CloseButton->setFont(verdana(8.25));

    Sol = addResultLabel(this, 120, 1080, 4455, 9.75);

    InfoLabel = place(new Label(QString(), this), "InfoLabel", 120, 1440, 4455, 255);

    // It holds the group's selection until the load picks days, and the value the
    // stored style is compared with.
    Option0 = addHiddenOption(this, "Option0", QString(), 2040, 4335, true);

    // Stands after the last control is made, since the list reads the member pointers, which hold
    // nothing usable before that.
    setTabOrder(
        { Text1[0], Text1[1], OKButton, CloseButton, Sol, InfoLabel, Option0, OptionD, OptionW, OptionM, OptionY });

    on(OptionD, &OptionButton::Click, [this] { OptionD_Click(); });
    on(OptionW, &OptionButton::Click, [this] { OptionW_Click(); });
    on(OptionM, &OptionButton::Click, [this] { OptionM_Click(); });
    on(OptionY, &OptionButton::Click, [this] { OptionY_Click(); });
    on(OKButton, &QPushButton::clicked, [this] { OKButton_Click(); });
    // The lambda copies i, so each box keeps its own index after the loop has ended.
    for (short i = 0; i < 2; ++i)
        on(Text1[std::size_t(i)], &TextBox::GotFocus, [this, i] { Text1_GotFocus(i); });
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void HowMuch::Form_Load()
{
    dateStyle_ = loadDateStyle(*this, store_, Option0, InfoLabel, Text1[0], DateBox::FirstDate);
    Text1[1]->setToolTip(dateBoxTip(DateBox::SecondDate, dateStyle_, runtime().locale()));
    // Day and month are both 1, so this is the same date whichever of the two the style puts
    // first.
    Text1[1]->setText(QStringLiteral("01/01/2000"));
    // Both boxes must be filled by now, because the click computes from them at once.
    OptionD->setValue(true); // runs OptionD_Click
    // What OptionD_Click wrote is replaced: after loading the caption ends in " days",
    // without " left".
    showBreakdown(Breakdown::DayCount);
    // Comes last, as showBreakdown would overwrite this caption.
    if (!today(runtime().clock()))
        Sol->setCaption(outOfRangeCaption());
}

// With 11 January 2000 first and 1 January 2000 second the span is -10 days, so Weeks gives -10 /
// 7 = -1 and -10 % 7 = -3: "-1 weeks and -3 days left".
void HowMuch::showBreakdown(Breakdown breakdown)
{
    Sol->setCaption(
        howMuchCaption(breakdown, Text1[0]->text(), Text1[1]->text(), dateStyle_.order(), runtime().locale()));
}

void HowMuch::OptionD_Click()
{
    showBreakdown(Breakdown::Days);
}

void HowMuch::OptionW_Click()
{
    showBreakdown(Breakdown::Weeks);
}

void HowMuch::OptionM_Click()
{
    showBreakdown(Breakdown::Months);
}

void HowMuch::OptionY_Click()
{
    showBreakdown(Breakdown::Years);
}

// Straight after loading, days is picked, so OK turns a caption of "20 days" into "20 days left".
void HowMuch::OKButton_Click()
{
    // Recomputes the picked breakdown; with none picked there is nothing to show.
    if (OptionD->Value())
        OptionD_Click();
    else if (OptionW->Value())
        OptionW_Click();
    else if (OptionM->Value())
        OptionM_Click();
    else if (OptionY->Value())
        OptionY_Click();
}

void HowMuch::Text1_GotFocus(short index)
{
    SelectAllText(Text1[std::size_t(index)]);
}

void HowMuch::CloseButton_Click()
{
    ReturnToMain(*this);
}
