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
//  - A control that a window keeps out of sight, which no sighted user can see or reach,
//    is not in the window's tree and offers no action; a tool that holds its interface
//    all the same (events of it reach every listener) can do nothing with it.
//  - A window's notice (announce.h) stands apart from its window.
//
// Kalvori's controls are known by their classes (label.h, commandbutton.h, ...), a window
// by the AccessibleWindow it is. The Runtime installs these interfaces once, before it
// builds any window: with a screen reader listening, the toolkit builds a control's
// interface as soon as its caption is set, in the control's constructor, and keeps it.

#include <QObject>

// What a window tells a screen reader of itself beyond what the toolkit knows.
class AccessibleWindow
{
public:
    virtual ~AccessibleWindow() = default;

    // Whether this is the program's main window: a frame, where every other is a dialog.
    virtual bool isMainWindow() const = 0;
};
#define AccessibleWindow_iid "org.example.Kalvori.AccessibleWindow"
Q_DECLARE_INTERFACE(AccessibleWindow, AccessibleWindow_iid)

// Makes the interfaces above those the toolkit builds for Kalvori's windows and
// controls. Installing more than once does nothing more.
void installAccessibleFactory();
