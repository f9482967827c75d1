#include "whichdayform.h"

#include "app/form1.h"

WhichDayForm::WhichDayForm(Runtime &runtime) : Form(runtime, QStringLiteral("WhichDay"), 3960, 1380, Border::FixedSingle)
{
    setFont(verdana(8.25));
    CloseButton = place(new CommandButton(QStringLiteral("Close"), this), "CloseButton", 2044, 720, 1575, 375);
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void WhichDayForm::CloseButton_Click()
{
    ReturnToMain(*this);
}
