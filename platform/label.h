// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// A label, and a window's result label among them: a caption that shrinks rather than
// clips, is selected with the mouse and copied, and is spoken when it changes; or a label
// that a click acts on. With the label go the copying of a window's result, by its
// selected part (Ctrl+C) or whole (Ctrl+Shift+C), which the window's keys and the text
// boxes call.

#include <QKeySequence>
#include <QLabel>

class QMenu;

// The key that copies a window's result whole: Ctrl+Shift+C.
QKeySequence copyResultKey();

class Label : public QLabel
{
    Q_OBJECT
public:
    Label(const QString &caption, QWidget *parent);
    // A label that a click acts on: a screen reader offers the click as the label's Press
    // action, described by pressDescription ("Refreshes the countdown"). The label still
    // never takes the focus.
    Label(const QString &caption, QWidget *parent, const QString &pressDescription);

    void setCaption(const QString &caption);

    // Makes this a result label: a caption too wide for it is shown in a smaller size of
    // its font rather than cut off, its text can be selected with the mouse and copied
    // (the label still never takes the focus), and its captions are announced.
    void showsResults();

    // A right click offers Copy: of the selected part of the caption (as Ctrl+C does), or
    // of all of it (as Ctrl+Shift+C does). The window's Ctrl+Shift+C copies it whole.
    void offersCopy();
    bool isCopied() const { return offersCopy_; }
    // The menu a right click opens, or null when the label offers none.
    QMenu *createContextMenu();

    // Each caption written while the window is shown is spoken by a screen reader, even
    // when it is the caption already shown, without the focus leaving where it is.
    void announcesCaptions();

    QString pressDescription() const { return pressDescription_; }
    // The key that does what the Press action does, for a screen reader to name.
    void setPressKey(const QKeySequence &key) { pressKey_ = key; }
    QKeySequence pressKey() const { return pressKey_; }

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void fit();

    QFont designFont_;
    QString pressDescription_;
    QKeySequence pressKey_;
    bool shrinkToFit_ = false;
    bool offersCopy_ = false;
    bool announces_ = false;
};

// A result label's selection is the window's most recent one while it lasts: selecting
// text in a box clears it.

// Copies the selected part of a result label in window to the clipboard; false when no
// result there has a selection.
bool copySelectedResult(QWidget *window);
// Copies the whole caption of window's result label to the clipboard; false, and the
// clipboard left alone, when there is no result yet.
bool copyResult(QWidget *window);
// Clears the selection of window's result labels, as a newer selection elsewhere does.
void clearSelectedResult(QWidget *window);
