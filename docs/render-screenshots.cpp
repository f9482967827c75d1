// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Renders each window of Kalvori into docs/screenshots/, from the real windows, on a fixed
// clock (Sunday 12 December 1999, 10:30:15) and a month-first locale, so the pictures can
// be made again after any change:  make screenshots
// Each window is rendered in Qt's light colours, then again ("-dark") after the desktop
// has switched to a dark scheme, the one Qt's GTK theme gives for Adwaita's dark variant.
//
//   kalvori-screenshots [DIR [LANGUAGE]] [-reverse]
// LANGUAGE ("de", "he") renders the windows in that language rather than English, and
// Qt's -reverse lays them out right to left.

#include "about/aboutform.h"
#include "app/form1.h"
#include "app/language.h"
#include "platform/calendar.h"
#include "platform/forms.h"
#include "settings/store.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QPalette darkScheme()
{
    const QColor window(0x32, 0x32, 0x32), text(0xF0, 0xF0, 0xF0), base(0x24, 0x24, 0x24);
    QPalette p(
        text, window, window.lighter(150), window.darker(200), window.darker(150), text, Qt::white, base, window);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    p.setColor(QPalette::HighlightedText, text);
    return p;
}

bool save(QWidget *window, const QString &dir, const QString &name)
{
    QCoreApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QLatin1String(".png"));
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString out
        = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots")).absolutePath();
    QDir().mkpath(out);
    Translations translations(
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en"), catalogueFolder(), qtCatalogueFolder());
    translations.install();

    // The windows read and write config.ini in the working directory: use a scratch one.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());

    FixedClock clock(civilTime(1999, 12, 12, 10, 30, 15));
    SettingsStore store;
    Runtime runtime(clock, DateLocale { DateOrder::MonthFirst, "/", ".", "," });
    runtime.setWarningSink(
        [](QWidget *, const QString &, const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });

    bool ok = true;
    Form1 *main = runtime.start<Form1>(store);
    ok &= save(main, out, QStringLiteral("main"));
    main->WhichDayButton->click();
    ok &= save(runtime.loaded<WhichDayForm>(), out, QStringLiteral("which-day"));
    main->HowMuchLeftButton->click();
    HowMuch *howMuch = runtime.loaded<HowMuch>();
    howMuch->OptionY->click();
    ok &= save(howMuch, out, QStringLiteral("how-much-left"));
    main->WhenWillItBeButton->click();
    ok &= save(runtime.loaded<WhenWillItBeForm>(), out, QStringLiteral("when-will-it-be"));
    main->AboutButton->click();
    ok &= save(runtime.loaded<AboutForm>(), out, QStringLiteral("about"));

    // The same windows, still open, after the desktop turned dark.
    QApplication::setPalette(darkScheme());
    ok &= save(main, out, QStringLiteral("main-dark"));
    ok &= save(runtime.loaded<WhichDayForm>(), out, QStringLiteral("which-day-dark"));
    ok &= save(howMuch, out, QStringLiteral("how-much-left-dark"));
    ok &= save(runtime.loaded<WhenWillItBeForm>(), out, QStringLiteral("when-will-it-be-dark"));
    ok &= save(runtime.loaded<AboutForm>(), out, QStringLiteral("about-dark"));
    return ok ? 0 : 1;
}
