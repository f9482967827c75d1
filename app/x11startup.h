// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Completing on X11 a start that another start handed over to this program. Its launcher
// gave that start a startup id (DESKTOP_STARTUP_ID) and shows busy feedback until a
// window of the launch appears; window managers also weigh the time in the id (its
// "_TIME" part, the user's action that launched it) against focus stealing. Qt does all
// this for the windows of its own start only, so here the window that answers the
// launch takes its id (_NET_STARTUP_ID), asks to be activated with the launch's time, and
// the launch is reported complete ("remove"), as the freedesktop.org startup
// notification protocol has it.

#include <QString>

class QWidget;

// Does nothing off X11, or without an id.
void completeX11Startup(QWidget *window, const QString &startupId);

// The time of the user's action in a startup id ("..._TIME12345"), or 0 where it names none.
quint32 startupIdTime(const QString &startupId);

// The startup notification message that reports the launch complete.
QByteArray startupRemoveMessage(const QString &startupId);
