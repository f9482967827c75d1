// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "accessibility.h"

#include "forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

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

} // namespace

void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed);
}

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
