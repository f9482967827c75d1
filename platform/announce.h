// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Having a screen reader speak a new result now, wherever the keyboard focus is, without
// moving it. From Qt 6.8 on the toolkit announces a text itself. Before, each window has
// a notice: an object of the notification role, out of sight and out of the focus chain,
// named by the text and shown anew for each, which Orca speaks each time it is shown.
//
// How a screen reader finds a notice (standing apart from its window) is the
// accessibility unit's business (accessibility.h), installed by the Runtime before any
// window is built; this unit knows no more of it than isNotice tells.

class QObject;
class QString;
class QWidget;

// Has a screen reader speak text now, on behalf of source, wherever the focus is. Without
// an accessibility bus it does nothing.
void announce(QWidget *source, const QString &text);

// Whether object is a window's notice; never from Qt 6.8 on, where there is none.
bool isNotice(const QObject *object);
