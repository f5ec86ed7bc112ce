#include "results/resultswindow.h"

#include "core/uisupport.h"
#include "explanation/mainwindow.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resulttable.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

TForm4::TForm4(WindowSet &forms) : m_forms(forms)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("結果の表示と保存"));
    setFont(DesignFont(FaceTahoma, 11));
    resize(437, 348);

    // No layout: the controls keep their places when the window is resized.
    // Created in tab order, so that the close button takes the focus first.
    CloseButton = new QPushButton(QStringLiteral("閉じる"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(334, 302, 75, 25);

    ResultMemo = new QPlainTextEdit(this);
    ResultMemo->setObjectName(QStringLiteral("ResultMemo"));
    ResultMemo->setGeometry(24, 64, 385, 217);
    ResultMemo->setReadOnly(true);  // still selectable and copyable
    ResultMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ResultMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ResultMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    SaveButton = new QPushButton(QStringLiteral("保存"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setGeometry(160, 302, 75, 25);

    NameEdit = new QLineEdit(QStringLiteral("NoName"), this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setGeometry(24, 304, 121, 21);

    ResetButton = new QPushButton(QStringLiteral("初期化"), this);
    ResetButton->setObjectName(QStringLiteral("ResetButton"));
    ResetButton->setGeometry(334, 24, 75, 25);

    setTabOrder(CloseButton, ResultMemo);
    setTabOrder(ResultMemo, SaveButton);
    setTabOrder(SaveButton, NameEdit);
    setTabOrder(NameEdit, ResetButton);

    // The save dialog is made at the first save: Qt's file dialog costs a
    // third of the program's start-up.
    SaveDialog1 = nullptr;

    connect(NameEdit, &QLineEdit::textChanged, this, [this] { RunHandler(this, [this] { NameEditChange(); }); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { SaveButtonClick(); }); });
    connect(ResetButton, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { ResetButtonClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { CloseButtonClick(); }); });
}

void TForm4::FormCreate()
{
}

void TForm4::UpdateResult()
{
    m_lines = BuildResultLines(NameEdit->text(), m_forms.Form1->Data());
    ResultMemo->setPlainText(m_lines.join(u'\n'));
}

void TForm4::NameEditChange()
{
    UpdateResult();
}

void TForm4::SaveButtonClick()
{
    if (!SaveDialog1) {
        // Qt's own dialog on every desktop, so that it behaves (and is tested)
        // the same everywhere. It asks before it replaces an existing file: a
        // second participant saved under the proposed name must not silently
        // destroy the first participant's results. It is kept, so that the
        // next save opens in the folder of the last one.
        SaveDialog1 = new QFileDialog(this);
        SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
        SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
        SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
        SaveDialog1->setFileMode(QFileDialog::AnyFile);
        SaveDialog1->setDefaultSuffix(QStringLiteral("csv"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (QFileInfo(documents).isDir())
            SaveDialog1->setDirectory(documents);
    }
    SaveDialog1->selectFile(QStringLiteral("wwl-") + NameEdit->text() + QStringLiteral(".csv"));
    if (SaveDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList files = SaveDialog1->selectedFiles();
    if (files.isEmpty())
        return;
    // The table is not rebuilt: the file holds exactly what the window shows.
    WriteResultsFile(files.first(), m_lines);
}

void TForm4::ResetButtonClick()
{
    m_forms.Form1->DoReset();
    m_forms.Form2->DoReset();
    m_forms.Form3->DoReset();
}

void TForm4::CloseButtonClick()
{
    close();
}
