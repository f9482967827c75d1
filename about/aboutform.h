// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The About window: a short note on the program, and where to find and write to us.
// The addresses can be selected and copied, not changed.

#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/lockedtextbox.h"

class AboutForm : public Form
{
    Q_OBJECT
public:
    explicit AboutForm(Runtime &runtime);

    // The addresses as the box holds them, each line ended by CR LF.
    static const QString Addresses;

    Label *Label1;
    LockedTextBox *Text1;
    CommandButton *CloseButton;

private:
    void CloseButton_Click();
};
