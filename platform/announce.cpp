// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "announce.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// A zero-sized child that its window owns: made on the window's first announcement, then reused
// until the window is destroyed.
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

} // namespace
#endif

void announce(QWidget *source, const QString &text)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    QWidget *window = source->window();
    Notice *notice = nullptr;
    for (QObject *child : window->children()) {
        // A failed cast sets notice to null, so it is still null after the loop when no child
        // matches.
        if ((notice = dynamic_cast<Notice *>(child)))
            break;
    }
    if (!notice)
        notice = new Notice(window);
    // Showing a widget already visible does nothing, so it is hidden first; the name is set in
    // between, so that the show comes with the new text.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
#endif
}

bool isNotice(const QObject *object)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A null object gives false.
    return dynamic_cast<const Notice *>(object) != nullptr;
#else
    Q_UNUSED(object);
    return false;
#endif
}
