// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The main window: the countdown to the year 2000, the two settings, and the buttons
// that open the other windows. The program starts by showing it (Runtime::start), which
// also makes it the window every other window's Close returns to.
//
// Every button action writes config.ini first, and each load reads it back, so the
// settings reach the other windows only through the file. The check box and the option
// pair have no handlers of their own: a change takes effect at the next button action,
// and is lost if the window is closed with its title-bar box.

#include "countdown.h"
#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/optionbutton.h"

class SettingsStore;

class Form1 : public Form
{
    Q_OBJECT
public:
    // store: the settings file it reads at each load and writes before each button action.
    Form1(Runtime &runtime, SettingsStore &store);

    // The settings as read at the last load, as text.
    QString CheckShut;
    QString CheckRadio;

    void Form_Load() override;

    Label *Label1;
    CommandButton *AboutButton;
    Frame *Frame1;
    CommandButton *HowMuchLeftButton;
    CommandButton *WhenWillItBeButton;
    CommandButton *WhichDayButton;
    CheckBox *Check1;
    CommandButton *ExitButton;
    CommandButton *CloseButton;
    OptionButton *Option1;
    OptionButton *Option2;
    Frame *Frame2;
    Label *Milabel;

    const Countdown &countdown() const { return countdown_; }

private:
    void AboutButton_Click();
    void CloseButton_Click();
    void ExitButton_Click();
    void UpdateClock();
    void HowMuchLeftButton_Click();
    void Milabel_Click();
    void WhenWillItBeButton_Click();
    void WhichDayButton_Click();

    template<class T, class... With>
    void OpenToolWindow(With &...with);
    // ending: the save is the program's last, before it ends.
    void saveSettings(bool ending = false);

    SettingsStore &store_;
    Countdown countdown_; // TotalHours ... SecondsLeft
};
