#pragma once
// When Will It Be window.

#include "platform/forms.h"

class WhenWillItBeForm : public Form
{
    Q_OBJECT
public:
    explicit WhenWillItBeForm(Runtime &runtime);

    CommandButton *CloseButton;

private:
    void CloseButton_Click();
};
