// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Where a window opens on a desktop of two screens side by side (the offscreen platform,
// given two screens): centred on the screen the main window is on, and where the main
// window is not shown, on the screen the pointer is on.

#include "harness.h"
#include "platform/forms.h"

#include <QCursor>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

namespace {

class Main : public Form
{
public:
    explicit Main(Runtime &runtime) : Form(runtime, QStringLiteral("Main"), 4500, 1500, Border::FixedSingle) { }
};

class Other : public Form
{
public:
    explicit Other(Runtime &runtime) : Form(runtime, QStringLiteral("Other"), 3000, 1500, Border::FixedSingle) { }
};

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

bool centredOn(QWidget *w, QScreen *screen)
{
    const QPoint centre = w->frameGeometry().center();
    return screen->geometry().contains(centre)
        && (centre - screen->availableGeometry().center()).manhattanLength() <= 2;
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onTheMainWindowsScreen_data();
    void onTheMainWindowsScreen();
    void onThePointersScreenWithoutTheMainWindow_data();
    void onThePointersScreenWithoutTheMainWindow();
};

void TestScreens::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(screenNamed(QStringLiteral("left")) && screenNamed(QStringLiteral("right")));
    QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("left"));
}

void TestScreens::onTheMainWindowsScreen_data()
{
    // clang-format off
    QTest::addColumn<QString>("mainOn");
    QTest::addColumn<QString>("pointerOn"); // which does not decide while the main window is shown
    QTest::newRow("main on the right, pointer on the left") << "right" << "left";
    QTest::newRow("main on the left, pointer on the right") << "left" << "right";
    // clang-format on
}

void TestScreens::onTheMainWindowsScreen()
{
    QFETCH(QString, mainOn);
    QFETCH(QString, pointerOn);
    Harness h;
    h.runtime.nameMainForm<Main>();
    QCursor::setPos(screenNamed(pointerOn)->geometry().center());
    Main *m = h.runtime.show<Main>();
    // The user moves the main window to the other screen, say.
    QScreen *target = screenNamed(mainOn);
    m->move(target->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(m->screen(), target);
    Other *o = h.runtime.show<Other>();
    QCOMPARE(o->screen(), target);
    QVERIFY2(centredOn(o, target), qPrintable(QStringLiteral("at %1,%2").arg(o->x()).arg(o->y())));
}

void TestScreens::onThePointersScreenWithoutTheMainWindow_data()
{
    QTest::addColumn<QString>("pointerOn");
    QTest::newRow("left") << "left";
    QTest::newRow("right") << "right";
}

void TestScreens::onThePointersScreenWithoutTheMainWindow()
{
    QFETCH(QString, pointerOn);
    Harness h;
    h.runtime.nameMainForm<Main>();
    QScreen *target = screenNamed(pointerOn);
    QCursor::setPos(target->geometry().center() + QPoint(100, 50));
    // The main window itself, at the start, and a window opened once it has closed.
    Main *m = h.runtime.show<Main>();
    QCOMPARE(m->screen(), target);
    QVERIFY(centredOn(m, target));
    Other *o = h.runtime.show<Other>();
    h.runtime.unload(m);
    h.runtime.unload(o);
    Harness::settle();
    Harness again;
    again.runtime.nameMainForm<Main>();
    Other *second = again.runtime.show<Other>();
    QCOMPARE(second->screen(), target);
    QVERIFY(centredOn(second, target));
}

int main(int argc, char **argv)
{
    // Two screens of different sizes side by side, the left one primary.
    QTemporaryFile config;
    if (!config.open())
        qFatal("no file for the screens");
    config.write(R"({ "windowFrameMargins": false, "screens": [
        { "name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "right", "x": 1024, "y": 0, "width": 1600, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 }
    ] })");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
