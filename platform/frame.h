// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// A frame: a captioned group on a window, and frameHolding, which tells which frame holds
// a button that lies over one.

#include <QAbstractButton>
#include <QGroupBox>
#include <QPointer>

#include <initializer_list>
#include <vector>

// A frame. Buttons of its window that lie over it are not its children, so the window
// tells a screen reader which of them it holds: they are found inside it, and a listener
// whose focus enters one of them from outside hears the frame's caption.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    Frame(const QString &caption, QWidget *parent);

    void holds(std::initializer_list<QAbstractButton *> buttons);
    const std::vector<QPointer<QAbstractButton>> &heldButtons() const { return held_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QPointer<QAbstractButton>> held_;
};

// The frame of w's window that holds w, or null.
Frame *frameHolding(const QObject *w);
