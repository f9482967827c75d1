// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// One Kalvori per settings file and display. Two programs over one config.ini would each
// save the choices they show, the last to save winning with stale ones; so a start over a
// file that a running Kalvori keeps, on the display that one shows its windows on, hands
// over to that one and ends, and the running one shows its main window. A start on
// another display (another X display, another Wayland socket) shows its own window there.
//
// They meet on the D-Bus session bus, as desktop applications do: the first start owns a
// well-known name made of the application id and a digest of the settings file's path and
// the display, and answers org.freedesktop.Application.Activate under it. A later start
// over the same file finds the name taken and calls Activate, passing on what its launcher
// gave it to bring a window to the front: the Wayland activation token and the X11
// startup id, as the platform data "activation-token" and "desktop-startup-id", and the
// device and inode of its settings folder. A path is not a folder: where the running
// Kalvori's folder is no longer the one that path leads to (it was removed and made anew,
// say), the start is over another file, so the running one gives the name up to it and
// the start runs as its own.
//
// The bus is the desktop's: DBUS_SESSION_BUS_ADDRESS, or the socket $XDG_RUNTIME_DIR/bus
// that a desktop's session bus listens on. Where there is neither, every start runs as its
// own: no bus is started for it (chooseSessionBus).
//
// The question costs a round trip to the bus, which start-up need not wait for: the name
// is asked for on a thread of its own (requestName) while the main window is built, and
// the answer is taken (claim) only before that window is shown.
//
//     chooseSessionBus();               // before QApplication
//     QApplication app(argc, argv);
//     SingleInstance instance(settingsFileName(), displayOption);
//     instance.requestName();
//     runtime.load<Form1>();            // built while the answer travels
//     if (instance.claim(launch) == SingleInstance::Role::HandedOver)
//         return 0;                     // nothing shown, nothing written

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QThread;

// What the launcher gave this start to bring its window to the front.
struct Activation
{
    QString activationToken; // XDG_ACTIVATION_TOKEN (Wayland)
    QString startupId; // DESKTOP_STARTUP_ID (X11)

    // From the environment. Read before QApplication exists: Qt's X11 platform takes
    // DESKTOP_STARTUP_ID out of the environment as it starts.
    static Activation fromEnvironment();
};

// The session bus to use, as a D-Bus address: the value of DBUS_SESSION_BUS_ADDRESS where
// it is set; otherwise the desktop's bus at $XDG_RUNTIME_DIR/bus where that is a socket of
// this user's, as libdbus itself would find it; otherwise empty, for none.
QByteArray sessionBusAddress(const QByteArray &variable, const QByteArray &runtimeDir);

// Makes DBUS_SESSION_BUS_ADDRESS of this process name the bus sessionBusAddress gives, or,
// where there is none, an address that connects nowhere ("disabled:"). Without that,
// libdbus, which Qt's D-Bus module and its accessibility bridge use, would start a bus of
// its own for an X display (dbus-launch and a dbus-daemon), which outlive the program and
// make a bus no desktop knows. Call it before QApplication, which starts threads.
void chooseSessionBus();

// The settings file as one file, whatever the name it is reached by: the canonical path of
// the file, or where it does not exist yet, of the nearest folder above it that does, with
// the rest of the path after it. A folder named through a link, or relatively, is the
// same folder.
QString settingsFileIdentity(const QString &path);

// The folder a save of the settings file at path writes into, as it is now: the device and
// inode of that folder (of the file the links lead to), or of the nearest folder above it
// that exists, with the rest of the path; empty where none can be looked at. A folder
// removed and made anew under the same path is another folder; so is a working folder
// that was removed, which still is this process's.
QString settingsFolderIdentity(const QString &path);

// The display a program's windows are shown on, as one name however it is written:
// "x11:host:number" (the screen and the "unix" host dropped), "wayland:" and the path of
// the compositor's socket, or the platform's name for one with no display (offscreen).
// platform is Qt's platform name, x11Display the X display opened (Qt's -display, else
// DISPLAY), waylandDisplay WAYLAND_DISPLAY and runtimeDir XDG_RUNTIME_DIR.
QString displayIdentity(
    const QString &platform, const QString &x11Display, const QString &waylandDisplay, const QString &runtimeDir);

// The well-known bus name for a settings file's identity on a display: the application id,
// then "i" and 32 hex digits of their SHA-256 (an element of a bus name may not begin with
// a digit).
QString instanceBusName(const QString &identity, const QString &display);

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

    // settingsFile: the name each save opens (settingsFileName(): "config.ini" in the
    // working folder, whatever that is then, or a folder's path with it); displayOption:
    // the display Qt's -display named, if any. Needs the QApplication.
    explicit SingleInstance(const QString &settingsFile, const QString &displayOption = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Asks the bus for the name, on a thread of its own, and returns at once.
    void requestName();
    // Takes the answer, waiting for it if it is still on its way (and asking first, if
    // requestName was not called), and where another Kalvori keeps the file on this
    // display, hands over to it.
    Role claim(const Activation &launch);
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Gives the name up, so that a start from now on runs as its own.
    void release();

    QString busName() const { return name_; }

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &platform_data);

private:
    enum class Answer { NoBus, Owned, Taken, Refused };
    Answer askForName();

    QString name_;
    QString path_;
    QString settingsFile_;
    Handler handler_;
    std::unique_ptr<QThread> asking_;
    Answer answer_ = Answer::NoBus;
    bool registered_ = false; // the object is on the bus
    bool owned_ = false;
};
