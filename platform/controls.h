// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The controls every window is made of: labels (result labels among them), command
// buttons, options, check boxes, text boxes, frames, and the copying of a window's
// result. Each keeps the behaviour the window rules (forms.h) promise of it, and
// installs what a screen reader finds in it (accessibility.h).

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

class QAbstractButton;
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
    void resizeEvent(QResizeEvent *event) override;

private:
    void wrap();

    QString caption_;
};

class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    // An option placed directly on form joins its option group.
    OptionButton(const QString &caption, QWidget *parent);

    bool Value() const { return isChecked(); }
    // True on a clear option selects it, and its Click runs before this returns.
    void setValue(bool value);

signals:
    void Click();

protected:
    // Tab and Shift+Tab enter a set of options at the one selected, as on every desktop;
    // the arrow keys move on from there.
    void focusInEvent(QFocusEvent *event) override;

private:
    bool selectedWhenPressed_ = false;
};

class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    CheckBox(const QString &caption, QWidget *parent);

    // 0 clear, 1 ticked, 2 greyed.
    short Value() const;
    void setValue(short value);

protected:
    // A user's click only ticks and clears; only the program greys the box.
    void nextCheckState() override;
};

// A text box. The click that gives it the focus selects its whole text, as Tab does; a
// click in a box that has the focus places the cursor. Whatever is pasted into it, by
// the keyboard, the context menu, the middle button or a drop, loses the blanks and line
// breaks around it before MaxLength cuts it short. Ctrl+C copies the window's selected
// result, when there is one, rather than the box's own selection.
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
    // The longest start of text that, put at position at over replaced characters of the
    // box's text, keeps the value within MaxLength; blanks where it is cut are dropped.
    QString fitting(const QString &text, int at, int replaced) const;

    int maxLength_;
    bool focusedByClick_ = false;
    QElapsedTimer regainedFocus_; // since the window's activation gave the box its focus
};

// A locked multi-line text box: its text can be selected and copied, never changed.
class LockedTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit LockedTextBox(QWidget *parent);
};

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

private:
    std::vector<QPointer<QAbstractButton>> held_;
};

// The frame of w's window that holds w, or null.
Frame *frameHolding(const QObject *w);

// Selects the whole text of box.
void SelectAllText(TextBox *box);

// Copies the selected part of a result label in window to the clipboard; false when no
// result there has a selection.
bool copySelectedResult(QWidget *window);
// Copies the whole caption of window's result label to the clipboard; false, and the
// clipboard left alone, when there is no result yet.
bool copyResult(QWidget *window);
