#pragma once

#include "core/questionnairedata.h"
#include "core/windowset.h"

#include <QWidget>

class SoundPlayer;

// The main window: the six scales' names, the explanation walkthrough, and
// the buttons that open the ranking, rating and results windows. It owns the
// questionnaire data; closing it ends the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(WindowSet &forms, const QString &programFilePath, SoundPlayer &sound);

    void FormCreate();
    void DoReset();

    QuestionnaireData &Data() { return m_data; }
    const QuestionnaireData &Data() const { return m_data; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowSet &m_forms;
    QString m_programFilePath;
    SoundPlayer &m_sound;
    QuestionnaireData m_data;
};
