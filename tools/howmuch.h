// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The How Much Left window: the span from a first date to a second, in days; weeks and
// days; months, weeks and days; or years, months, weeks and days.
//
// The breakdown is picked with four options; each pick, a click on the picked option
// again, and OK (or Enter) compute it afresh from what the two boxes hold.

#include "platform/calendar.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "settings/settings.h"

#include <array>

enum class Breakdown {
    DayCount, // "20 days": the plain count the window shows once loaded
    Days, // "20 days left"
    Weeks, // "2 weeks and 6 days left"
    Months, // "0 months 2 weeks and 6 days left"
    Years, // "0 years 0 months 2 weeks and 6 days left"
};

// The caption for two typed dates: "2 weeks and 6 days left", or which box is not a date.
QString howMuchCaption(
    Breakdown breakdown, const QString &first, const QString &second, DateOrder order, const DateLocale &locale);

class HowMuch : public Form
{
    Q_OBJECT
public:
    explicit HowMuch(Runtime &runtime);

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

    // Resolved at load; the boxes are read in its order of day and month.
    DateStyle dateStyle_;
};
