// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The How Much Left window: the span from a first date to a second, in days; weeks and
// days; months, weeks and days; or years, months, weeks and days.
//
// The breakdown is picked with four options; each pick, a click on the picked option
// again, and OK (or Enter) compute it afresh from what the two boxes hold.

#include "captions.h"
#include "platform/calendar.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "settings/datestyle.h"

#include <array>

class SettingsStore;

class HowMuch : public Form
{
    Q_OBJECT
public:
    HowMuch(Runtime &runtime, const SettingsStore &store);

    void Form_Load() override;

    std::array<TextBox *, 2> Text1; // 0 the first date, 1 the second
    CommandButton *OKButton;
    OptionButton *OptionD;
    OptionButton *OptionW;
    OptionButton *OptionM;
    OptionButton *OptionY;
    CommandButton *CloseButton;
    Label *Sol;
    Label *InfoLabel;
    OptionButton *Option0;

private:
    void OptionD_Click();
    void OptionW_Click();
    void OptionM_Click();
    void OptionY_Click();
    void OKButton_Click();
    void Text1_GotFocus(short index);
    void CloseButton_Click();

    void showBreakdown(Breakdown breakdown);

    const SettingsStore &store_;
    // Resolved at load; the boxes are read in its order of day and month.
    DateStyle dateStyle_;
};
