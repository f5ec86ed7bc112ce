#pragma once

#include "core/windowset.h"

#include <QWidget>

// The results window: the result table for the participant's name, saving
// it as the results file, and the reset of the whole questionnaire.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(WindowSet &forms);

    void FormCreate();
    void UpdateResult();

private:
    WindowSet &m_forms;
};
