#pragma once

#include "core/questionnairedata.h"
#include "core/windowset.h"
#include "explanation/walkthrough.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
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

    // Starts playing Filename from the folder "WAV" beside the program and
    // returns at once.
    void PlayWave(const QString &Filename);

    QuestionnaireData &Data() { return m_data; }
    const QuestionnaireData &Data() const { return m_data; }

    QGroupBox *GroupBox1;
    QLineEdit *Edit1;
    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2;
    QLineEdit *Item1Edit;
    QLineEdit *Item2Edit;
    QLineEdit *Item3Edit;
    QLineEdit *Item4Edit;
    QLineEdit *Item5Edit;
    QLineEdit *Item6Edit;
    QLabel *MessageLabel;
    QPushButton *ListenButton;
    QPushButton *SortingButton;
    QPushButton *EvaluateButton;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button7;
    QPushButton *Button1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ListenButtonClick();
    void SortingButtonClick();
    void EvaluateButtonClick(QObject *Sender);
    void Button1Click();

    void CreateControls();
    // Copies the walkthrough's state onto the controls it drives.
    void ShowWalkthrough();
    void ShowMessageLabel(const QString &text);
    QLineEdit *ItemEdit(int n) const { return m_itemEdits[n]; }

    WindowSet &m_forms;
    QString m_programFilePath;
    QuestionnaireData m_data;
    Walkthrough m_walkthrough;
    std::array<QLineEdit *, 7> m_itemEdits{};  // items 1 to 6
};
