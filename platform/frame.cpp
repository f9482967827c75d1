// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "frame.h"

#include "placement.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

// Draws a captioned group box and keeps a list of the buttons lying over it, which stay its
// siblings, not its children; frameHolding() searches those lists to get from a button back to its
// frame.
Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(parent)
{
    setTitle(caption);
}

void Frame::holds(std::initializer_list<QAbstractButton *> buttons)
{
    // Replaces the earlier list, so one call must name them all.
    held_.assign(buttons.begin(), buttons.end());
}

void Frame::paintEvent(QPaintEvent *)
{
    // As QGroupBox paints itself, with the caption in its own direction (placement.h).
    QStylePainter painter(this);
    painter.setLayoutDirection(textDirection(title()));
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

Frame *frameHolding(const QObject *w)
{
    const QObject *parent = w ? w->parent() : nullptr;
    if (!parent)
        return nullptr;
    // Only frames under the same parent as w are searched; if two list it, the first in child
    // order wins.
    for (QObject *sibling : parent->children()) {
        auto *frame = qobject_cast<Frame *>(sibling);
        if (frame
            && std::any_of(frame->heldButtons().begin(), frame->heldButtons().end(),
                [w](const QPointer<QAbstractButton> &b) { return b.data() == w; }))
            return frame;
    }
    return nullptr;
}
