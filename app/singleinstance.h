// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// One Kalvori per settings file. Two programs over one config.ini would each save the
// choices they show, the last to save winning with stale ones; so a start over a file
// that a running Kalvori keeps hands over to that one and ends, and the running one shows
// its main window.
//
// They meet on the D-Bus session bus, as desktop applications do: the first start owns a
// well-known name made of the application id and a digest of the settings file's path,
// and answers org.freedesktop.Application.Activate under it. A later start over the same
// file finds the name taken and calls Activate, passing on what its launcher gave it to
// bring a window to the front: the Wayland activation token and the X11 startup id, as the
// platform data "activation-token" and "desktop-startup-id". Where there is no session
// bus, every start runs as its own.

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// What the launcher gave this start to bring its window to the front.
struct Activation
{
    QString activationToken; // XDG_ACTIVATION_TOKEN (Wayland)
    QString startupId; // DESKTOP_STARTUP_ID (X11)

    // From the environment. Read before QApplication exists: Qt's X11 platform takes
    // DESKTOP_STARTUP_ID out of the environment as it starts.
    static Activation fromEnvironment();
};

// The settings file as one file, whatever the name it is reached by: the canonical path of
// the file, or where it does not exist yet, of the nearest folder above it that does, with
// the rest of the path after it. A folder named through a link, or relatively, is the
// same folder.
QString settingsFileIdentity(const QString &path);

// The well-known bus name for a settings file's identity: the application id, then "i"
// and 32 hex digits of its SHA-256 (an element of a bus name may not begin with a digit).
QString instanceBusName(const QString &identity);

class SingleInstance : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    enum class Role {
        First, // this program keeps the file; later starts over it come to this one
        HandedOver, // another Kalvori keeps the file and now shows its window
        Alone, // no session bus, or no answer on it: this program runs as its own
    };

    // Shows the main window for an activation; false when there is none to show (the
    // program is ending).
    using Handler = std::function<bool(const Activation &)>;

    explicit SingleInstance(const QString &settingsFile, QObject *parent = nullptr);
    ~SingleInstance() override;

    Role claim(const Activation &launch);
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Gives the name up, so that a start from now on runs as its own.
    void release();

    QString busName() const { return name_; }

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &platform_data);

private:
    QString name_;
    QString path_;
    Handler handler_;
    bool owned_ = false;
};
