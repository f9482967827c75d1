// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {
void installAccessibleFactory();
} // namespace

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont verdana(qreal pointSize, bool bold)
{
    QFont f;
    f.setFamilies({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") });
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont titleFont(qreal pointSize)
{
    QFont f;
    const QString face = QStringLiteral("CityDMed");
    if (QFontDatabase::hasFamily(face)) {
        f.setFamilies({ face });
    } else {
        f.setFamilies({ QStringLiteral("DejaVu Serif") });
        f.setStyleHint(QFont::Serif);
        f.setBold(true);
    }
    f.setPointSizeF(pointSize);
    return f;
}

namespace {

// The span of a date format from its first field letter to its last, quotes skipped.
std::pair<qsizetype, qsizetype> fieldSpan(const QString &format)
{
    qsizetype first = -1, last = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c.isLetter()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return { first, last };
}

qsizetype unquotedIndexOf(const QString &format, QChar letter)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == letter)
            return i;
    }
    return -1;
}

} // namespace

DateOrder dateOrderOf(const QString &format)
{
    const auto day = unquotedIndexOf(format, QLatin1Char('d'));
    const auto month = unquotedIndexOf(format, QLatin1Char('M'));
    return (month >= 0 && (day < 0 || month < day)) ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

QString dateSeparatorOf(const QString &format)
{
    const auto [first, last] = fieldSpan(format);
    for (qsizetype i = first + 1; first >= 0 && i < last; ++i) {
        const QChar c = format.at(i);
        // Punctuation and symbols are what a reader sees; format characters (category
        // Cf, such as U+200F), blanks, letters and digits are not marks between fields.
        if (c != QLatin1Char('\'') && (c.isPunct() || c.isSymbol()))
            return QString(c);
    }
    return {};
}

DateLocale dateLocaleOf(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    DateLocale conventions;
    conventions.order = dateOrderOf(format);
    const QString separator = dateSeparatorOf(format);
    conventions.dateSeparator = separator.isEmpty() ? std::string("/") : separator.toStdString();
    conventions.decimalPoint = locale.decimalPoint().toStdString();
    conventions.groupSeparator = locale.groupSeparator().toStdString();
    return conventions;
}

DateLocale systemDateLocale()
{
    return dateLocaleOf(QLocale::system());
}

QKeySequence copyResultKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

// Runtime

Runtime::Runtime(const Clock &clock, DateLocale locale)
    : clock_(clock), locale_(std::move(locale)),
      warningSink_(
          [this](QWidget *parent, const QString &title, const QString &text) { showWarning(parent, title, text); })
{ }

Runtime::~Runtime()
{
    for (auto &[type, form] : slots_)
        delete form.data();
    for (auto &form : discarded_)
        delete form.data();
    for (QObject *box : std::exchange(openWarnings_, {}))
        delete box;
}

bool Runtime::isLoaded(const Form *form) const
{
    if (ended_ || !form)
        return false;
    return std::any_of(slots_.begin(), slots_.end(), [form](const auto &slot) { return slot.second == form; });
}

bool Runtime::isMainForm(const Form *form) const
{
    return form && mainType_ && typeid(*form) == *mainType_;
}

Form *Runtime::mainForm() const
{
    if (!mainType_)
        return nullptr;
    const auto it = slots_.find(std::type_index(*mainType_));
    return it == slots_.end() ? nullptr : it->second.data();
}

int Runtime::loadedCount() const
{
    return int(std::count_if(slots_.begin(), slots_.end(), [](const auto &slot) { return !slot.second.isNull(); }));
}

void Runtime::unload(Form *form)
{
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        if (it->second != form)
            continue;
        slots_.erase(it);
        form->hide();
        // The window is often unloading itself from inside one of its handlers.
        form->deleteLater();
        discarded_.emplace_back(form);
        break;
    }
    std::erase_if(discarded_, [](const QPointer<Form> &f) { return f.isNull(); });
    if (!ended_ && loadedCount() == 0)
        finish();
}

void Runtime::end()
{
    if (ended_)
        return;
    ended_ = true; // from here on no handler runs
    auto forms = std::move(slots_);
    slots_.clear();
    for (auto &[type, form] : forms) {
        if (!form)
            continue;
        form->hide();
        form->deleteLater();
        discarded_.emplace_back(form);
    }
    reportEnd();
}

void Runtime::finish()
{
    ended_ = true;
    reportEnd();
}

void Runtime::reportEnd()
{
    // A warning still open is read to its end: the program ends when it is closed.
    if (!openWarnings_.empty()) {
        endPending_ = true;
        return;
    }
    emit programEnded();
}

void Runtime::warnOnce(const QString &key, QWidget *parent, const QString &title, const QString &text)
{
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end())
        return;
    warned_.push_back(key);
    if (warningSink_)
        warningSink_(parent, title, text);
}

