// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// The forms layer: the small set of window rules every Kalvori window is built on, over
// Qt Widgets.
//
//  - Each window class has at most one instance, owned by the Runtime. show<T>() loads
//    the window if it is not loaded (constructs it with its design-time values and runs
//    its Form_Load) and then shows it, or only brings it to the front if it is loaded.
//    unload() discards a window; a window may unload itself from its own handler, even
//    from its Form_Load, and show<T>() then hands out nothing (null). end()
//    closes every window at once and no handler runs after it. The program is over when
//    no window is loaded any more.
//  - The program starts by showing its main window, which start<T>() names to the
//    runtime. ReturnToMain, the Close action of every other window, brings that window
//    back, so no other window needs to know which class it is.
//  - Option buttons placed directly on a window form its option group, which the window
//    gathers once it is built, before its Form_Load. Setting an option's Value to true
//    while it is clear selects it and runs its Click before the assignment returns; on
//    an option already selected it does nothing. A user's click on the selected option
//    raises Click again, so a result can be refreshed.
//  - Enter, Return or the keypad's Enter alike, activates the focused command button,
//    and otherwise the window's default button. Escape does nothing: no window has a
//    cancel button.
//  - Ctrl+C copies the selected part of a result label when the user has selected one
//    since the last selection in a text box, wherever the focus is in the window.
//    Ctrl+Shift+C copies the window's result whole, wherever the focus is, as the
//    result's right-click Copy does.
//  - A screen reader finds every control by what it is: an option is a radio button, a
//    label that a click acts on offers that click as its Press action, and a result
//    label has each new caption spoken wherever the keyboard focus is. Every action a
//    screen reader runs on an option, a check box or a command button (Press or Toggle)
//    is a click, so the option already selected recomputes its result as a click does.
//  - To a screen reader the main window is a frame and every other window a dialog,
//    named by its caption; command buttons that lie over a frame are found inside it. A
//    control a window keeps out of sight is not found at all (accessibility.h).
//  - A newly loaded window opens centred on the screen the main window is on, or, when
//    the main window is not shown, on the screen the pointer is on.
//  - Colours that a window's design fixes stay as given; the others are the desktop's
//    where they read on the fixed ones (colours.h). A window works its colours out again
//    whenever the desktop changes its scheme.
//
// Positions and sizes are given in twips (placement.h). A window includes what it uses of
// the layer: the controls each have a header of their own, as do the colours
// (colours.h) and the system's date conventions (systemlocale.h).
//
// The files of platform/ stand in a line: each includes only files below it, a unit's
// .cpp its own header too, and nothing of the other folders. scripts/include-graph reads
// the line from here and holds the files to it. From the top:
//
//   forms.{h,cpp}          the window rules: Runtime, Form
//   accessibility.{h,cpp}  what a screen reader finds beyond the toolkit's, and how a
//                          window tells it that it is the main one (AccessibleWindow)
//   frame.{h,cpp}          the controls, each knowing no window: Frame,
//   checkbox.{h,cpp}         CheckBox,
//   optionbutton.{h,cpp}     OptionButton,
//   commandbutton.{h,cpp}    CommandButton,
//   lockedtextbox.{h,cpp}    LockedTextBox,
//   textbox.{h,cpp}          TextBox, which a result's selection gives way to,
//   label.{h,cpp}            Label, and the copying of a window's result
//   announce.{h,cpp}       a new result spoken wherever the focus is
//   placement.{h,cpp}      twips, where a control stands (mirrored right to left),
//                          the windows' typefaces and the direction of a caption
//   colours.{h,cpp}        which colours are fixed and which follow the desktop
//   systemlocale.{h,cpp}   the system's date and number conventions (DateLocale's Qt side)
//   calendar.{h,cpp}       civil dates and the calendar functions, standard C++ only
//   safereplace.{h,cpp}    replacing a file safely on POSIX, standard C++ only
//
// So a control never knows the window it is placed on, and the window rules stand on
// top: a Form gathers its options, and the Runtime installs what a screen reader finds
// before it builds a window.

#include "accessibility.h"
#include "calendar.h"
#include "commandbutton.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <typeindex>
#include <vector>

class QButtonGroup;
class Form;

class Runtime : public QObject
{
    Q_OBJECT
public:
    using WarningSink = std::function<void(QWidget *parent, const QString &title, const QString &text)>;

    Runtime(const Clock &clock, DateLocale locale);
    ~Runtime() override;

    const Clock &clock() const { return clock_; }
    const DateLocale &locale() const { return locale_; }

    // Loads T if it is not loaded, then shows it or brings it to the front. Null when the
    // program has ended or the window unloaded itself while it loaded. A window is built
    // as T(runtime, with...): what else it needs from the program, such as the settings
    // store, is handed to it here, as the runtime hands it the clock.
    template<class T, class... With>
    T *show(With &...with);

    // Loads T if it is not loaded, as show<T>() does, without showing it: the next
    // show<T>() shows it as a window just loaded, centred and with its first control
    // focused. So a window can be built while the program waits for something else.
    template<class T, class... With>
    T *load(With &...with);

    // Names T the main window, the one ReturnToMain brings back, built with with (which
    // must outlive the runtime).
    template<class T, class... With>
    void nameMainForm(With &...with)
    {
        mainType_ = &typeid(T);
        showMain_ = [this, &with...]() -> Form * { return show<T>(with...); };
    }

