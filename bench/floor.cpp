// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The floor for the start-up benchmark: a window with the same kinds of controls, fonts,
// colours and geometry as Kalvori's main window, and none of its logic (no settings, no
// clock, no calendar). What it costs to start is what the toolkit alone costs.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>

namespace {

QRect tw(int l, int t, int w, int h)
{
    const auto px = [](int v) { return (v * 2 + 15) / 30; };
    return QRect(px(l), px(t), px(w), px(h));
}

QFont sans(qreal pt)
{
    QFont f;
    f.setFamilies({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") });
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pt);
    return f;
}

template<class W>
W *at(W *w, QRect r)
{
    w->setGeometry(r);
    return w;
}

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
    window.setFixedSize(352, 214);
    window.setFont(sans(8.25));
    colour(&window, QPalette::Window, grey, true);

    auto *title = at(new QLabel(QStringLiteral("Kalvori 2.0"), &window), tw(240, 0, 2415, 585));
    QFont serif;
    serif.setFamilies({ QStringLiteral("DejaVu Serif") });
    serif.setStyleHint(QFont::Serif);
    serif.setBold(true);
    serif.setPointSizeF(27.75);
    title->setFont(serif);
    colour(title, QPalette::WindowText, navy);
    title->adjustSize();
    auto *about = at(new QPushButton(QStringLiteral("About"), &window), tw(4320, 120, 855, 375));
    about->setToolTip(QStringLiteral("kalvori@example.org Please send me some mail !"));
    auto *frame1 = at(new QGroupBox(QStringLiteral("What do you want to do ?"), &window), tw(120, 600, 5055, 855));
    colour(frame1, QPalette::WindowText, navy, true);
    at(new QPushButton(QStringLiteral("HowMuchLeft"), &window), tw(1851, 960, 1575, 375));
    at(new QPushButton(QStringLiteral("When Will It Be"), &window), tw(3546, 960, 1575, 375));
    at(new QPushButton(QStringLiteral("Which Day"), &window), tw(160, 960, 1575, 375));
    auto *check = at(new QCheckBox(QStringLiteral("Shut up this screen when any button is pressed"), &window),
        tw(120, 1560, 5055, 255));
    check->setFont(sans(6.75));
    colour(check, QPalette::Window, grey, true);
    auto *exit = at(new QPushButton(QStringLiteral("Exit"), &window), tw(4313, 1920, 855, 375));
    exit->setDefault(true);
    at(new QPushButton(QStringLiteral("Close"), &window), tw(3353, 1920, 855, 375));
    auto *o1 = at(new QRadioButton(QStringLiteral("mm/dd/yyyy"), &window), tw(120, 1920, 1455, 375));
    auto *o2 = at(new QRadioButton(QStringLiteral("dd/mm/yyyy"), &window), tw(1800, 1920, 1455, 375));
    colour(o1, QPalette::Window, grey, true);
    colour(o2, QPalette::Window, grey, true);
    o1->setChecked(true);
    auto *frame2 = at(new QGroupBox(QStringLiteral("Millenium Clock"), &window), tw(120, 2520, 5055, 615));
    colour(frame2, QPalette::WindowText, navy, true);
    auto *clock = at(
        new QLabel(QStringLiteral("-9853 days 12 hours 26 minutes 29 seconds left"), frame2), tw(120, 240, 4815, 255));
    clock->setAlignment(Qt::AlignCenter);
    colour(clock, QPalette::WindowText, red);
    colour(clock, QPalette::Window, grey, true);

    QRect frame = window.frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    return app.exec();
}
