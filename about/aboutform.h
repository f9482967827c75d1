#pragma once
// About Kalvori 2.0 window.

#include "platform/forms.h"

class AboutForm : public Form
{
    Q_OBJECT
public:
    explicit AboutForm(Runtime &runtime);

    CommandButton *CloseButton;

private:
    void CloseButton_Click();
};
