#pragma once
// The controls the three calculators have in common: the grey boxes dates and counts are
// typed into, the red label that shows the result, and the hidden option that holds the
// value the stored date style is compared with.

#include "platform/forms.h"

// A borderless box of 1665 x 270 twips for at most 10 characters, in Verdana 12 pt bold,
// black on light grey. accessibleName says what it holds ("Date", "Count").
TextBox *addEntryBox(Form *form, const char *name, int left, int top, const QString &accessibleName);

// "Sol": the result, red on grey in bold Verdana, 255 twips high.
Label *addResultLabel(Form *form, int left, int top, int width, qreal pointSize);

// An option of the window's group that is never shown and never takes the focus.
OptionButton *addHiddenOption(Form *form, const char *name, const QString &caption, int top, int width, bool selected);
