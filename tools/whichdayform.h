#pragma once
// WhichDay window.

#include "platform/forms.h"

class WhichDayForm : public Form
{
    Q_OBJECT
public:
    explicit WhichDayForm(Runtime &runtime);

    CommandButton *CloseButton;

private:
    void CloseButton_Click();
};
