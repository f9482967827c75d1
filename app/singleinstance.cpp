// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "singleinstance.h"

#include "application.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Interface = QStringLiteral("org.freedesktop.Application");

// What a start passes on in Activate's platform data: the device and inode of its
// settings folder (settingsFolderIdentity).
const QString FolderKey = QStringLiteral("org.example.Kalvori.settings-folder");

// Long enough for a Kalvori that is busy for a moment, short enough that a start whose
// running Kalvori hangs is not kept waiting for long before it runs as its own.
constexpr int ActivateTimeoutMs = 5000;

// A name taken again and again by programs that then do not answer is given up on.
constexpr int Attempts = 3;

// A path in a D-Bus address: every byte but [-0-9A-Za-z_/.\*] written %XX.
QByteArray addressEscaped(const QByteArray &path)
{
    static const QByteArray plain = QByteArrayLiteral("-_/.\\*");
    QByteArray out;
    for (const char c : path) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || plain.contains(c))
            out += c;
        else
            out += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    }
    return out;
}

} // namespace

Activation Activation::fromEnvironment()
{
    return { qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), qEnvironmentVariable("DESKTOP_STARTUP_ID") };
}

QByteArray sessionBusAddress(const QByteArray &variable, const QByteArray &runtimeDir)
{
    if (!variable.isEmpty())
        return variable;
    // The XDG rules ignore a relative XDG_RUNTIME_DIR; a socket another user owns is not
    // this user's bus.
    if (!runtimeDir.startsWith('/'))
        return {};
    const QByteArray socket = runtimeDir + "/bus";
    struct stat st
    { };
    if (::stat(socket.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid())
        return {};
    return "unix:path=" + addressEscaped(socket);
}

void chooseSessionBus()
{
    const QByteArray address = sessionBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.isEmpty() ? QByteArrayLiteral("disabled:") : address);
}

QString settingsFileIdentity(const QString &path)
{
    const QFileInfo file(path);
    if (const QString canonical = file.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    QString existing = QDir::cleanPath(file.absoluteFilePath());
    QStringList rest;
    while (true) {
        const QFileInfo at(existing);
        if (const QString canonical = at.canonicalFilePath(); !canonical.isEmpty() || at.isRoot())
            return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + QLatin1Char('/') + rest.join(u'/'));
        rest.prepend(at.fileName());
        existing = at.absolutePath();
    }
}

QString settingsFolderIdentity(const QString &path)
{
    // Looked at as the saves name it, relative to the working folder where the path is:
    // a working folder that was removed has no path any more, but is still there.
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    QString folder = canonical.isEmpty() ? file.path() : QFileInfo(canonical).path();
    QStringList rest;
    struct stat st
    { };
    while (::stat(QFile::encodeName(folder).constData(), &st) != 0) {
        const QFileInfo at(folder);
        const QString above = at.path();
        if (above == folder)
            return {};
        rest.prepend(at.fileName());
        folder = above;
    }
    return QStringLiteral("%1:%2/%3").arg(st.st_dev).arg(st.st_ino).arg(rest.join(u'/'));
}

QString displayIdentity(
    const QString &platform, const QString &x11Display, const QString &waylandDisplay, const QString &runtimeDir)
{
    if (platform == QLatin1String("xcb")) {
        // [host]:number[.screen]: every screen of a display is that display, and "unix"
        // is the local host, as no host is.
        const qsizetype colon = x11Display.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            return QStringLiteral("x11:") + x11Display;
        QString host = x11Display.left(colon), number = x11Display.mid(colon + 1);
        if (host == QLatin1String("unix"))
            host.clear();
        if (const qsizetype dot = number.indexOf(QLatin1Char('.')); dot >= 0)
            number.truncate(dot);
        return QStringLiteral("x11:%1:%2").arg(host, number);
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        // The compositor's socket, named relative to XDG_RUNTIME_DIR unless absolute.
        QString socket = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
        if (!QDir::isAbsolutePath(socket))
            socket = runtimeDir + QLatin1Char('/') + socket;
        return QStringLiteral("wayland:") + QDir::cleanPath(socket);
    }
    return platform;
}

