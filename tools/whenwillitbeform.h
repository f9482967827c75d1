// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The When Will It Be window: the date a number of days, weeks, months or years after a
// given date.
//
// Picking a unit computes at once; OK (or Enter in either box) computes again for the
// unit picked. A negative count goes back in time. The result is written in the stored
// date style, which the window keeps from its load for as long as it stays open.

#include "platform/calendar.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "settings/datestyle.h"

#include <array>

class SettingsStore;

class WhenWillItBeForm : public Form
{
    Q_OBJECT
public:
    WhenWillItBeForm(Runtime &runtime, const SettingsStore &store);

    void Form_Load() override;

    OptionButton *OptionY;
    OptionButton *OptionM;
    OptionButton *OptionW;
    OptionButton *OptionD;
    CommandButton *CloseButton;
    CommandButton *OKButton;
    std::array<TextBox *, 2> Text1; // 0 the count, 1 the date
    OptionButton *Option0;
    Label *Sol;
    Label *InfoLabel;

    const DateStyle &dateStyle() const { return dateStyle_; }

private:
    void OptionD_Click();
    void OptionW_Click();
    void OptionM_Click();
    void OptionY_Click();
    void OKButton_Click();
    void Text1_GotFocus(short index);
    void CloseButton_Click();

    void ShowMovedDate(Interval unit);

    const SettingsStore &store_;
    DateStyle dateStyle_;
};
