#include "results/resultswindow.h"

TForm4::TForm4(WindowSet &forms) : m_forms(forms)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("結果の表示と保存"));
    resize(437, 348);
}

void TForm4::FormCreate()
{
}

void TForm4::UpdateResult()
{
}