void Runtime::showWarning(QWidget *parent, const QString &title, const QString &text)
{
    // A modal dialog run from inside a handler would run a loop of its own in it, and an
    // accessibility action or a queued event could then start another handler halfway
    // through this one. So the dialog runs no loop: it is shown once the handler that
    // warned is over, and the handler goes straight on. It belongs to no window, since
    // the window that warned may be unloaded before the dialog is even shown, but it
    // opens over that window and keeps the others from taking input until it is closed.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    const QRect over = parent ? parent->window()->frameGeometry() : QRect();
    openWarnings_.push_back(box);
    connect(box, &QObject::destroyed, this, [this](QObject *gone) {
        std::erase(openWarnings_, gone);
        if (openWarnings_.empty() && std::exchange(endPending_, false))
            emit programEnded();
    });
    QTimer::singleShot(0, box, [box, over] {
        if (over.isValid()) {
            box->adjustSize();
            QRect frame = box->frameGeometry();
            frame.moveCenter(over.center());
            box->move(frame.topLeft());
        }
        box->show();
        box->raise();
        box->activateWindow();
    });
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

// Form

Form::Form(Runtime &runtime, const QString &caption, int clientWidthTwips, int clientHeightTwips, Border border)
    : QWidget(nullptr), runtime_(runtime), optionGroup_(new QButtonGroup(this))
{
    installAccessibleFactory(); // a screen reader knows the window as a frame or dialog
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::FixedSingle)
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::Tool; // a utility window: no taskbar entry, no minimise box
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(twips(clientWidthTwips), twips(clientHeightTwips));
    optionGroup_->setExclusive(true);
    // The keyboard's way to the result's right-click Copy, wherever the focus is; with
    // no result yet it does nothing.
    auto *copy = new QShortcut(copyResultKey(), this);
    on(copy, &QShortcut::activated, [this] { copyResult(this); });
}

