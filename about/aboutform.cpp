#include "aboutform.h"

#include "app/form1.h"

AboutForm::AboutForm(Runtime &runtime) : Form(runtime, QStringLiteral("About Kalvori 2.0"), 5040, 1320, Border::FixedDialog)
{
    setFont(verdana(8.25));
    CloseButton = place(new CommandButton(QStringLiteral("Back, I'll send you some mail. :-)"), this), "CloseButton", 3240, 840, 1695, 425);
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void AboutForm::CloseButton_Click()
{
    ReturnToMain(*this);
}
