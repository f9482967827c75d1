// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "forms.h"

#include "colours.h"
#include "commandbutton.h"
#include "label.h"
#include "optionbutton.h"
#include "placement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// Whether the windows are placed by a Wayland compositor, which ignores the positions
// programs ask for.
bool compositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Lets the windows that belong over form (windows opened from it, warnings) outlive it:
// Qt's Wayland platform closes every window whose transient parent goes.
void releaseTransients(Form *form)
{
    if (!form->windowHandle())
        return;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->transientParent() == form->windowHandle())
            window->setTransientParent(nullptr);
    }
}

} // namespace

// Runtime

Runtime::Runtime(const Clock &clock, DateLocale locale)
    : clock_(clock), locale_(std::move(locale)),
      warningSink_(
          [this](QWidget *parent, const QString &title, const QString &text) { showWarning(parent, title, text); })
{
    // Before any window is built: with a screen reader listening, a control's interface is
    // built as its constructor sets its caption, and kept.
    installAccessibleFactory();
}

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
        releaseTransients(form);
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
        releaseTransients(form);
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
    // On Wayland the box is placed by the compositor, over the window it belongs to.
    const QPointer<QWidget> owner = parent ? parent->window() : nullptr;
    QTimer::singleShot(0, box, [box, over, owner] {
        box->winId(); // makes its window, which is given its place before it is shown
        box->windowHandle()->setTransientParent(
            owner && owner->isVisible() ? owner->windowHandle() : QGuiApplication::focusWindow());
        if (over.isValid() && !compositorPlacesWindows()) {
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

// Form

Form::Form(Runtime &runtime, const QString &caption, int clientWidthTwips, int clientHeightTwips, Border border)
    : QWidget(nullptr), runtime_(runtime), optionGroup_(new QButtonGroup(this))
{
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

void Form::gatherOptions()
{
    for (OptionButton *option : findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
        optionGroup_->addButton(option);
}

void Form::layOut()
{
    mirrorPlaced(this);
}

bool Form::isMainWindow() const
{
    return runtime_.isMainForm(this);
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
    // A window opened from the main window belongs over it, and the window manager keeps
    // it in front of it. On Wayland that is all that says where a window opens: the
    // compositor places every window itself, and ignores a position a program asks for.
    const Form *main = runtime_.mainForm();
    if (main && main != this && main->isVisible()) {
        create();
        windowHandle()->setTransientParent(main->windowHandle());
    }
    if (QScreen *screen = openingScreen()) {
        setScreen(screen);
        if (!compositorPlacesWindows()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show(); // a window just shown is in front already
    shown_ = true;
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

void ReturnToMain(Form &caller)
{
    Runtime &runtime = caller.runtime();
    runtime.showMainForm();
    runtime.unload(&caller);
}
