// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// A box of several lines whose text can be selected and copied but never changed, as
// About's addresses are.

#include <QPlainTextEdit>

class LockedTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit LockedTextBox(QWidget *parent);
};
