// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// A check box of three states, as the settings keep it: clear, ticked, or greyed, which
// only the program sets; a user's click only ticks and clears.

#include <QCheckBox>

class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    CheckBox(const QString &caption, QWidget *parent);

    // 0 clear, 1 ticked, 2 greyed.
    short Value() const;
    void setValue(short value);

protected:
    // A user's click only ticks and clears; only the program greys the box.
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;
};
