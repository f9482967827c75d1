// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Where a control stands and in what face its text is set, as the windows' design gives
// them: positions and sizes in twips, 1/1440 inch (15 twips make one pixel at 96 dpi; Qt
// scales the pixels for HiDPI screens), and the two typefaces the windows use. It knows
// no window and no control, so that anything that lays out widgets as the windows do,
// the start-up benchmark's window among them, can take it alone.
//
// The design's positions are those of a window read left to right. A window laid out
// right to left (in Hebrew, or under Qt's -reverse) mirrors them once it is built: each
// placed control's left edge becomes its parent's width less its design's right edge
// (mirrorPlaced), so the order of the controls, their sizes and their alignments hold.

#include <QFont>
#include <QRect>
#include <QString>

// Pixels (device-independent) for a length in twips.
constexpr int twips(int t)
{
    return (t * 2 + 15) / 30; // t / 15, rounded to nearest
}

// A rectangle given in twips, as left, top, width and height.
QRect twipsRect(int left, int top, int width, int height);

// Verdana at the given size, or the platform's sans where Verdana is missing.
QFont verdana(qreal pointSize, bool bold = false);

// The title face of the main window, or a bold serif where it is missing.
QFont titleFont(qreal pointSize);

// The property that marks a control place() has placed.
inline constexpr const char *PlacedProperty = "kalvoriPlaced";

// Places a new control: its name, and its left, top, width and height in twips.
template<class W>
W *place(W *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twipsRect(left, top, width, height));
    control->setProperty(PlacedProperty, true);
    return control;
}

// Mirrors every placed control inside window within its parent, once, if window is laid
// out right to left; a label's caption then stands at the label's right edge, whatever
// the direction of its own text (a date, an English name).
void mirrorPlaced(QWidget *window);

// The direction a caption is read in: its first letter's, left to right where it has
// none. A control draws its caption in that direction, whichever way its window is laid
// out, so that punctuation at the end of an English caption stays at its end in a
// window laid out right to left.
Qt::LayoutDirection textDirection(const QString &caption);
