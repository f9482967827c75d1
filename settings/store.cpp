// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// The C library's own words for an error, in the language it takes from the same
// variables as Kalvori.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString decoded(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The folder part of an absolute path.
QString folderOf(const std::string &path)
{
    return QFileInfo(decoded(path)).path();
}

QString translated(const char *text)
{
    return QCoreApplication::translate("SettingsStore", text);
}

// What a save found that is not Kalvori's to replace, as the warning says it: of the
// file itself, or of what its links lead to (%1), and how the user lets Kalvori keep
// the settings where there is a way.
struct Refusal
{
    const char *direct;
    const char *throughLinks;
    const char *remedy;
};

std::optional<Refusal> refusalOf(ReplaceStatus status)
{
    switch (status) {
    case ReplaceStatus::Pipe:
        return Refusal { QT_TRANSLATE_NOOP("SettingsStore",
                             "It is a named pipe, not a settings file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is."),
            nullptr };
    case ReplaceStatus::Socket:
        return Refusal { QT_TRANSLATE_NOOP(
                             "SettingsStore", "It is a socket, not a settings file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is."),
            nullptr };
    case ReplaceStatus::CharacterDevice:
        return Refusal { QT_TRANSLATE_NOOP("SettingsStore",
                             "It is a character device, not a settings file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is."),
            nullptr };
    case ReplaceStatus::BlockDevice:
        return Refusal { QT_TRANSLATE_NOOP("SettingsStore",
                             "It is a block device, not a settings file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is."),
            nullptr };
    case ReplaceStatus::Folder:
        return Refusal { QT_TRANSLATE_NOOP(
                             "SettingsStore", "It is a folder, not a settings file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is."),
            nullptr };
    case ReplaceStatus::OtherNode:
        return Refusal { QT_TRANSLATE_NOOP("SettingsStore",
                             "It is not a regular file, not a settings file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is."),
            nullptr };
    case ReplaceStatus::NotOwn:
        return Refusal { QT_TRANSLATE_NOOP(
                             "SettingsStore", "It looks like another program's file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which looks like another program's file, so Kalvori leaves it as it is."),
            QT_TRANSLATE_NOOP("SettingsStore", "To let Kalvori keep your choices, move that file away.") };
    case ReplaceStatus::Locked:
        return Refusal { QT_TRANSLATE_NOOP("SettingsStore",
                             "It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it "
                             "is."),
            QT_TRANSLATE_NOOP("SettingsStore",
                "It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it "
                "as it is."),
            QT_TRANSLATE_NOOP("SettingsStore", "To let Kalvori keep your choices, make the file writable.") };
    default:
        return std::nullopt;
    }
}

// The reason a replace of name gives the user.
SaveResult resultOf(const ReplaceResult &replaced, const std::string &name)
{
    const bool throughLinks = replaced.path != absolutePath(name);
    if (const auto refusal = refusalOf(replaced.status)) {
        QString reason = throughLinks ? translated(refusal->throughLinks).arg(decoded(replaced.path))
                                      : translated(refusal->direct);
        if (refusal->remedy)
            reason += QLatin1Char(' ') + translated(refusal->remedy);
        return SaveResult::refusal(reason);
    }
    switch (replaced.status) {
    case ReplaceStatus::Replaced:
    case ReplaceStatus::Unchanged:
        return SaveResult::success();
    case ReplaceStatus::LinkLoop:
        return SaveResult::failure(QCoreApplication::translate(
            "SettingsStore", "It is a loop of links, or a chain of links too long to follow."));
    case ReplaceStatus::MissingFolder:
        if (throughLinks)
            return SaveResult::failure(
                QCoreApplication::translate("SettingsStore", "It leads to %1, in a folder that does not exist.")
                    .arg(decoded(replaced.path)));
        return SaveResult::failure(
            QCoreApplication::translate("SettingsStore", "The folder %1 does not exist.").arg(folderOf(replaced.path)));
    case ReplaceStatus::FolderRemoved:
        return SaveResult::failure(QCoreApplication::translate("SettingsStore", "The folder %1 no longer exists.")
                                       .arg(folderOf(replaced.path)));
    case ReplaceStatus::KeptChanging:
        return SaveResult::failure(
            QCoreApplication::translate("SettingsStore", "It kept changing while Kalvori was saving it."));
    default:
        return SaveResult::failure(systemReason(replaced.error));
    }
}

// A folder set for the settings that does not exist yet is made when a save needs it,
// with any folder above it that is missing, private to the user (0700), as the XDG base
// directory rules ask for the folders they name.
int makeSettingsFolder(const QString &absoluteFolder)
{
    const QByteArray path = QFile::encodeName(absoluteFolder);
    struct stat st;
    if (::stat(path.constData(), &st) == 0)
        return 0; // there already (a file of that name fails the save with its own reason)
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            return 0;
    }
}

} // namespace

SettingsStore::SettingsStore(const SystemCalls &system) : system_(system)
{ }

QString SettingsStore::fileName() const
{
    return folder_.isEmpty() ? SettingsFileName : folder_ + QLatin1Char('/') + SettingsFileName;
}

QString SettingsStore::filePath() const
{
    return decoded(absolutePath(QFile::encodeName(fileName()).toStdString()));
}

SaveResult SettingsStore::save(const QByteArray &content) const
{
    const QString absoluteFolder
        = folder_.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder_).absoluteFilePath());
    if (const int error = absoluteFolder.isEmpty() ? 0 : makeSettingsFolder(absoluteFolder)) {
        if (error == ENOTDIR)
            return SaveResult::failure(QCoreApplication::translate(
                "SettingsStore", "The folder %1 cannot be made: part of its path is a file, not a folder.")
                                           .arg(absoluteFolder));
        return SaveResult::failure(systemReason(error));
    }
    const ReplacePolicy policy {
        MaxSettingsFileSize,
        [](std::string_view file) { return isSettingsFile(QByteArrayView(file.data(), qsizetype(file.size()))); },
        [](std::string_view bytes, std::size_t oldSize) {
            return paddedSettingsContent(QByteArrayView(bytes.data(), qsizetype(bytes.size())), qsizetype(oldSize))
                .toStdString();
        },
    };
    const std::string name = QFile::encodeName(fileName()).toStdString();
    return resultOf(
        replaceFile(name, std::string_view(content.constData(), std::size_t(content.size())), policy, system_), name);
}

SaveResult SettingsStore::SaveSettings(const Settings &settings)
{
    SaveResult result = save(settingsFileContent(settings));
    if (result)
        unsaved_.reset();
    else
        unsaved_ = Unsaved { filePath(), settings };
    return result;
}

Settings SettingsStore::LoadSettings(const DateLocale &locale) const
{
    if (unsaved_ && unsaved_->file == filePath())
        return unsaved_->settings;
    const auto start
        = readRegularFile(QFile::encodeName(fileName()).toStdString(), std::size_t(SettingsReadLength), system_);
    return readSettings(start ? QByteArrayView(start->data(), qsizetype(start->size())) : QByteArrayView(), locale);
}

QString SettingsStore::unsavedWarning(const SaveResult &result, bool ending) const
{
    if (ending)
        //: %1 is the file's path, %2 the reason, a sentence or two.
        return QCoreApplication::translate("SettingsStore", "The settings could not be saved to %1.\n\n%2")
            .arg(filePath(), result.reason);
    return QCoreApplication::translate("SettingsStore",
        "The settings could not be saved to %1.\n\n%2\n\nYour choices still hold until Kalvori ends, but "
        "will not be remembered after that.")
        .arg(filePath(), result.reason);
}
