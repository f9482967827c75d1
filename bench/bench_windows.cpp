// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The settings file, each window's load (construct, Form_Load, first paint offscreen) and
// each handler that computes, run on the offscreen platform in a scratch directory.

#include "about/aboutform.h"
#include "app/form1.h"
#include "platform/calendar.h"
#include "platform/forms.h"
#include "platform/optionbutton.h"
#include "settings/store.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <type_traits>

namespace {

const DateLocale Locale { DateOrder::MonthFirst, "/", ".", "," };
FixedClock Clock(civilTime(1999, 12, 12, 10, 30, 15));
SettingsStore Store;

// The window T, shown with the store where it takes one.
template<class T>
T *showWindow(Runtime &runtime)
{
    if constexpr (std::is_constructible_v<T, Runtime &, SettingsStore &>)
        return runtime.show<T>(Store);
    else
        return runtime.show<T>();
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void saveSettings(benchmark::State &state)
{
    short shut = 0;
    for (auto _ : state) {
        shut ^= 1;
        benchmark::DoNotOptimize(Store.SaveSettings({ shut, true }));
    }
}
BENCHMARK(saveSettings);

void loadSettings(benchmark::State &state)
{
    Store.SaveSettings({ 1, true });
    if (state.range(0)) { // the same two lines at the head of a 1 GiB file
        QFile f(SettingsFileName);
        f.open(QIODevice::ReadWrite);
        f.resize(qint64(1) << 30);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Store.LoadSettings(Locale));
    state.SetLabel(state.range(0) ? "1 GiB file" : "12-byte file");
    QFile::remove(SettingsFileName);
}
BENCHMARK(loadSettings)->Arg(0)->Arg(1);

template<class T>
void windowLoad(benchmark::State &state)
{
    Store.SaveSettings({ 0, true });
    for (auto _ : state) {
        Runtime runtime(Clock, Locale);
        T *form = showWindow<T>(runtime);
        benchmark::DoNotOptimize(form->grab()); // the first paint
        state.PauseTiming();
        runtime.end();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(windowLoad<Form1>)->Name("load/Form1")->Unit(benchmark::kMicrosecond);
BENCHMARK(windowLoad<WhichDayForm>)->Name("load/WhichDayForm")->Unit(benchmark::kMicrosecond);
BENCHMARK(windowLoad<HowMuch>)->Name("load/HowMuch")->Unit(benchmark::kMicrosecond);
BENCHMARK(windowLoad<WhenWillItBeForm>)->Name("load/WhenWillItBeForm")->Unit(benchmark::kMicrosecond);
BENCHMARK(windowLoad<AboutForm>)->Name("load/AboutForm")->Unit(benchmark::kMicrosecond);

// A loaded window of each kind, shared by the handler benchmarks.
struct Windows
{
    Windows() : runtime(Clock, Locale)
    {
        Store.SaveSettings({ 0, true });
        main = runtime.start<Form1>(Store);
        which = showWindow<WhichDayForm>(runtime);
        howMuch = showWindow<HowMuch>(runtime);
        when = showWindow<WhenWillItBeForm>(runtime);
    }
    static Windows *&instance()
    {
        static Windows *w = nullptr;
        return w;
    }
    static Windows &get()
    {
        if (!instance())
            instance() = new Windows;
        return *instance();
    }
    Runtime runtime;
    Form1 *main;
    WhichDayForm *which;
    HowMuch *howMuch;
    WhenWillItBeForm *when;
};

void milabelClick(benchmark::State &state)
{
    Form1 *f = Windows::get().main;
    for (auto _ : state)
        emit f->Milabel->Click();
}
BENCHMARK(milabelClick)->Name("handler/Form1::Milabel_Click");

void openToolWindow(benchmark::State &state)
{
    Form1 *f = Windows::get().main; // the target is loaded: save, then bring it to the front
    for (auto _ : state)
        f->WhichDayButton->click();
}
BENCHMARK(openToolWindow)->Name("handler/Form1::WhichDayButton_Click")->Unit(benchmark::kMicrosecond);

void whichDayOk(benchmark::State &state)
{
    WhichDayForm *w = Windows::get().which;
    w->Text1->setText(QStringLiteral("07/04/1976"));
    for (auto _ : state)
        w->OKButton->click();
}
BENCHMARK(whichDayOk)->Name("handler/WhichDayForm::OKButton_Click");

// A click on one of a calculator's four units, each time on a clear option, as a user's.
template<class W>
void unitClick(benchmark::State &state, W *w)
{
    OptionButton *options[] = { w->OptionD, w->OptionW, w->OptionM, w->OptionY };
    OptionButton *option = options[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        w->Option0->setChecked(true);
        state.ResumeTiming();
        option->click();
    }
    state.SetLabel(qPrintable(option->objectName() + "_Click"));
}

void howMuchOption(benchmark::State &state)
{
    unitClick(state, Windows::get().howMuch);
}
BENCHMARK(howMuchOption)->Name("handler/HowMuch::Option")->DenseRange(0, 3);

void howMuchOk(benchmark::State &state)
{
    HowMuch *w = Windows::get().howMuch;
    w->OptionY->click();
    for (auto _ : state)
        w->OKButton->click();
}
BENCHMARK(howMuchOk)->Name("handler/HowMuch::OKButton_Click");

void whenOption(benchmark::State &state)
{
    unitClick(state, Windows::get().when);
}
BENCHMARK(whenOption)->Name("handler/WhenWillItBeForm::Option")->DenseRange(0, 3);

void whenOk(benchmark::State &state)
{
    WhenWillItBeForm *w = Windows::get().when;
    w->OptionM->click();
    for (auto _ : state)
        w->OKButton->click();
}
BENCHMARK(whenOk)->Name("handler/WhenWillItBeForm::OKButton_Click");

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    benchmark::Initialize(&argc, argv);
    // The offscreen platform cannot raise a window; that is all it says here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (!message.contains(QLatin1String("does not support raise")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Windows::instance(); // while the application still exists
    return 0;
}
