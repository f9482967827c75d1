// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The box a date or a count is typed into, which keeps a stray blank or a pasted line
// break from ever spoiling the value, and SelectAllText, with which a window readies a
// box to be typed over.

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>

class QMenu;

// A text box. The click that gives it the focus selects its whole text, as Tab does; a
// click in a box that has the focus places the cursor. Whatever is pasted into it, by
// the keyboard, the context menu, the middle button or a drop, loses the blanks and line
// breaks around it, and every direction mark in it (text copied from right-to-left
// writing carries them); what is then still too long for MaxLength is not pasted at all,
// and the box keeps what it held. A direction mark typed is not taken either. Ctrl+C
// copies the window's selected result, when there is one, rather than the box's own
// selection.
//
// MaxLength counts the characters of the value, not the blanks before or after it (the
// blanks the calendar's readers pass over), so that a blank typed by mistake can never
// push the last digit of a date out: a blank typed before the value is not taken at all,
// and one typed after it is kept, as it may still come to stand inside the value, as in
// "1 000", where it then counts like any character.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);

    // The most characters the value may have; unlimited until set.
    void setMaxLength(int length);
    int maxLength() const { return maxLength_; }
    // The text without the blanks around it.
    static QString valueOf(const QString &text);
    // What a paste of text puts in a box: text without its direction marks and without the
    // blanks and line breaks around it.
    static QString pastable(const QString &text);

    // Pastes the clipboard's text (or the X11 primary selection's), stripped, at the
    // cursor and over the selection.
    void pasteFrom(QClipboard::Mode mode);
    // The menu a right click opens: the standard one, whose Paste strips.
    QMenu *createContextMenu();

signals:
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Whether text, put at position at over replaced characters of the box's text, keeps
    // the value within MaxLength.
    bool fits(const QString &text, int at, int replaced) const;

    int maxLength_;
    bool focusedByClick_ = false;
    QElapsedTimer regainedFocus_; // since the window's activation gave the box its focus
};

// Selects the whole text of box.
void SelectAllText(TextBox *box);
