// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "whichdayform.h"

#include "captions.h"
#include "platform/colours.h"
#include "platform/placement.h"
#include "toolcontrols.h"

// Names the day of the week of a typed date in a red label. Form_Load fetches the stored date
// style, puts today's date in the box and shows its day; OK repeats the lookup on the box's
// current text. Both read the text in the order given by dateStyle_, so the load has to come
// before the first OK.
WhichDayForm::WhichDayForm(Runtime &runtime, const SettingsStore &store)
    : Form(runtime, tr("WhichDay"), 3960, 1380, Border::FixedSingle), store_(store)
{
    setFont(verdana(8.25));

    Label1 = place(
        new Label(tr("Enter the date you want to know the day of the week :"), this), "Label1", 0, 0, 4215, 255);
    Label1->setFont(verdana(6.75));
    setForeColor(Label1, QColor(0x40, 0x40, 0x40));

    Text1 = addEntryBox(this, "Text1", 135, 240, tr("Date"));
    Sol = addResultLabel(this, 2040, 240, 1785, 12);

    OKButton = place(new CommandButton(tr("OK"), this), "OKButton", 342, 720, 1575, 375);
    setDefaultButton(OKButton);
    CloseButton = place(new CommandButton(tr("Close"), this), "CloseButton", 2044, 720, 1575, 375);

    InfoLabel = place(new Label(QString(), this), "InfoLabel", 120, 1200, 3855, 255);
    InfoLabel->setFont(verdana(6.75));

    // It only holds the value the stored style is compared with.
    Option1 = addHiddenOption(this, "Option1", QString(), 1560, 3615, true);

    setTabOrder({ Label1, Text1, Sol, OKButton, CloseButton, InfoLabel, Option1 });

    on(OKButton, &QPushButton::clicked, [this] { OKButton_Click(); });
    on(Text1, &TextBox::GotFocus, [this] { Text1_GotFocus(); });
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void WhichDayForm::Form_Load()
{
    // This call both sets dateStyle_ and fills Text1, and the caption below depends on the two
    // agreeing.
    dateStyle_ = loadDateStyle(*this, store_, Option1, InfoLabel, Text1, DateBox::Date);
    // The day shown comes from the text just written, read back like any typed text.
    Sol->setCaption(today(runtime().clock()) ? whichDayCaption(Text1->text(), dateStyle_.order(), runtime().locale())
                                             : outOfRangeCaption());
}

void WhichDayForm::OKButton_Click()
{
    // The order decides the answer for ambiguous text: 03/04/2024 is a Wednesday read day first (3
    // April) but a Monday read month first (4 March).
    Sol->setCaption(whichDayCaption(Text1->text(), dateStyle_.order(), runtime().locale()));
    // Pressing OK need not give the box the focus anew, so the selection is made here and not left
    // to Text1_GotFocus.
    SelectAllText(Text1);
}

void WhichDayForm::Text1_GotFocus()
{
    SelectAllText(Text1);
}

void WhichDayForm::CloseButton_Click()
{
    ReturnToMain(*this);
}
