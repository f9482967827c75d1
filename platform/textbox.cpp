// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "textbox.h"

#include "calendar.h"
#include "label.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <algorithm>

namespace {

// The blanks that the calendar's readers pass over around a value.
bool isBlank(QChar c)
{
    return ::isBlank(c.unicode());
}

bool onlyBlanks(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isBlank(c); });
}

bool isDirectionMark(QChar c)
{
    return ::isDirectionMark(c.unicode());
}

// Refuses an edit that would give the box's value more characters than MaxLength.
class ValueLengthValidator : public QValidator
{
public:
    explicit ValueLengthValidator(TextBox *box) : QValidator(box), box_(box) { }

    State validate(QString &input, int &) const override
    {
        return TextBox::valueOf(input).size() <= box_->maxLength() ? Acceptable : Invalid;
    }

private:
    TextBox *box_;
};

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent), maxLength_(QLineEdit::maxLength())
{
    setValidator(new ValueLengthValidator(this));
    // The text just selected here is what Ctrl+C should copy, no longer a result.
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (hasSelectedText())
            clearSelectedResult(window());
    });
}

void TextBox::setMaxLength(int length)
{
    maxLength_ = length;
    // The box's own limit leaves room for blanks after the value, and keeps a space bar
    // held down from filling the box with them.
    QLineEdit::setMaxLength(2 * length);
}

QString TextBox::valueOf(const QString &text)
{
    qsizetype first = 0, end = text.size();
    while (first < end && isBlank(text.at(first)))
        ++first;
    while (end > first && isBlank(text.at(end - 1)))
        --end;
    return text.mid(first, end - first);
}

QString TextBox::pastable(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!isDirectionMark(c))
            kept += c;
    }
    return kept.trimmed();
}

bool TextBox::fits(const QString &text, int at, int replaced) const
{
    const QString before = this->text().left(at), after = this->text().mid(at + replaced);
    return valueOf(before + text + after).size() <= maxLength_;
}

void TextBox::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = pastable(QGuiApplication::clipboard()->text(mode));
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    // Cut to fit, a longer text could become another date than the one copied
    // ("12/12/19999" would be 12/12/1999): it is not taken at all.
    if (!fits(text, at, int(selectedText().size())))
        return;
    if (!text.isEmpty() || hasSelectedText())
        insert(text); // over the selection
}

QMenu *TextBox::createContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The standard Paste would paste the blanks around the text too, so it gives way to
    // one that strips them, with the same caption, icon and state. The toolkit names its
    // standard edit actions ("edit-paste"); where it does not, its Paste is the action
    // whose caption is the toolkit's own, translated as the toolkit translates it.
    const auto actions = menu->actions();
    const auto standard = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->objectName() == QLatin1String("edit-paste")
            || action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
    });
    if (standard != actions.end()) {
        QAction *qtPaste = *standard;
        auto *paste = new QAction(qtPaste->icon(), qtPaste->text(), menu);
        paste->setObjectName(QStringLiteral("edit-paste"));
        paste->setEnabled(qtPaste->isEnabled());
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        menu->insertAction(qtPaste, paste);
        delete qtPaste;
    }
    return menu;
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // The click that gives the box the focus selects its text once it is released. A
    // click into an inactive window whose focus is in this box comes just after the
    // window manager has activated the window and given the box its focus back.
    focusedByClick_ = event->reason() == Qt::MouseFocusReason;
    if (event->reason() == Qt::ActiveWindowFocusReason)
        regainedFocus_.start();
    else
        regainedFocus_.invalidate();
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    focusedByClick_ = false;
    regainedFocus_.invalidate();
    QLineEdit::focusOutEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // A blank typed before the value is no part of it: it is not taken, and what is
    // selected stays as it was, ready to be typed over.
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const bool typing = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    const QString typed = event->text();
    // A direction mark is no part of a value, wherever it is typed.
    if (!typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return isDirectionMark(c); })
        && !isReadOnly()) {
        event->accept();
        return;
    }
    const bool blank = !typed.isEmpty() && !typed.contains(QLatin1Char('\t')) && onlyBlanks(typed);
    if (typing && blank && onlyBlanks(QStringView(text()).left(at)) && !isReadOnly()) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) && copySelectedResult(window())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    const bool justActivated
        = regainedFocus_.isValid() && regainedFocus_.elapsed() < QApplication::doubleClickInterval();
    regainedFocus_.invalidate();
    focusedByClick_ = event->button() == Qt::LeftButton && (focusedByClick_ || justActivated);
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        // The X11 primary selection, pasted where the press put the cursor.
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    const bool selectAll = focusedByClick_ && event->button() == Qt::LeftButton;
    focusedByClick_ = false;
    QLineEdit::mouseReleaseEvent(event);
    // A drag on that first click selects what it dragged over, as any drag does.
    if (selectAll && !hasSelectedText())
        SelectAllText(this);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TextBox::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QString text = data && data->hasText() ? data->text() : QString();
    // The box drops where the pointer is, over nothing: a drag from the box itself only
    // copies. What does not fit is not taken, as for a paste.
    const QString stripped = pastable(text);
    if (!fits(stripped, cursorPositionAt(event->position().toPoint()), 0)) {
        event->ignore();
        return;
    }
    if (stripped == text) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The dragged data belongs to its source; the box drops a stripped copy of it.
    QMimeData strippedData;
    strippedData.setText(stripped);
    QDropEvent drop(event->position(), event->possibleActions(), &strippedData, event->buttons(), event->modifiers(),
        event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void SelectAllText(TextBox *box)
{
    box->setSelection(0, int(box->text().size()));
}
