// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// What a screen reader finds in a window, beyond what the toolkit tells it of its own.
//
//  - A window is a frame (the main window) or a dialog (every other), named by its
//    caption, and a frame holds the command buttons that lie over it.
//  - A label that a click acts on offers that click as its Press action.
//  - Every action on an option, a check box or a command button (Press or Toggle) is a
//    click, as a user's, so the option already selected recomputes its result.
//  - A result's new caption is spoken wherever the keyboard focus is (announce).
//
// The controls (controls.h) and windows (forms.h) install these interfaces themselves
// before they first set a caption; nothing else needs to call installAccessibleFactory.

class QString;
class QWidget;

// Makes the interfaces above those the toolkit builds for Kalvori's windows and
// controls. Installing more than once does nothing more.
void installAccessibleFactory();

// Has a screen reader speak text now, on behalf of source, wherever the focus is. Without
// an accessibility bus it does nothing.
void announce(QWidget *source, const QString &text);
