// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "whenwillitbeform.h"

#include "captions.h"
#include "platform/placement.h"
#include "toolcontrols.h"

// Moves a typed date by a typed count of days, weeks, months or years and shows the result in a
// red label. The constructor places the controls and connects their handlers; Form_Load then
// fetches the date style, fills the boxes and makes the first calculation. Option clicks and OK
// all end in ShowMovedDate, which works from the current text of both boxes and the style kept in
// dateStyle_.
WhenWillItBeForm::WhenWillItBeForm(Runtime &runtime, const SettingsStore &store)
    : Form(runtime, tr("When Will It Be"), 4695, 1725, Border::FixedSingle), store_(store)
{
    setFont(verdana(8.25));

    OptionY = place(new OptionButton(tr("years"), this), "OptionY", 2760, 480, 735, 375);
    OptionM = place(new OptionButton(tr("months"), this), "OptionM", 1800, 480, 855, 375);
    OptionW = place(new OptionButton(tr("weeks"), this), "OptionW", 960, 480, 855, 375);
    OptionD = place(new OptionButton(tr("days"), this), "OptionD", 120, 480, 735, 375);
    for (OptionButton *o : { OptionY, OptionM, OptionW, OptionD })
        o->setFont(verdana(6.75));

    CloseButton = place(new CommandButton(tr("Close"), this), "CloseButton", 3720, 600, 855, 375);
    OKButton = place(new CommandButton(tr("OK"), this), "OKButton", 3720, 120, 855, 375);
    setDefaultButton(OKButton);

    Text1[0] = addEntryBox(this, "Text1_0", 1920, 120, tr("Count"));
    Text1[1] = addEntryBox(this, "Text1_1", 120, 120, tr("Date"));
    Text1[0]->setText(QStringLiteral("100"));
    Text1[0]->setToolTip(countBoxTip());

    // Below the client area, out of sight and out of the keyboard's reach: it holds the
    // group's selection while the window loads and the value the style is compared with.
    Option0 = addHiddenOption(this, "Option0", QStringLiteral("Option2"), 2040, 4335, false);

    Sol = addResultLabel(this, 120, 1080, 4455, 9.75);

    InfoLabel = place(new Label(QString(), this), "InfoLabel", 120, 1440, 4455, 255);
    InfoLabel->setFont(verdana(6.75));

    // Option0 heads the list but never takes the focus, so the date box comes before the count
    // box, although their indexes run the other way.
    setTabOrder(
        { Option0, Text1[1], Text1[0], InfoLabel, OKButton, CloseButton, OptionD, OptionW, OptionM, OptionY, Sol });

    on(OptionD, &OptionButton::Click, [this] { OptionD_Click(); });
    on(OptionW, &OptionButton::Click, [this] { OptionW_Click(); });
    on(OptionM, &OptionButton::Click, [this] { OptionM_Click(); });
    on(OptionY, &OptionButton::Click, [this] { OptionY_Click(); });
    on(OKButton, &QPushButton::clicked, [this] { OKButton_Click(); });
    // The index is captured by value because the handlers run after the loop has ended.
    for (short i = 0; i < 2; ++i)
        on(Text1[std::size_t(i)], &TextBox::GotFocus, [this, i] { Text1_GotFocus(i); });
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void WhenWillItBeForm::Form_Load()
{
    // This comes first because selecting OptionD below starts a calculation that needs both
    // dateStyle_ and the date box filled here.
    dateStyle_ = loadDateStyle(*this, store_, Option0, InfoLabel, Text1[1], DateBox::Date);
    Text1[0]->setText(QStringLiteral("100"));
    OptionD->setValue(true); // runs OptionD_Click
    ShowMovedDate(Interval::Day);
    // With no today the date box was left empty. This check stays last because each ShowMovedDate
    // overwrites Sol.
    if (!today(runtime().clock()))
        Sol->setCaption(outOfRangeCaption());
}

// Both boxes are read afresh on each call, so picking a unit also takes in edits made since the
// last result. With a count of 100 and the date 1 January 2023, Day gives 11 April 2023.
void WhenWillItBeForm::ShowMovedDate(Interval unit)
{
    Sol->setCaption(movedDateCaption(unit, Text1[0]->text(), Text1[1]->text(), dateStyle_, runtime().locale()));
}

void WhenWillItBeForm::OptionD_Click()
{
    ShowMovedDate(Interval::Day);
}

void WhenWillItBeForm::OptionW_Click()
{
    ShowMovedDate(Interval::Week);
}

void WhenWillItBeForm::OptionM_Click()
{
    ShowMovedDate(Interval::Month);
}

void WhenWillItBeForm::OptionY_Click()
{
    ShowMovedDate(Interval::Year);
}

void WhenWillItBeForm::OKButton_Click()
{
    // At most one of the group is selected; with none, the caption stays.
    if (OptionW->Value())
        ShowMovedDate(Interval::Week);
    if (OptionM->Value())
        ShowMovedDate(Interval::Month);
    if (OptionY->Value())
        ShowMovedDate(Interval::Year);
    if (OptionD->Value())
        ShowMovedDate(Interval::Day);
}

void WhenWillItBeForm::Text1_GotFocus(short index)
{
    SelectAllText(Text1[std::size_t(index)]);
}

void WhenWillItBeForm::CloseButton_Click()
{
    ReturnToMain(*this);
}
