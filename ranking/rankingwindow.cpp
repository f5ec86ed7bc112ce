#include "ranking/rankingwindow.h"

TForm2::TForm2(WindowSet &forms) : m_forms(forms)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("順位付け"));
    setFixedSize(537, 516);
}

void TForm2::FormCreate()
{
    DoReset();
}

void TForm2::DoReset()
{
}
