// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "commandbutton.h"

#include "placement.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString &caption, QWidget *parent) : QPushButton(parent), caption_(caption)
{
    setText(caption);
    setAutoDefault(true); // Enter on the focused button presses it
    setAccessibleName(caption);
}

void CommandButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        wrap();
}

void CommandButton::paintEvent(QPaintEvent *)
{
    // As QPushButton paints itself, with the caption in its own direction (placement.h).
    QStylePainter painter(this);
    painter.setLayoutDirection(textDirection(caption_));
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void CommandButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    wrap();
}

void CommandButton::wrap()
{
    const QFontMetrics metrics(font());
    const int room = width() - 8; // the frame and a little air on each side
    if (metrics.horizontalAdvance(caption_) <= room) {
        setText(caption_);
        return;
    }
    QStringList lines;
    QString line;
    for (const QString &word : caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    setText(lines.join(QLatin1Char('\n')));
}
