// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "checkbox.h"

#include "placement.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Keeps a three-state check box whose state is read and set as a number, overriding the toolkit's
// painting and its click cycle.
CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(parent)
{
    setText(caption);
}

short CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void CheckBox::setValue(short value)
{
    // Any value but 1 or 2 clears the box, so after setValue(3) Value() gives 0.
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    // As QCheckBox paints itself, with the caption in its own direction (placement.h).
    QStylePainter painter(this);
    painter.setLayoutDirection(textDirection(text()));
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

void CheckBox::nextCheckState()
{
    // A click on a greyed box ticks it. Setting the partial state makes a QCheckBox tristate, and
    // its own cycle would then let clicks reach grey.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
