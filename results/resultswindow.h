#pragma once

#include "core/windowset.h"

#include <QStringList>
#include <QWidget>

class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The results window: the result table for the participant's name, rebuilt
// at every change of the name, saved as the results file; and the reset of
// the scores, the walkthrough, the ranking board and the rating position.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(WindowSet &forms);

    void FormCreate();

    // Rebuilds the table shown from the current answers and the name.
    void UpdateResult();

    QPushButton *CloseButton;
    QPlainTextEdit *ResultMemo;
    QPushButton *SaveButton;
    QLineEdit *NameEdit;
    QFileDialog *SaveDialog1;  // made at the first save
    QPushButton *ResetButton;

private:
    void NameEditChange();
    void SaveButtonClick();
    void ResetButtonClick();
    void CloseButtonClick();

    WindowSet &m_forms;
    // The lines ResultMemo shows: what a save writes.
    QStringList m_lines;
};
