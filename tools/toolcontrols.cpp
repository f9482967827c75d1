// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers

#include "toolcontrols.h"

#include "platform/colours.h"
#include "platform/placement.h"

TextBox *addEntryBox(Form *form, const char *name, int left, int top, const QString &accessibleName)
{
    auto *box = place(new TextBox(form), name, left, top, 1665, 270);
    box->setFont(verdana(12, true));
    setBackColor(box, QColor(0xE0, 0xE0, 0xE0));
    setForeColor(box, QColor(0x00, 0x00, 0x00));
    box->setFrame(false);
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

QString dateBoxTip(const QString &lead, const DateStyle &style, const DateLocale &locale)
{
    // A date whose first field has three or four digits is read year, month, day, in
    // either style.
    const QString separator = QString::fromStdString(locale.dateSeparator);
    return lead + style.writtenForm(locale) + QLatin1String(" or ")
        + QStringList { QStringLiteral("yyyy"), QStringLiteral("mm"), QStringLiteral("dd") }.join(separator);
}

DateStyle loadDateStyle(Form &form, OptionButton *comparand, Label *infoLabel, TextBox *dateBox, const QString &tipLead)
{
    const Runtime &runtime = form.runtime();
    const Settings stored = LoadSettings(runtime.locale());
    comparand->setValue(true); // it has no handler; Which Day's holds true already
    const DateStyle style = ResolveDateStyle(stored.MonthFirst, comparand->Value());
    infoLabel->setCaption(style.name());
    dateBox->setToolTip(dateBoxTip(tipLead, style, runtime.locale()));
    if (const auto date = today(runtime.clock()))
        dateBox->setText(style.write(*date, runtime.locale()));
    else
        dateBox->clear(); // never a date of another year than the clock's
    return style;
}

std::optional<CivilTime> today(const Clock &clock)
{
    const CivilTime date = rtcGetDateVar(clock);
    if (!inSupportedRange(date))
        return std::nullopt;
    return date;
}
