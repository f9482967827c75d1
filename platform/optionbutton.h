// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// An option: one of a set of which at most one is picked. The options placed directly
// on a window are its option group, which the window gathers (forms.h); a pick runs the
// option's Click, and so does a click on the option already picked, so that its result
// can be asked for again.

#include <QRadioButton>

class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    OptionButton(const QString &caption, QWidget *parent);

    bool Value() const { return isChecked(); }
    // True on a clear option selects it, and its Click runs before this returns.
    void setValue(bool value);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Tab and Shift+Tab enter a set of options at the one selected, as on every desktop;
    // the arrow keys move on from there.
    void focusInEvent(QFocusEvent *event) override;

private:
    bool selectedWhenPressed_ = false;
};
