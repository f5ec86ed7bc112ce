#include "explanation/mainwindow.h"

#include "core/configuration.h"
#include "core/profilereader.h"

#include <QCloseEvent>
#include <QCoreApplication>

TForm1::TForm1(WindowSet &forms, const QString &programFilePath, SoundPlayer &sound)
    : m_forms(forms), m_programFilePath(programFilePath), m_sound(sound)
{
    setFixedSize(540, 467);
}

void TForm1::FormCreate()
{
    setWindowTitle(QStringLiteral("NASA-TLX for ZEPU (101027)"));
    LoadConfiguration(ConfigurationPath(m_programFilePath), m_data);
    DoReset();
}

void TForm1::DoReset()
{
    m_data.ResetScores();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QCoreApplication::quit();
}
