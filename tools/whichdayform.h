// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The Which Day window: the day of the week of a typed date.
//
// It opens with today's date written in the stored date style and its day in red; each
// OK (or Enter) names the day of whatever the box then holds, and selects the whole text
// so the next date can be typed straight over it.

#include "platform/calendar.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "settings/datestyle.h"

class SettingsStore;

class WhichDayForm : public Form
{
    Q_OBJECT
public:
    WhichDayForm(Runtime &runtime, const SettingsStore &store);

    void Form_Load() override;

    Label *Label1;
    TextBox *Text1;
    Label *Sol;
    CommandButton *OKButton;
    CommandButton *CloseButton;
    Label *InfoLabel;
    OptionButton *Option1;

private:
    void OKButton_Click();
    void Text1_GotFocus();
    void CloseButton_Click();

    const SettingsStore &store_;
    // Resolved at load. It fixes how the date at opening is written, and so the order in
    // which every date in the box is read.
    DateStyle dateStyle_;
};
