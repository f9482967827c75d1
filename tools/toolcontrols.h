// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// What the three calculators have in common: the grey boxes dates and counts are typed
// into, the red label that shows the result, the hidden option that holds the value the
// stored date style is compared with, and the first steps of their loads.

#include "captions.h"
#include "platform/calendar.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "settings/datestyle.h"

class SettingsStore;

// A borderless box of 1665 x 270 twips for at most 10 characters, in Verdana 12 pt bold,
// black on light grey. accessibleName says what it holds ("Date", "Count").
TextBox *addEntryBox(Form *form, const char *name, int left, int top, const QString &accessibleName);

// "Sol": the result, red on grey in bold Verdana, 255 twips high.
Label *addResultLabel(Form *form, int left, int top, int width, qreal pointSize);

// An option of the window's group that is never shown and never takes the focus.
OptionButton *addHiddenOption(Form *form, const char *name, const QString &caption, int top, int width, bool selected);

// The first steps of a calculator's load: the stored date style, compared with
// comparand's value (set to true first), named in infoLabel; then today's date written
// in that style into dateBox (left empty when there is no today), whose tooltip names
// what it holds as box does.
DateStyle loadDateStyle(
    Form &form, const SettingsStore &store, OptionButton *comparand, Label *infoLabel, TextBox *dateBox, DateBox box);
