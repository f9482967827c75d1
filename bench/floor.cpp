// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The floor for the start-up benchmark: a window with the same kinds of controls, fonts,
// colours and geometry as Kalvori's main window, and none of its logic (no settings, no
// clock, no calendar). What it costs to start is what the toolkit alone costs.
//
// It measures its geometry and picks its faces with the program's own helpers
// (platform/placement.h), which know no window, so the two cannot drift apart there. The
// main window's layout, though, is copied here, in the toolkit's plain widgets: building
// Form1 would bring in the forms layer, the settings file, the clock and the calendar,
// the very costs the floor leaves out. A change to the main window's controls, colours or
// geometry is made here too.

#include "platform/placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>

namespace {

void colour(QWidget *w, QPalette::ColorRole role, const QColor &c, bool fill = false)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    if (fill) {
        p.setColor(w->backgroundRole(), c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QColor grey(0xE0, 0xE0, 0xE0), navy(0, 0, 0x80), red(0xFF, 0, 0);

    QWidget window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window.setWindowTitle(QStringLiteral("Kalvori floor"));
    window.setFixedSize(twips(5280), twips(3210));
    window.setFont(verdana(8.25));
    colour(&window, QPalette::Window, grey, true);

    auto *title = place(new QLabel(QStringLiteral("Kalvori 2.0"), &window), "Label1", 240, 0, 2415, 585);
    title->setFont(titleFont(27.75));
    colour(title, QPalette::WindowText, navy);
    title->adjustSize();
    auto *about = place(new QPushButton(QStringLiteral("About"), &window), "AboutButton", 4320, 120, 855, 375);
    about->setToolTip(QStringLiteral("kalvori@example.org Please send me some mail !"));
    auto *frame1
        = place(new QGroupBox(QStringLiteral("What do you want to do ?"), &window), "Frame1", 120, 600, 5055, 855);
    colour(frame1, QPalette::WindowText, navy);
    colour(frame1, QPalette::Window, grey, true);
    place(new QPushButton(QStringLiteral("HowMuchLeft"), &window), "HowMuchLeftButton", 1851, 960, 1575, 375);
    place(new QPushButton(QStringLiteral("When Will It Be"), &window), "WhenWillItBeButton", 3546, 960, 1575, 375);
    place(new QPushButton(QStringLiteral("Which Day"), &window), "WhichDayButton", 160, 960, 1575, 375);
    auto *check = place(new QCheckBox(QStringLiteral("Shut up this screen when any button is pressed"), &window),
        "Check1", 120, 1560, 5055, 255);
    check->setFont(verdana(6.75));
    colour(check, QPalette::Window, grey, true);
    auto *exit = place(new QPushButton(QStringLiteral("Exit"), &window), "ExitButton", 4313, 1920, 855, 375);
    exit->setDefault(true);
    place(new QPushButton(QStringLiteral("Close"), &window), "CloseButton", 3353, 1920, 855, 375);
    auto *o1 = place(new QRadioButton(QStringLiteral("mm/dd/yyyy"), &window), "Option1", 120, 1920, 1455, 375);
    auto *o2 = place(new QRadioButton(QStringLiteral("dd/mm/yyyy"), &window), "Option2", 1800, 1920, 1455, 375);
    colour(o1, QPalette::Window, grey, true);
    colour(o2, QPalette::Window, grey, true);
    o1->setChecked(true);
    auto *frame2 = place(new QGroupBox(QStringLiteral("Millenium Clock"), &window), "Frame2", 120, 2520, 5055, 615);
    colour(frame2, QPalette::WindowText, navy);
    colour(frame2, QPalette::Window, grey, true);
    auto *clock = place(new QLabel(QStringLiteral("-9853 days 12 hours 26 minutes 29 seconds left"), frame2), "Milabel",
        120, 240, 4815, 255);
    clock->setAlignment(Qt::AlignCenter);
    colour(clock, QPalette::WindowText, red);
    colour(clock, QPalette::Window, grey, true);

    QRect frame = window.frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    return app.exec();
}
