// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "controls.h"

#include "accessibility.h"
#include "forms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <algorithm>

QKeySequence copyResultKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

// The selected result of a window. A result label's selection is the window's most
// recent one while it lasts: selecting text in a box clears it.

namespace {

Label *selectedResult(QWidget *window)
{
    const auto labels = window->findChildren<Label *>();
    const auto it = std::find_if(labels.begin(), labels.end(), [](Label *l) { return l->hasSelectedText(); });
    return it == labels.end() ? nullptr : *it;
}

void clearResultSelection(QWidget *window)
{
    if (Label *label = selectedResult(window))
        label->setSelection(0, 0);
}

} // namespace

bool copySelectedResult(QWidget *window)
{
    Label *label = window ? selectedResult(window) : nullptr;
    if (!label)
        return false;
    QGuiApplication::clipboard()->setText(label->selectedText());
    return true;
}

bool copyResult(QWidget *window)
{
    if (!window)
        return false;
    const auto labels = window->findChildren<Label *>();
    const auto it = std::find_if(labels.begin(), labels.end(), [](Label *l) { return l->isCopied(); });
    if (it == labels.end() || (*it)->text().isEmpty())
        return false;
    QGuiApplication::clipboard()->setText((*it)->text());
    return true;
}

Label::Label(const QString &caption, QWidget *parent) : Label(caption, parent, QString())
{ }

Label::Label(const QString &caption, QWidget *parent, const QString &pressDescription)
    : QLabel(parent), pressDescription_(pressDescription)
{
    // The caption is set only now, when the label is a Label: with a screen reader
    // listening, setting it makes the toolkit build the label's accessible interface,
    // which is kept for the label's life.
    if (!pressDescription_.isEmpty())
        installAccessibleFactory();
    setText(caption);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString &caption)
{
    // QLabel tells screen readers of the new text, its accessible name; a listener is told
    // of a name change only for the object it is at, so the caption is announced too.
    setText(caption);
    if (shrinkToFit_)
        fit();
    if (announces_ && isVisible())
        announce(this, caption);
}

void Label::showsResults()
{
    shrinkToFit_ = true;
    designFont_ = font();
    fit();
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
    offersCopy();
    announcesCaptions();
}

void Label::offersCopy()
{
    offersCopy_ = true;
}

QMenu *Label::createContextMenu()
{
    if (!offersCopy_)
        return nullptr;
    auto *menu = new QMenu(this);
    // Beside Copy, the key that copies the same: Ctrl+C a selected part, Ctrl+Shift+C the
    // whole caption.
    const QKeySequence key = hasSelectedText() ? QKeySequence(QKeySequence::Copy) : copyResultKey();
    QAction *copy = menu->addAction(tr("&Copy") + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
    copy->setEnabled(!text().isEmpty());
    connect(copy, &QAction::triggered, this,
        [this] { QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text()); });
    return menu;
}

void Label::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    if (!menu) {
        QLabel::contextMenuEvent(event);
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void Label::announcesCaptions()
{
    announces_ = true;
}

void Label::fit()
{
    QFont f = designFont_;
    const int room = contentsRect().width();
    constexpr qreal smallest = 6.0;
    while (f.pointSizeF() > smallest && QFontMetrics(f).horizontalAdvance(text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    if (f != font())
        setFont(f);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()) && event->button() == Qt::LeftButton)
        emit Click();
}

CommandButton::CommandButton(const QString &caption, QWidget *parent) : QPushButton(parent), caption_(caption)
{
    installAccessibleFactory();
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

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(parent)
{
    installAccessibleFactory();
    setText(caption);
    // The window's group decides which option is selected; auto-exclusive stays on all
    // the same, as the toolkit calls a checkable button a radio button only then (a
    // check box otherwise).
    if (auto *form = qobject_cast<Form *>(parent))
        form->optionGroup()->addButton(this);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
    // A click on the option already selected selects nothing new, so toggled stays
    // silent; it still asks for the option's result.
    connect(this, &QAbstractButton::pressed, this, [this] { selectedWhenPressed_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (selectedWhenPressed_)
            emit Click();
        selectedWhenPressed_ = false;
    });
}

void OptionButton::setValue(bool value)
{
    setChecked(value);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && !isChecked() && group()) {
        QAbstractButton *selected = group()->checkedButton();
        // A selected option that is not shown (a window may hold one) is passed over.
        if (selected && selected != this && selected->isVisible() && selected->isEnabled()) {
            selected->setFocus(event->reason());
            return;
        }
    }
    QRadioButton::focusInEvent(event);
}

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(parent)
{
    installAccessibleFactory();
    setText(caption);
}

short CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void CheckBox::setValue(short value)
{
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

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
            clearResultSelection(window());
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

QString TextBox::fitting(const QString &text, int at, int replaced) const
{
    const QString before = this->text().left(at), after = this->text().mid(at + replaced);
    qsizetype n = text.size();
    while (n > 0 && valueOf(before + text.left(n) + after).size() > maxLength_)
        --n;
    if (n == text.size())
        return text;
    while (n > 0 && isBlank(text.at(n - 1)))
        --n;
    return text.left(n);
}

void TextBox::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode).trimmed();
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString fitted = fitting(text, at, int(selectedText().size()));
    if (!fitted.isEmpty() || hasSelectedText())
        insert(fitted); // over the selection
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
    // copies.
    const QString stripped = fitting(text.trimmed(), cursorPositionAt(event->position().toPoint()), 0);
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

LockedTextBox::LockedTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
}

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(parent)
{
    installAccessibleFactory();
    setTitle(caption);
}

void Frame::holds(std::initializer_list<QAbstractButton *> buttons)
{
    held_.assign(buttons.begin(), buttons.end());
}

Frame *frameHolding(const QObject *w)
{
    const QObject *parent = w ? w->parent() : nullptr;
    if (!parent)
        return nullptr;
    for (QObject *sibling : parent->children()) {
        auto *frame = qobject_cast<Frame *>(sibling);
        if (frame
            && std::any_of(frame->heldButtons().begin(), frame->heldButtons().end(),
                [w](const QPointer<QAbstractButton> &b) { return b.data() == w; }))
            return frame;
    }
    return nullptr;
}

void SelectAllText(TextBox *box)
{
    box->setSelection(0, int(box->text().size()));
}
