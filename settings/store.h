// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The store of the settings file: where config.ini is kept, loading and saving it, and
// what the user is told when a save cannot be done. The program owns one store and hands
// it to the windows that read or write the settings, as it hands them the clock.
//
// By default the file is the relative name config.ini, resolved against whatever the
// working directory is at each access; once a folder is set, it is config.ini in that
// folder, which the first save makes (private to the user) when it is missing.
//
// A save replaces only what is Kalvori's (safereplace.h, with the format's rule for
// Kalvori's own file): a missing file, or a regular file that holds Kalvori's settings and
// that the user has not locked by taking its write permission away. Anything else is left
// exactly as it is, and the save is refused with a reason that says what is there.
//
// Settings that could not be saved are not lost for the run: until a save succeeds,
// loading that file gives them instead of what it holds, so every window still shows the
// user's choice.

#include "format.h"
#include "platform/safereplace.h"

#include <QString>

#include <optional>

// What a save came to: saved, or not saved, with the reason to tell the user.
struct SaveResult
{
    static SaveResult success() { return { true, {}, false }; }
    static SaveResult failure(QString reason) { return { false, std::move(reason), false }; }
    static SaveResult refusal(QString reason) { return { false, std::move(reason), true }; }

    bool saved = false;
    QString reason; // why it was not saved, in a sentence or two; empty when it was
    bool refused = false; // not saved on purpose: what is there is not Kalvori's to replace

    explicit operator bool() const { return saved; }
};

class SettingsStore
{
public:
    // system: the calls the file is replaced and read through; a test passes its own.
    explicit SettingsStore(const SystemCalls &system = realSystemCalls());

    // Where the file is kept: empty for the working directory.
    void setFolder(const QString &folder) { folder_ = folder; }
    QString folder() const { return folder_; }
    // The name each access opens: "config.ini", or the folder's path with it.
    QString fileName() const;
    // The file's absolute path, as messages name it.
    QString filePath() const;

    // Writes the file. A failure or a refusal leaves any old file as it was (short of a
    // rewrite in place that fails halfway), and the settings are kept for LoadSettings
    // until a save succeeds.
    SaveResult SaveSettings(const Settings &settings);

    // Reads the file; whatever is missing or unusable takes its default. After a failed
    // save of this same file, gives the settings that save could not write.
    Settings LoadSettings(const DateLocale &locale) const;

    // The warning for a save that failed: which file, why, and what that means for the
    // choices; ending: the save was the program's last.
    QString unsavedWarning(const SaveResult &result, bool ending = false) const;

private:
    SaveResult save(const QByteArray &content) const;

    // The settings a save could not write, and the file they were meant for.
    struct Unsaved
    {
        QString file;
        Settings settings;
    };

    const SystemCalls &system_;
    QString folder_;
    std::optional<Unsaved> unsaved_;
};
