// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// A command button: pressed by a click, Space, or Enter while it has the focus, and by
// Enter anywhere in its window when it is the window's default (forms.h). A caption too
// wide for it is broken onto more lines rather than cut off.

#include <QPushButton>

class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    CommandButton(const QString &caption, QWidget *parent);

    // The caption as given; a caption too wide for the button is shown on two or more
    // lines, broken between words.
    QString Caption() const { return caption_; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void wrap();

    QString caption_;
};
