#pragma once

#include "core/windowset.h"

#include <QWidget>

// The ranking window: the participant orders the six scales by importance.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(WindowSet &forms);

    void FormCreate();
    void DoReset();

private:
    WindowSet &m_forms;
};
