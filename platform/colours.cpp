// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "colours.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

const char *const ForeColorProperty = "kalvoriForeColor";
const char *const BackColorProperty = "kalvoriBackColor";
const char *const OpaqueProperty = "kalvoriOpaque";

constexpr QPalette::ColorGroup FollowedGroups[] = { QPalette::Active, QPalette::Inactive };

QColor fixedFore(const QWidget *w)
{
    return w->property(ForeColorProperty).value<QColor>();
}

QColor fixedBack(const QWidget *w)
{
    return w->property(BackColorProperty).value<QColor>();
}

bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w);
}

bool isPushButton(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w);
}

// The role a control writes its text in. Check boxes and option buttons write their
// captions in WindowText, like labels.
QPalette::ColorRole textRole(const QWidget *w)
{
    if (isPushButton(w))
        return QPalette::ButtonText;
    if (isTextBox(w))
        return QPalette::Text;
    return QPalette::WindowText;
}

// The role of the background a control paints itself, where it paints one.
QPalette::ColorRole backRole(const QWidget *w)
{
    if (isPushButton(w))
        return QPalette::Button;
    if (isTextBox(w))
        return QPalette::Base;
    return w->backgroundRole();
}

// Windows, buttons and text boxes always paint a background; other controls only where
// the design gives them one.
bool paintsBackground(const QWidget *w)
{
    return w->isWindow() || isPushButton(w) || isTextBox(w) || fixedBack(w).isValid()
        || w->property(OpaqueProperty).toBool();
}

enum class Source { Fixed, Desktop, Light };

struct Shade
{
    QColor colour;
    Source source;
};

Shade desktop(const QWidget *w, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    // The palette the desktop gives this kind of control, not the one it inherits from a
    // parent whose colours the design fixed.
    return { QApplication::palette(w).color(group, role), Source::Desktop };
}

struct Background
{
    Shade shade;
    bool painted; // by w itself, rather than by what lies behind it
};

// What lies behind w's text.
Background background(const QWidget *w, QPalette::ColorGroup group)
{
    if (const QColor back = fixedBack(w); back.isValid())
        return { { back, Source::Fixed }, true };
    Background b {};
    if (paintsBackground(w))
        b = { desktop(w, group, backRole(w)), true };
    else if (const QWidget *parent = w->parentWidget())
        b = { background(parent, group).shade, false };
    else
        b = { desktop(w, group, QPalette::Window), false };
    // A fixed text colour that does not read on the desktop's background gets one of its
    // own from the light scheme.
    const QColor fore = fixedFore(w);
    if (fore.isValid() && b.shade.source == Source::Desktop && contrastRatio(fore, b.shade.colour) < ReadableContrast)
        return { { lightPalette().color(group, backRole(w)), Source::Light }, true };
    return b;
}

Shade text(const QWidget *w, QPalette::ColorGroup group, const Shade &behind)
{
    if (const QColor fore = fixedFore(w); fore.isValid())
        return { fore, Source::Fixed };
    const Shade own = desktop(w, group, textRole(w));
    if (behind.source == Source::Desktop
        || (behind.source == Source::Fixed && contrastRatio(own.colour, behind.colour) >= ReadableContrast))
        return own;
    return { lightPalette().color(group, textRole(w)), Source::Light };
}

void setBackgroundRoles(QPalette &p, const QWidget *w, QPalette::ColorGroup group, const QColor &c)
{
    p.setColor(group, backRole(w), c);
    // Option buttons and check boxes fill their background in the Button role, and draw
    // their indicators' surroundings in Window.
    if (!isTextBox(w) && !isPushButton(w))
        p.setColor(group, QPalette::Window, c);
}

void applyTo(QWidget *w)
{
    // Built afresh, so a colour that the desktop's last scheme needed and this one does not
    // goes again; roles not set here follow the desktop.
    QPalette p;
    bool fill = w->property(OpaqueProperty).toBool();
    const QColor fore = fixedFore(w);
    const QColor back = fixedBack(w);
    if (fore.isValid()) {
        for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            p.setColor(role, fore);
    }
    if (back.isValid()) {
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            setBackgroundRoles(p, w, group, back);
        fill = true;
    }
    for (auto group : FollowedGroups) {
        const Background b = background(w, group);
        if (!fore.isValid())
            p.setColor(group, textRole(w), text(w, group, b.shade).colour);
        if (!back.isValid() && b.painted) {
            setBackgroundRoles(p, w, group, b.shade.colour);
            fill = fill || b.shade.source == Source::Light;
        }
    }
    w->setPalette(p);
    if (!w->isWindow() && !isTextBox(w) && !isPushButton(w))
        w->setAutoFillBackground(fill);
}

bool isControl(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
        || qobject_cast<const QGroupBox *>(w);
}

double luminance(const QColor &c)
{
    const auto linear = [](float s) { return s <= 0.04045f ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

void setForeColor(QWidget *w, const QColor &c)
{
    w->setProperty(ForeColorProperty, c);
    applyTo(w);
}

void setBackColor(QWidget *w, const QColor &c)
{
    w->setProperty(BackColorProperty, c);
    applyTo(w);
}

void setOpaque(QWidget *w)
{
    w->setProperty(OpaqueProperty, true);
    applyTo(w);
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QPalette &lightPalette()
{
    static const QPalette light = [] {
        const QColor grey(0xEF, 0xEF, 0xEF);
        QPalette p(
            Qt::black, grey, Qt::white, grey.darker(200), grey.darker(150), Qt::black, Qt::white, Qt::white, grey);
        p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        p.setColor(QPalette::HighlightedText, Qt::white);
        return p;
    }();
    return light;
}

void applyColours(QWidget *root)
{
    applyTo(root);
    // A dialog the window opens is a window of its own, with the desktop's colours.
    for (QWidget *w : root->findChildren<QWidget *>())
        if (isControl(w) && w->window() == root)
            applyTo(w);
}
