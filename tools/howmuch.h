#pragma once
// How Much Left window.

#include "platform/forms.h"

class HowMuch : public Form
{
    Q_OBJECT
public:
    explicit HowMuch(Runtime &runtime);

    CommandButton *CloseButton;

private:
    void CloseButton_Click();
};
