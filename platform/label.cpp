// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "label.h"

#include "announce.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

QKeySequence copyResultKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

namespace {

// The toolkit's own words, as its catalogue (qtbase_XX.qm) translates them: the context
// is passed as a variable, so lupdate takes none of them into Kalvori's catalogues.
QString toolkitText(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

Label *selectedResult(QWidget *window)
{
    const auto labels = window->findChildren<Label *>();
    const auto it = std::find_if(labels.begin(), labels.end(), [](Label *l) { return l->hasSelectedText(); });
    return it == labels.end() ? nullptr : *it;
}

} // namespace

void clearSelectedResult(QWidget *window)
{
    if (Label *label = window ? selectedResult(window) : nullptr)
        label->setSelection(0, 0);
}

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
    // which is kept for the label's life. (The Runtime has installed Kalvori's interfaces
    // before any window is built.)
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
    // Copy is the text boxes' own, in the toolkit's words. Beside it, the key that copies the same: Ctrl+C a selected
    // part, Ctrl+Shift+C the whole caption.
    const QKeySequence key = hasSelectedText() ? QKeySequence(QKeySequence::Copy) : copyResultKey();
    QAction *copy = menu->addAction(
        toolkitText("QLineEdit", "&Copy") + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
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
    // What the caption needs, in fractions of a pixel: as wide as its advance or its ink,
    // whichever is wider, and its ink, drawn from the top of the label, within its height
    // (the tall faces of some scripts reach below a box sized for Latin letters), with
    // half a pixel to spare for the edge a screen's smoothing draws beyond the outline.
    const QRectF room = QRectF(contentsRect()).adjusted(0, 0, 0, -0.5);
    const auto fits = [&](const QFont &f) {
        const QFontMetricsF metrics(f);
        const QRectF ink = metrics.tightBoundingRect(text());
        const qreal width = std::max(metrics.horizontalAdvance(text()), ink.right());
        return width <= room.width() && metrics.ascent() + ink.bottom() <= room.height();
    };
    QFont f = designFont_;
    constexpr qreal smallest = 6.0;
    while (f.pointSizeF() > smallest && !fits(f))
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