QString instanceBusName(const QString &identity, const QString &display)
{
    const QByteArray digest
        = QCryptographicHash::hash(QFile::encodeName(identity) + '\0' + display.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(ApplicationId) + QStringLiteral(".i") + QString::fromLatin1(digest.toHex().left(32));
}

SingleInstance::SingleInstance(const QString &settingsFile, const QString &displayOption, QObject *parent)
    : QObject(parent), settingsFile_(settingsFile)
{
    const QString x11Display = displayOption.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayOption;
    name_ = instanceBusName(settingsFileIdentity(settingsFile),
        displayIdentity(QGuiApplication::platformName(), x11Display, qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("XDG_RUNTIME_DIR")));
    // The object path of the freedesktop Application interface is its bus name, with the
    // dots made slashes.
    path_ = QLatin1Char('/') + QString(name_).replace(QLatin1Char('.'), QLatin1Char('/'));
}

SingleInstance::~SingleInstance()
{
    if (asking_)
        asking_->wait();
    release();
}

void SingleInstance::requestName()
{
    if (asking_)
        return;
    asking_.reset(QThread::create([this] { answer_ = askForName(); }));
    asking_->start();
}

SingleInstance::Answer SingleInstance::askForName()
{
    // The connection is made here too: it takes round trips of its own. QDBusConnection
    // may be used from any thread; the object stays in the main one, where calls to it are
    // delivered.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Answer::NoBus;
    // The object is in place before the name is taken, so that a call that comes as soon as
    // the name is ours finds it.
    if (!bus.registerObject(path_, this, QDBusConnection::ExportScriptableSlots))
        return Answer::NoBus;
    registered_ = true;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        name_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return Answer::Refused; // the bus refuses the name: nothing to meet over
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Answer::Owned : Answer::Taken;
}

SingleInstance::Role SingleInstance::claim(const Activation &launch)
{
    requestName();
    asking_->wait();
    Answer answer = answer_;
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (int attempt = 0; answer == Answer::Taken && attempt < Attempts; ++attempt) {
        QDBusMessage call = QDBusMessage::createMethodCall(name_, path_, Interface, QStringLiteral("Activate"));
        QVariantMap platformData;
        if (!launch.activationToken.isEmpty())
            platformData.insert(QStringLiteral("activation-token"), launch.activationToken);
        if (!launch.startupId.isEmpty())
            platformData.insert(QStringLiteral("desktop-startup-id"), launch.startupId);
        platformData.insert(FolderKey, settingsFolderIdentity(settingsFile_));
        call << platformData;
        QElapsedTimer waited;
        waited.start();
        const QDBusMessage reply = bus.call(call, QDBus::Block, ActivateTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            bus.unregisterObject(path_);
            registered_ = false;
            return Role::HandedOver;
        }
        // The Kalvori that had the name is ending, has ended meanwhile, or keeps another
        // file: the name is free again, or about to be. One that does not answer at all is
        // not waited for a second time.
        if (waited.elapsed() >= ActivateTimeoutMs)
            break;
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> again = bus.interface()->registerService(
            name_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!again.isValid())
            break;
        answer = again.value() == QDBusConnectionInterface::ServiceRegistered ? Answer::Owned : Answer::Taken;
    }
    if (answer == Answer::Owned) {
        owned_ = true;
        return Role::First;
    }
    if (registered_) {
        bus.unregisterObject(path_);
        registered_ = false;
    }
    return Role::Alone;
}

void SingleInstance::release()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (owned_) {
        owned_ = false;
        if (bus.interface())
            bus.interface()->unregisterService(name_);
    }
    if (registered_) {
        registered_ = false;
        bus.unregisterObject(path_);
    }
}

void SingleInstance::Activate(const QVariantMap &platform_data)
{
    const QString folder = platform_data.value(FolderKey).toString();
    if (!folder.isEmpty() && folder != settingsFolderIdentity(settingsFile_)) {
        // The start is over the file its path leads to now, which is not this program's
        // (whose folder was removed or replaced): the name goes to it, and it runs as its
        // own. Given up before the answer goes, so that the name is free when it arrives.
        setDelayedReply(true);
        QTimer::singleShot(0, this,
            [this,
                refusal = message().createErrorReply(
                    QDBusError::Failed, QStringLiteral("Kalvori keeps another settings file here"))] {
                release();
                QDBusConnection::sessionBus().send(refusal);
            });
        return;
    }
    const Activation activation { platform_data.value(QStringLiteral("activation-token")).toString(),
        platform_data.value(QStringLiteral("desktop-startup-id")).toString() };
    if (!handler_ || !handler_(activation)) {
        // The caller then runs as its own.
        sendErrorReply(QDBusError::Failed, QStringLiteral("Kalvori is ending"));
    }
}