void Form::setDefaultButton(CommandButton *button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::setTabOrder(std::initializer_list<QWidget *> controls)
{
    tabOrder_.assign(controls.begin(), controls.end());
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QScreen *Form::openingScreen() const
{
    const Form *main = runtime_.mainForm();
    if (main && main != this && main->isVisible() && !main->isMinimized())
        return main->screen();
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

void Form::showCentred()
{
    if (QScreen *screen = openingScreen()) {
        setScreen(screen);
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show(); // a window just shown is in front already
    activateWindow();
    for (const auto &w : tabOrder_) {
        if (w && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
    }
}

void Form::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool Form::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        // Shown, or the desktop's colours may have changed: the colours are worked out
        // afresh. Setting them changes the window's own palette, which comes back here.
        if (!colouring_) {
            colouring_ = true;
            applyColours(this);
            colouring_ = false;
        }
        break;
    default:
        break;
    }
    return handled;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Reached only when the focused control leaves Enter alone: a text box, an option
    // button, a check box. A focused command button takes its Enter itself. The keypad's
    // Enter always carries the keypad modifier, and is Enter all the same.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    if (event->matches(QKeySequence::Copy) && copySelectedResult(this)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title-bar close box unloads the window; no handler of the window runs.
    event->accept();
    if (runtime_.isLoaded(this))
        runtime_.unload(this);
}

// What a screen reader finds

namespace {

// A label that a click acts on, as a screen reader sees it: a label like any other (named
// by its caption, read-only, never focused) with one action, Press, that clicks it.
class PressableLabelAccessible : public QAccessibleWidget
{
public:
    explicit PressableLabelAccessible(Label *label) : QAccessibleWidget(label, QAccessible::StaticText) { }

    Label *label() const { return static_cast<Label *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    QString localizedActionDescription(const QString &action) const override
    {
        if (action == pressAction())
            return label()->pressDescription();
        return QAccessibleWidget::localizedActionDescription(action);
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit label()->Click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !label()->pressKey().isEmpty())
            return { label()->pressKey().toString(QKeySequence::NativeText) };
        return {};
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 the toolkit has no announcements. Orca speaks an object of the
// notification role each time it is shown, so each window has one, out of sight and out
// of the focus chain, named by the text to be spoken and shown anew for each.
class Notice : public QWidget
{
public:
    explicit Notice(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};
#endif

// The interfaces of the visible children of widget, less the buttons a frame holds
// (those are found inside the frame), then those that frame holds.
QList<QAccessibleInterface *> accessibleChildren(QWidget *widget)
{
    QList<QAccessibleInterface *> found;
    for (QObject *child : widget->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || frameHolding(w))
            continue;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (dynamic_cast<Notice *>(w))
            continue;
#endif
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w))
            found << iface;
    }
    if (auto *frame = qobject_cast<Frame *>(widget)) {
        for (const auto &button : frame->heldButtons()) {
            if (button) {
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button.data()))
                    found << iface;
            }
        }
    }
    return found;
}

// A widget whose children a screen reader finds as accessibleChildren gives them.
class ContainerAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(accessibleChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto children = accessibleChildren(widget());
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(accessibleChildren(widget()).indexOf(const_cast<QAccessibleInterface *>(child)));
    }
};

// A window: a frame for the main window, a dialog for every other, named by its caption
// (QAccessibleWidget names a window so).
class FormAccessible : public ContainerAccessible
{
public:
    explicit FormAccessible(Form *form) : ContainerAccessible(form, QAccessible::Window) { }

    QAccessible::Role role() const override
    {
        const auto *form = static_cast<const Form *>(widget());
        return form->runtime().isMainForm(form) ? QAccessible::Window : QAccessible::Dialog;
    }
};

// A frame: a group named by its caption, with the buttons it holds inside it.
class FrameAccessible : public ContainerAccessible
{
public:
    explicit FrameAccessible(Frame *frame) : ContainerAccessible(frame, QAccessible::Grouping) { }

    QString text(QAccessible::Text t) const override
    {
        const auto *frame = static_cast<const Frame *>(widget());
        if (t == QAccessible::Name && frame->accessibleName().isEmpty())
            return frame->title();
        return QAccessibleWidget::text(t);
    }
};

// An option, a check box or a command button. Its role, name and states are the
// toolkit's; every action it offers, Press or Toggle, is a click, as a user's. (The
// toolkit's own Toggle only flips the state, and on the option already selected does
// nothing at all, where a click recomputes its result.) The click is animated, as the
// toolkit's Press is, so a handler that opens a window or a message never holds the
// screen reader's call.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button,
            !button->isCheckable()        ? QAccessible::Button
                : button->autoExclusive() ? QAccessible::RadioButton
                                          : QAccessible::CheckBox)
    { }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAccessibleInterface *parent() const override
    {
        if (Frame *frame = frameHolding(button()))
            return QAccessible::queryAccessibleInterface(frame);
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
            // The caption as read: "&&" is an ampersand, a lone "&" marks the mnemonic.
            const QString caption = button()->text();
            QString name;
            for (qsizetype i = 0; i < caption.size(); ++i) {
                if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
                    break;
                name += caption.at(i) == QLatin1Char('\n') ? QLatin1Char(' ') : caption.at(i);
            }
            return name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        QAbstractButton *b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        if (auto *box = qobject_cast<QCheckBox *>(b))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        s.pressed = b->isDown();
        if (auto *push = qobject_cast<QPushButton *>(b))
            s.defaultButton = push->isDefault();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == toggleAction()) {
            if (button()->isEnabled())
                button()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A notice stands apart from the window it speaks for: a notification inside a dialog
// makes Orca read the whole dialog again before it, each time.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *notice) : QAccessibleWidget(notice, QAccessible::Notification) { }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};
#endif

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Label")) {
        auto *label = qobject_cast<Label *>(object);
        if (label && !label->pressDescription().isEmpty())
            return new PressableLabelAccessible(label);
    }
    // The classes are met on the way up from the object's own class, so every window
    // and every control of these kinds has these interfaces. Each class sets its caption
    // only in its own constructor, once it is itself: with a screen reader listening,
    // setting a caption makes the toolkit build the interface, which is then kept.
    if (className == QLatin1String("Form"))
        return new FormAccessible(static_cast<Form *>(object));
    if (className == QLatin1String("Frame"))
        return new FrameAccessible(static_cast<Frame *>(object));
    if (className == QLatin1String("CommandButton") || className == QLatin1String("OptionButton")
        || className == QLatin1String("CheckBox"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto *notice = dynamic_cast<Notice *>(object))
        return new NoticeAccessible(notice);
#endif
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed);
}

} // namespace

void announce(QWidget *source, const QString &text)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    installAccessibleFactory();
    QWidget *window = source->window();
    Notice *notice = nullptr;
    for (QObject *child : window->children()) {
        if ((notice = dynamic_cast<Notice *>(child)))
            break;
    }
    if (!notice)
        notice = new Notice(window);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
#endif
}

// Controls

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
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0) || c == QChar(0x202F)
        || c == QChar(0x2009);
}

bool onlyBlanks(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isBlank);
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
    // The standard Paste would paste the blanks around the text too. The action connected
    // to it is found by disconnecting it, whatever its translated caption; Qt versions
    // connect it by name or by pointer.
    for (QAction *action : menu->actions()) {
        const bool paste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
            | disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (paste)
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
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

void ReturnToMain(Form &caller)
{
    Runtime &runtime = caller.runtime();
    runtime.showMainForm();
    runtime.unload(&caller);
}

QString numberText(std::int64_t n)
{
    return QString::fromStdString(NumberToText(n));
}
