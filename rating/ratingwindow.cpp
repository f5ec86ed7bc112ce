#include "rating/ratingwindow.h"

TForm3::TForm3(WindowSet &forms) : m_forms(forms)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("負担評価"));
    resize(531, 531);
}

void TForm3::FormCreate()
{
    DoReset();
}

void TForm3::DoReset()
{
}

void TForm3::SetTaskId(int)
{
}
