// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "aboutform.h"

#include "platform/colours.h"
#include "platform/placement.h"

// Builds a fixed-size window wholly in the constructor: a wrapped note, a locked box showing
// Addresses, and one button. The button's click hands the form to ReturnToMain, the one way out
// wired up here. No settings are read or saved, so the window keeps no state beyond its controls.
const QString AboutForm::Addresses = QStringLiteral("https://example.org/kalvori\r\nkalvori@example.org\r\n");

AboutForm::AboutForm(Runtime &runtime) : Form(runtime, tr("About Kalvori 2.0"), 5040, 1320, Border::FixedDialog)
{
    setBackColor(this, QColor(0xE0, 0xE0, 0xE0));

    Label1
        = place(new Label(tr("Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and "
                             "the date after a span. Comments and ideas are welcome."),
                    this),
            "Label1", 120, 120, 4815, 615);
    Label1->setFont(verdana(6.75));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setOpaque(Label1); // its own background, the desktop's rather than the window's grey

    Text1 = place(new LockedTextBox(this), "Text1", 120, 840, 3015, 425);
    Text1->setFont(verdana(8.25, true));
    setBackColor(Text1, QColor(0xFF, 0xFF, 0x80));
    setForeColor(Text1, QColor(0xFF, 0x00, 0x00));
    Text1->setPlainText(Addresses);
    Text1->setAccessibleName(tr("Addresses"));

    // The button's right edge meets that of Label1: 3240 + 1695 and 120 + 4815 both give 4935.
    // Change one width and the other needs the same change.
    CloseButton
        = place(new CommandButton(tr("Back, I'll send you some mail. :-)"), this), "CloseButton", 3240, 840, 1695, 425);
    CloseButton->setFont(verdana(6.75));

    // Text1 comes ahead of Label1 here, although it is created after it.
    setTabOrder({ Text1, Label1, CloseButton });
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void AboutForm::CloseButton_Click()
{
    ReturnToMain(*this);
}
