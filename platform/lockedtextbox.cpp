// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "lockedtextbox.h"

// Sets up a frameless text box without scroll bars, whose text the user can select but not edit.
LockedTextBox::LockedTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Comes after setReadOnly, which sets these flags itself.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
}
