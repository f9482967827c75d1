// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "toolcontrols.h"

#include "platform/colours.h"
#include "platform/placement.h"
#include "settings/store.h"

// Makes the controls the calculators share and fills them at load. The add functions create a
// control on the given form, place it and return it for the window to keep. loadDateStyle works on
// controls that already exist, so a window calls it after building them and keeps the returned
// style for its later calculations.
TextBox *addEntryBox(Form *form, const char *name, int left, int top, const QString &accessibleName)
{
    auto *box = place(new TextBox(form), name, left, top, 1665, 270);
    box->setFont(verdana(12, true));
    setBackColor(box, QColor(0xE0, 0xE0, 0xE0));
    setForeColor(box, QColor(0x00, 0x00, 0x00));
    box->setFrame(false);
    // Ten characters are just enough for a full date such as "01/01/2000".
    box->setMaxLength(10);
    box->setAccessibleName(accessibleName);
    return box;
}

Label *addResultLabel(Form *form, int left, int top, int width, qreal pointSize)
{
    auto *sol = place(new Label(QString(), form), "Sol", left, top, width, 255);
    sol->setFont(verdana(pointSize, true));
    setBackColor(sol, QColor(0xC0, 0xC0, 0xC0));
    setForeColor(sol, QColor(0xFF, 0x00, 0x00));
    sol->showsResults();
    return sol;
}

OptionButton *addHiddenOption(Form *form, const char *name, const QString &caption, int top, int width, bool selected)
{
    auto *option = place(new OptionButton(caption, form), name, 120, top, width, 255);
    option->setChecked(selected);
    option->setFocusPolicy(Qt::NoFocus);
    option->hide();
    return option;
}

DateStyle loadDateStyle(
    Form &form, const SettingsStore &store, OptionButton *comparand, Label *infoLabel, TextBox *dateBox, DateBox box)
{
    const Runtime &runtime = form.runtime();
    const Settings stored = store.LoadSettings(runtime.locale());
    comparand->setValue(true); // it has no handler; Which Day's holds true already
    // Value() is read while the selection made above still holds; in How Much Left, picking days
    // later takes it away.
    const DateStyle style = ResolveDateStyle(stored.MonthFirst, comparand->Value());
    infoLabel->setCaption(style.name());
    dateBox->setToolTip(dateBoxTip(box, style, runtime.locale()));
    // Written in the style the caller reads the box with afterwards, so day and month keep their
    // places.
    if (const auto date = today(runtime.clock()))
        dateBox->setText(style.write(*date, runtime.locale()));
    else
        dateBox->clear(); // never a date of another year than the clock's
    return style;
}
