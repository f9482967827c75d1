#include "howmuch.h"

#include "app/form1.h"

HowMuch::HowMuch(Runtime &runtime) : Form(runtime, QStringLiteral("How Much Left"), 4680, 1800, Border::FixedSingle)
{
    setFont(verdana(8.25));
    CloseButton = place(new CommandButton(QStringLiteral("Close"), this), "CloseButton", 3720, 600, 855, 375);
    on(CloseButton, &QPushButton::clicked, [this] { CloseButton_Click(); });
}

void HowMuch::CloseButton_Click()
{
    ReturnToMain(*this);
}
