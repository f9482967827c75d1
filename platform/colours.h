// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The colours of the windows, part of the forms layer. A window's design fixes some
// colours (a grey background, a navy caption, a red result) and leaves the rest to the
// desktop. A text is read against what lies behind it, so the two make a pair, and a pair
// is either fixed by the design or comes from one scheme; a fixed colour never meets the
// desktop's colour for the other half of its pair unless the two read together.
//
//  - A colour given by setForeColor or setBackColor is fixed: it stays as given under
//    every desktop scheme.
//  - A colour not given is the desktop's (the application palette, which the platform
//    theme sets and changes) where it reads on the fixed colour it is paired with: a
//    contrast of at least 4.5:1, WCAG 2's figure for text. Otherwise it comes from a light
//    scheme, the one the fixed colours were chosen against. So under a dark scheme the
//    desktop's light text does not land on a fixed light grey (it turns black), and a
//    fixed dark grey text gets a light background of its own instead of the desktop's dark
//    one.
//  - Where neither colour of a pair is fixed, both are the desktop's, so a window whose
//    design leaves its background to the desktop follows a dark or high-contrast scheme.
//  - Every Form works its colours out afresh when it is shown and whenever the
//    desktop's palette, theme or style changes, so open windows follow a change of
//    scheme without a restart.
//
// Only the active and inactive colours follow these rules; no control is ever disabled.

#include <QColor>
#include <QPalette>

class QWidget;

// Fixes the colour of w's text.
void setForeColor(QWidget *w, const QColor &c);
// Fixes the colour of w's background, which w then shows opaque.
void setBackColor(QWidget *w, const QColor &c);
// Makes w show a background of its own, in the desktop's colour rather than its parent's.
void setOpaque(QWidget *w);

// WCAG 2's contrast ratio of two colours: 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
constexpr double ReadableContrast = 4.5;

// The light scheme that stands in where the desktop's colour would not read: Qt's own
// light colours, black text on white boxes and light grey windows and buttons.
const QPalette &lightPalette();

// Works out the colours of root and of every control in it from the application palette
// now in force.
void applyColours(QWidget *root);
