// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Who the running program says it is, to the desktop: its name, version, desktop entry
// and window icon, so the taskbar and the window switcher show Kalvori as installed.

class QApplication;

inline constexpr const char *ApplicationId = "org.example.Kalvori";

// The version, as CMake's project() gives it ("2.0.0"): the one place it is typed.
const char *kalvoriVersion();

void describeApplication(QApplication &app);
