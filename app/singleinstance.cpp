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

namespace {

const QString Interface = QStringLiteral("org.freedesktop.Application");

// Long enough for a Kalvori that is busy for a moment, short enough that a start whose
// running Kalvori hangs is not kept waiting for long before it runs as its own.
constexpr int ActivateTimeoutMs = 5000;

// A name taken again and again by programs that then do not answer is given up on.
constexpr int Attempts = 3;

} // namespace

Activation Activation::fromEnvironment()
{
    return { qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), qEnvironmentVariable("DESKTOP_STARTUP_ID") };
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

QString instanceBusName(const QString &identity)
{
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(identity), QCryptographicHash::Sha256);
    return QString::fromLatin1(ApplicationId) + QStringLiteral(".i") + QString::fromLatin1(digest.toHex().left(32));
}

SingleInstance::SingleInstance(const QString &settingsFile, QObject *parent)
    : QObject(parent), name_(instanceBusName(settingsFileIdentity(settingsFile)))
{
    // The object path of the freedesktop Application interface is its bus name, with the
    // dots made slashes.
    path_ = QLatin1Char('/') + QString(name_).replace(QLatin1Char('.'), QLatin1Char('/'));
}

SingleInstance::~SingleInstance()
{
    release();
}

SingleInstance::Role SingleInstance::claim(const Activation &launch)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Role::Alone;
    // The object is in place before the name is taken, so that a call that comes as soon as
    // the name is ours finds it.
    if (!bus.registerObject(path_, this, QDBusConnection::ExportScriptableSlots))
        return Role::Alone;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
            name_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid())
            break; // the bus refuses the name: nothing to meet over
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            owned_ = true;
            return Role::First;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(name_, path_, Interface, QStringLiteral("Activate"));
        QVariantMap platformData;
        if (!launch.activationToken.isEmpty())
            platformData.insert(QStringLiteral("activation-token"), launch.activationToken);
        if (!launch.startupId.isEmpty())
            platformData.insert(QStringLiteral("desktop-startup-id"), launch.startupId);
        call << platformData;
        QElapsedTimer waited;
        waited.start();
        const QDBusMessage answer = bus.call(call, QDBus::Block, ActivateTimeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            bus.unregisterObject(path_);
            return Role::HandedOver;
        }
        // The Kalvori that had the name is ending, or has ended meanwhile: the name is
        // free again, or about to be. One that does not answer at all is not waited for
        // a second time.
        if (waited.elapsed() >= ActivateTimeoutMs)
            break;
    }
    bus.unregisterObject(path_);
    return Role::Alone;
}

void SingleInstance::release()
{
    if (!owned_)
        return;
    owned_ = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.interface())
        bus.interface()->unregisterService(name_);
    bus.unregisterObject(path_);
}

void SingleInstance::Activate(const QVariantMap &platform_data)
{
    const Activation activation { platform_data.value(QStringLiteral("activation-token")).toString(),
        platform_data.value(QStringLiteral("desktop-startup-id")).toString() };
    if (!handler_ || !handler_(activation)) {
        // The caller then runs as its own.
        sendErrorReply(QDBusError::Failed, QStringLiteral("Kalvori is ending"));
    }
}
