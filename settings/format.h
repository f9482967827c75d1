// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The settings file's format: the two choices of the main window, as "config.ini" holds
// them. Two lines, each ended by CR LF:
//
//   0            ShutState: 0 clear, 1 ticked, 2 greyed
//   #TRUE#       MonthFirst: "#TRUE#" or "#FALSE#"
//
// so a file Kalvori writes is always 11 or 12 bytes long. Reading is lenient with files
// edited by hand and takes at most the first two lines, however large the file is; what
// it cannot use takes the default (box clear, and month first exactly when the user's
// locale writes the month first). Pure functions: what is on disk is the store's
// (store.h).

#include "platform/calendar.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct Settings
{
    short ShutState = 0;
    bool MonthFirst = false;
};

inline const QString SettingsFileName = QStringLiteral("config.ini");

// A settings file is never longer than this; a longer file is some other program's.
inline constexpr qsizetype MaxSettingsFileSize = 4096;

// The longest line, without its ending, of a settings file. The reading takes a line of
// up to one character more when it ends in CR LF, and two more when it ends in LF.
inline constexpr qsizetype MaxSettingsLineLength = 255;

// The exact bytes the file holds for these settings.
QByteArray settingsFileContent(const Settings &settings);

// The settings a file holds, from its first bytes: at least SettingsReadLength of them,
// or the whole file where it is shorter.
Settings readSettings(QByteArrayView start, const DateLocale &locale);
inline constexpr qsizetype SettingsReadLength = MaxSettingsFileSize + 1;

// Whether content is Kalvori's own settings file, the only kind a save replaces: what the
// lenient reading takes as its two lines, and nothing else. That is, at most
// MaxSettingsFileSize bytes, and either blank (empty, or blank lines only), or:
//  - line 1 a check-box value: 0, 1 or 2, leading zeros allowed ("002");
//  - line 2 a date style: TRUE or FALSE in any case, with or without a # on each side;
//  - each line ended by LF or CR LF (the last one may have no ending) and at most
//    MaxSettingsLineLength characters long, blanks (spaces, tabs) around each value
//    allowed;
//  - after them nothing but blank lines.
// So a third line of content, sections, keys, JSON, binary bytes, or a line that is
// neither a check-box value nor a date style make the file another program's.
bool isSettingsFile(QByteArrayView content);

// What a settings file rewritten where it is gets written over it before it is cut to
// content's length: content, then line endings over the rest of an old file of oldSize
// bytes. So a save killed before the cut leaves the new settings and blank lines after
// them, which is still Kalvori's own file.
QByteArray paddedSettingsContent(QByteArrayView content, qsizetype oldSize);
