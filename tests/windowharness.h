// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#pragma once
// Test helpers for Kalvori's own windows: the harness of the forms layer, with a settings
// store of the test's own, handed to every window that reads or writes the settings as
// the program hands it.

#include "harness.h"
#include "settings/store.h"

#include <type_traits>

struct WindowHarness : Harness
{
    using Harness::Harness;

    // show<T>(), start<T>(), load<T>() and nameMainForm<T>() of the runtime, handing T the
    // store where it takes one.
    template<class T>
    T *show()
    {
        if constexpr (takesStore<T>)
            return runtime.show<T>(store);
        else
            return runtime.show<T>();
    }
    template<class T>
    T *start()
    {
        nameMain<T>();
        return show<T>();
    }
    template<class T>
    void nameMain()
    {
        if constexpr (takesStore<T>)
            runtime.nameMainForm<T>(store);
        else
            runtime.nameMainForm<T>();
    }
    template<class T>
    T *showActive()
    {
        T *form = show<T>();
        if (form && !QTest::qWaitForWindowActive(form))
            qWarning("window did not become active");
        return form;
    }

    SettingsStore store;

private:
    template<class T>
    static constexpr bool takesStore = std::is_constructible_v<T, Runtime &, SettingsStore &>;
};