    // The start of the program: names T the main window and shows it.
    template<class T, class... With>
    T *start(With &...with)
    {
        nameMainForm<T>(with...);
        return show<T>(with...);
    }

    // Shows the main window, loading it afresh if it had unloaded itself; null when no
    // main window was named or the program has ended.
    Form *showMainForm() { return showMain_ ? showMain_() : nullptr; }

    // Whether form is of the class named the main window.
    bool isMainForm(const Form *form) const;
    // The loaded main window, or null.
    Form *mainForm() const;

    // The loaded instance of T, or null.
    template<class T>
    T *loaded() const
    {
        const auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : static_cast<T *>(it->second.data());
    }

    void unload(Form *form);
    void end();

    bool ended() const { return ended_; }
    bool isLoaded(const Form *form) const;
    int loadedCount() const;

    // Tells the user of a problem in a warning dialog, once per run for each key. The
    // dialog waits for its OK without holding up the handler that warned: it is shown
    // once that handler is over, so no other handler ever starts inside it, and the
    // program's end waits until every such dialog is closed.
    void warnOnce(const QString &key, QWidget *parent, const QString &title, const QString &text);
    void setWarningSink(WarningSink sink) { warningSink_ = std::move(sink); }

    // The warning dialogs still open.
    int openWarnings() const { return int(openWarnings_.size()); }

signals:
    // The last window was unloaded, or end() ran, and no warning is open any more.
    void programEnded();

private:
    void finish();
    void reportEnd();
    void showWarning(QWidget *parent, const QString &title, const QString &text);

    const Clock &clock_;
    DateLocale locale_;
    std::map<std::type_index, QPointer<Form>> slots_;
    std::vector<QPointer<Form>> discarded_;
    std::vector<QString> warned_;
    WarningSink warningSink_;
    std::function<Form *()> showMain_;
    std::vector<QObject *> openWarnings_;
    const std::type_info *mainType_ = nullptr;
    bool ended_ = false;
    bool endPending_ = false; // ended while a warning was open
};

class Form : public QWidget, public AccessibleWindow
{
    Q_OBJECT
    Q_INTERFACES(AccessibleWindow)
public:
    enum class Border {
        FixedSingle, // not resizable; minimise and close boxes; in the taskbar
        FixedDialog, // not resizable; close box only; not in the taskbar
    };

    Form(Runtime &runtime, const QString &caption, int clientWidthTwips, int clientHeightTwips, Border border);

    Runtime &runtime() const { return runtime_; }

    // Runs once per load, before the window is first shown.
    virtual void Form_Load() { }

    // The window's option group: every option button placed directly on it, once
    // gatherOptions has run.
    QButtonGroup *optionGroup() const { return optionGroup_; }
    // Gathers the option buttons placed directly on the window into its group. The
    // Runtime calls it once the window is built, before its Form_Load.
    void gatherOptions();
    // Lays the built window out for its language: controls whose captions need more
    // room are widened, and a window read right to left is mirrored (placement.h). The
    // Runtime calls it once the window is built.
    void layOut();
    CommandButton *defaultButton() const { return defaultButton_; }

    // Shows a newly loaded window centred on the main window's screen (the pointer's,
    // when the main window is not shown), focus on the first control of the tab order
    // that can take it.
    void showCentred();
    // The screen a newly loaded window opens on.
    QScreen *openingScreen() const;
    void bringToFront();
    // Whether showCentred has shown the window since it was loaded.
    bool hasBeenShown() const { return shown_; }

    // Whether this is the main window, for a screen reader.
    bool isMainWindow() const override;

protected:
    // Calls handler when sender emits signal, unless the window has been unloaded or the
    // program has ended meanwhile.
    template<class Sender, class Signal>
    void on(Sender *sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler = std::move(handler)] {
            if (runtime_.isLoaded(this))
                handler();
        });
    }

    void setDefaultButton(CommandButton *button);
    // The controls in tab order; labels, frames and controls that take no focus are
    // passed over.
    void setTabOrder(std::initializer_list<QWidget *> controls);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Runtime &runtime_;
    QButtonGroup *optionGroup_;
    QPointer<CommandButton> defaultButton_;
    std::vector<QPointer<QWidget>> tabOrder_;
    bool colouring_ = false;
    bool shown_ = false;
};

// The Close action of every window but the main one: shows the main window (loaded
// afresh if it had unloaded itself, otherwise only brought to the front), then unloads
// caller. The main window is shown first, so one window stays loaded throughout.
void ReturnToMain(Form &caller);

template<class T, class... With>
T *Runtime::load(With &...with)
{
    if (ended_)
        return nullptr;
    if (T *form = loaded<T>())
        return form;
    auto *form = new T(*this, with...);
    slots_[std::type_index(typeid(T))] = form;
    form->layOut();
    form->gatherOptions(); // only now are its options OptionButtons
    form->Form_Load();
    // A window may unload itself in its Form_Load: it is then on its way out, and the
    // caller gets nothing to keep.
    return isLoaded(form) ? form : nullptr;
}

template<class T, class... With>
T *Runtime::show(With &...with)
{
    T *form = load<T>(with...);
    if (!form)
        return nullptr;
    if (form->hasBeenShown())
        form->bringToFront();
    else
        form->showCentred();
    return form;
}
