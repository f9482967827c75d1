// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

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

// What a save found that is not Kalvori's to replace, after "It" or "which", and how the
// user lets Kalvori keep the settings where there is a way.
struct Refusal
{
    QString what;
    QString remedy;
};

std::optional<Refusal> refusalOf(ReplaceStatus status)
{
    const auto node = [](const char *kind) {
        return Refusal { QStringLiteral("is %1, not a settings file").arg(QLatin1String(kind)), {} };
    };
    switch (status) {
    case ReplaceStatus::Pipe:
        return node("a named pipe");
    case ReplaceStatus::Socket:
        return node("a socket");
    case ReplaceStatus::CharacterDevice:
        return node("a character device");
    case ReplaceStatus::BlockDevice:
        return node("a block device");
    case ReplaceStatus::Folder:
        return node("a folder");
    case ReplaceStatus::OtherNode:
        return node("not a regular file");
    case ReplaceStatus::NotOwn:
        return Refusal { QStringLiteral("looks like another program's file"),
            QStringLiteral("To let Kalvori keep your choices, move that file away.") };
    case ReplaceStatus::Locked:
        return Refusal { QStringLiteral("has no write permission, which Kalvori takes as a lock"),
            QStringLiteral("To let Kalvori keep your choices, make the file writable.") };
    default:
        return std::nullopt;
    }
}

// The reason a replace of name gives the user.
SaveResult resultOf(const ReplaceResult &replaced, const std::string &name)
{
    const bool throughLinks = replaced.path != absolutePath(name);
    if (const auto refusal = refusalOf(replaced.status)) {
        QString reason = throughLinks ? QStringLiteral("It leads to %1, which %2, so Kalvori leaves it as it is.")
                                            .arg(decoded(replaced.path), refusal->what)
                                      : QStringLiteral("It %1, so Kalvori leaves it as it is.").arg(refusal->what);
        if (!refusal->remedy.isEmpty())
            reason += QLatin1Char(' ') + refusal->remedy;
        return SaveResult::refusal(reason);
    }
    switch (replaced.status) {
    case ReplaceStatus::Replaced:
    case ReplaceStatus::Unchanged:
        return SaveResult::success();
    case ReplaceStatus::LinkLoop:
        return SaveResult::failure(QStringLiteral("It is a loop of links, or a chain of links too long to follow."));
    case ReplaceStatus::MissingFolder:
        if (throughLinks)
            return SaveResult::failure(
                QStringLiteral("It leads to %1, in a folder that does not exist.").arg(decoded(replaced.path)));
        return SaveResult::failure(QStringLiteral("The folder %1 does not exist.").arg(folderOf(replaced.path)));
    case ReplaceStatus::FolderRemoved:
        return SaveResult::failure(QStringLiteral("The folder %1 no longer exists.").arg(folderOf(replaced.path)));
    case ReplaceStatus::KeptChanging:
        return SaveResult::failure(QStringLiteral("It kept changing while Kalvori was saving it."));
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
            return SaveResult::failure(
                QStringLiteral("The folder %1 cannot be made: part of its path is a file, not a folder.")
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
    const QString warning
        = QStringLiteral("The settings could not be saved to %1.\n\n%2").arg(filePath(), result.reason);
    if (ending)
        return warning;
    return warning
        + QStringLiteral("\n\nYour choices still hold until Kalvori ends, but will not be remembered after that.");
}
