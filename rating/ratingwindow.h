#pragma once

#include "core/windowset.h"

#include <QWidget>

// The rating window: the participant rates one task, item after item.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(WindowSet &forms);

    void FormCreate();
    void DoReset();
    void SetTaskId(int n);

private:
    WindowSet &m_forms;
};
