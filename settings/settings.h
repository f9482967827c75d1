// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The settings file and the date style.
//
// Two choices of the main window outlive the program in "config.ini", resolved against
// the current working directory: whether the main window closes itself when it opens
// another window, and whether dates are written month first. The file is two lines, each
// ended by CR LF:
//
//   0            ShutState: 0 clear, 1 ticked, 2 greyed
//   #TRUE#       MonthFirst: "#TRUE#" or "#FALSE#"
//
// so it is always 11 or 12 bytes long. Writing replaces the file in one step (the new
// content is written into a file without a name, which then takes the place of the old
// one), so a crash or a full disk never leaves half a file. The user's file stays the
// user's: a link to it stays a link and the file it names is replaced, and the file keeps
// its permissions and, where the process may give them, its owner and group. Where its
// directory takes no new name (read-only, immutable), the file is rewritten where it is.
// Reading is lenient with hand-edited files and reads at most the first two lines,
// however large the file is; what it cannot use falls back to the defaults (box clear,
// and month first exactly when the user's locale writes the month first).
//
// A save replaces only what is Kalvori's: a missing file, or a regular file that holds
// Kalvori's settings (isSettingsFile) and that the user has not locked by taking its
// write permission away. A pipe, a socket, a device or a folder, another program's file
// and a locked file are left exactly as they are, and the save is refused with a reason
// that says what is there. What is judged is what the name holds at the moment of the
// save, through descriptors opened then; a pipe or a device is never opened at all.
// Saves running at once, in this process or another, each use a temporary name of their
// own, and never remove one that another save is using.
//
// Settings that could not be saved are not lost for the run: until a save succeeds,
// loading gives them instead of what the file holds, so every window still shows the
// user's choice.

#include "platform/calendar.h"

#include <QIODevice>
#include <QString>

#include <optional>

struct Settings
{
    short ShutState = 0;
    bool MonthFirst = false;
};

struct DateStyle
{
    QString Pattern; // "mm/dd/yyyy" or "dd/mm/yyyy"
    QString Label; // "American Style " or "European Style "

    // The order the style writes day and month in, and so reads them back.
    DateOrder order() const;
    // The pattern as dates are written in it, with the locale's separator: "dd.mm.yyyy".
    QString writtenForm(const DateLocale &locale) const;
    // date written in the style: "21.12.1998".
    QString write(CivilTime date, const DateLocale &locale) const;
    // The style's name as the calculators show it: "European Style dd/mm/yyyy".
    QString name() const { return Label + Pattern; }
};

inline const QString SettingsFileName = QStringLiteral("config.ini");

// Where the file is kept. By default it is the relative name config.ini, resolved against
// whatever the working directory is at each access; once a folder is set, it is
// config.ini in that folder. An empty folder goes back to the working directory.
void setSettingsFolder(const QString &folder);
QString settingsFolder();
// The name each access opens: "config.ini", or the folder's path with it.
QString settingsFileName();
// The file's absolute path, as messages name it.
QString settingsFilePath();

// The exact bytes the file holds for these settings.
QByteArray settingsFileContent(const Settings &settings);

// A settings file is never longer than this; a longer file is some other program's.
inline constexpr qint64 MaxSettingsFileSize = 4096;

// Whether content is Kalvori's own settings file, the only kind a save replaces: what the
// lenient reading takes as its two lines, and nothing else. That is, at most
// MaxSettingsFileSize bytes, and either blank (empty, or blank lines only), or:
//  - line 1 a check-box value: 0, 1 or 2, leading zeros allowed ("002");
//  - line 2 a date style: TRUE or FALSE in any case, with or without a # on each side;
//  - each line ended by LF or CR LF (the last one may have no ending) and at most 255
//    characters long, blanks (spaces, tabs) around each value allowed;
//  - after them nothing but blank lines.
// So a third line of content, sections, keys, JSON, binary bytes, or a line that is
// neither a check-box value nor a date style make the file another program's.
bool isSettingsFile(const QByteArray &content);

// What a save came to: saved, or not saved, with the reason to tell the user.
struct SaveResult
{
    static SaveResult success() { return { true, {}, false }; }
    static SaveResult failure(QString reason) { return { false, std::move(reason), false }; }
    static SaveResult refusal(QString reason) { return { false, std::move(reason), true }; }

    bool saved = false;
    QString reason; // why it was not saved; empty when it was
    bool refused = false; // not saved on purpose: what is there is not Kalvori's to replace

    explicit operator bool() const { return saved; }
};

// Writes the file. A failure or a refusal leaves any old file as it was (short of a
// rewrite in place that fails halfway), and the settings are kept for LoadSettings until
// a save succeeds.
SaveResult SaveSettings(const Settings &settings);

// Reads the file; whatever is missing or unusable takes its default. After a failed save
// in this working directory, gives the settings that save could not write.
Settings LoadSettings(const DateLocale &locale);

// Reads settings from the start of file, as LoadSettings does from config.ini.
Settings readSettings(QIODevice &file, const DateLocale &locale);

// The style for a stored MonthFirst: the American one when it equals comparand.
DateStyle ResolveDateStyle(bool monthFirst, bool comparand);
