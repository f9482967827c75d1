// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "accessibility.h"

#include "announce.h"
#include "checkbox.h"
#include "commandbutton.h"
#include "frame.h"
#include "label.h"
#include "optionbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// Whether a sighted user sees w whenever its window is shown: a control that the window
// keeps hidden is no part of what a screen reader finds either.
bool inSight(const QWidget *w)
{
    return w->isVisibleTo(w->window());
}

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
        if (!inSight(label()))
            return {};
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
        if (!inSight(label()))
            return;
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

// The interfaces of the children of widget that a sighted user sees, less the buttons a
// frame holds (those are found inside the frame), then those that frame holds.
QList<QAccessibleInterface *> accessibleChildren(QWidget *widget)
{
    QList<QAccessibleInterface *> found;
    const auto add = [&found](QWidget *w) {
        if (!inSight(w))
            return;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w))
            found << iface;
    };
    for (QObject *child : widget->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow() && !frameHolding(w) && !isNotice(w))
            add(w);
    }
    if (auto *frame = qobject_cast<Frame *>(widget)) {
        for (const auto &button : frame->heldButtons()) {
            if (button)
                add(button.data());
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
    FormAccessible(QWidget *form, const AccessibleWindow *window)
        : ContainerAccessible(form, QAccessible::Window), window_(window)
    { }

    QAccessible::Role role() const override
    {
        return window_->isMainWindow() ? QAccessible::Window : QAccessible::Dialog;
    }

private:
    const AccessibleWindow *window_;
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
// screen reader's call. A button out of sight offers nothing and does nothing: a window
// keeps an option hidden to hold a value of its own, and picking it would leave none of
// the options the user sees picked.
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
        if (!inSight(button()))
            return {};
        QStringList names;
        if (button()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!inSight(button()))
            return;
        if (action == pressAction() || action == toggleAction()) {
            if (button()->isEnabled())
                button()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// Before Qt 6.8, a window's notice: it stands apart from the window it speaks for, since a
// notification inside a dialog makes Orca read the whole dialog again before it, each time.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *notice) : QAccessibleWidget(notice, QAccessible::Notification) { }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

// The toolkit asks for each class of object on the way up from its own; the object's
// kind decides, so the first ask gives the interface. A control is known by its own
// class only once its constructor runs, and each control sets its caption only then:
// with a screen reader listening, setting a caption makes the toolkit build the
// interface, which it then keeps. Kalvori's own classes only: the toolkit's buttons, as
// a message box has them, keep the toolkit's interfaces.
QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<Label *>(object))
        return label->pressDescription().isEmpty() ? nullptr : new PressableLabelAccessible(label);
    if (auto *frame = qobject_cast<Frame *>(object))
        return new FrameAccessible(frame);
    if (qobject_cast<CommandButton *>(object) || qobject_cast<OptionButton *>(object)
        || qobject_cast<CheckBox *>(object))
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
    if (auto *window = qobject_cast<AccessibleWindow *>(object)) {
        if (auto *widget = qobject_cast<QWidget *>(object))
            return new FormAccessible(widget, window);
    }
    if (isNotice(object))
        return new NoticeAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed);
}
