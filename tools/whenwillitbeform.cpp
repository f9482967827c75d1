#include "whenwillitbeform.h"

#include "app/form1.h"

WhenWillItBeForm::WhenWillItBeForm(Runtime &runtime) : Form(runtime, QStringLiteral("When Will It Be"), 4695, 1725, Border::FixedSingle)
{
    setFont(verdana(8.25));
    CloseButton = place(new CommandButton(QStringLiteral("Close"), this), "CloseButton", 3720, 600, 855, 375);
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void WhenWillItBeForm::CloseButton_Click()
{
    ReturnToMain(*this);
}
