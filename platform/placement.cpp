// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "placement.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QWidget>

// Turns design measures into pixel geometry and fonts, and flips a built window for right-to-left
// reading. mirrorPlaced starts from the geometry the widgets have by then, so it runs after
// placing and only once: a second run would move them back.
QRect twipsRect(int left, int top, int width, int height)
{
    // Each length is rounded alone: left 8 and width 8 give 1 each, a right edge of 2, though
    // twips(16) is 1.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void mirrorPlaced(QWidget *window)
{
    if (!window->isRightToLeft())
        return;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->property(PlacedProperty).toBool() || !w->parentWidget())
            continue;
        QRect r = w->geometry();
        // In a parent 400 wide, x 10 and width 100 give 290.
        r.moveLeft(w->parentWidget()->width() - r.x() - r.width());
        w->setGeometry(r);
        // A label aligns its caption by the caption's own direction; the window's is
        // the one that counts.
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, label->alignment()));
    }
}

Qt::LayoutDirection textDirection(const QString &caption)
{
    return caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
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
    // Asked first, because only the fallback is set bold.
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
