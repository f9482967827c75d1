// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "optionbutton.h"

#include "placement.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(parent)
{
    setText(caption);
    // The window's group decides which option is selected, once the window has gathered
    // it; auto-exclusive stays on all the same, as the toolkit calls a checkable button a
    // radio button only then (a check box otherwise).
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
    // A click on the option already selected selects nothing new, so toggled stays
    // silent; it still asks for the option's result.
    connect(this, &QAbstractButton::pressed, this, [this] { selectedWhenPressed_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (selectedWhenPressed_)
            emit Click();
        selectedWhenPressed_ = false;
    });
}

void OptionButton::setValue(bool value)
{
    setChecked(value);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    // As QRadioButton paints itself, with the caption in its own direction (placement.h).
    QStylePainter painter(this);
    painter.setLayoutDirection(textDirection(text()));
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && !isChecked() && group()) {
        QAbstractButton *selected = group()->checkedButton();
        // A selected option that is not shown (a window may hold one) is passed over.
        if (selected && selected != this && selected->isVisible() && selected->isEnabled()) {
            selected->setFocus(event->reason());
            return;
        }
    }
    QRadioButton::focusInEvent(event);
}
