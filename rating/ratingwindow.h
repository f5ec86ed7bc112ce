#pragma once

#include "core/windowset.h"
#include "rating/ratingsequence.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

// The rating window: the participant rates one task, item after item, on a
// slider, with the other tasks' ratings of the same item below it. All the
// behaviour is the rating sequence; the window passes on what the user did
// and then shows the sequence's display model.
class TForm3 : public QWidget, private RatingWindowActions {
    Q_OBJECT
public:
    explicit TForm3(WindowSet &forms);

    void FormCreate();
    // Back to task R, item 1; closes the window (see the definition).
    void DoReset();
    // Called by the main window's rating buttons before showing the window.
    void SetTaskId(int n);

    const RatingSequence &Sequence() const { return m_sequence; }

private:
    void ShowEndOfItemsMessage(const QString &text) override;
    void CloseWindow() override;
    void FocusCurrValueScrollBar() override;

    void BuildControls();
    // Puts the display model onto the controls, touching only what differs
    // so that a caret or a typed text is left alone where nothing changed.
    void MirrorDisplay();
    // Runs one user action on the sequence, then shows the result.
    template <typename Action>
    void Handle(Action &&action);

    WindowSet &m_forms;
    RatingSequence m_sequence;
    bool m_mirroring = false;

    QScrollBar *CurrValueScrollBar = nullptr;
    QLineEdit *CurrValueEdit = nullptr;
    QScrollBar *ValueRScrollBar = nullptr;
    QScrollBar *ValueAScrollBar = nullptr;
    QScrollBar *ValueBScrollBar = nullptr;
    QScrollBar *ValueCScrollBar = nullptr;
    QScrollBar *ValueDScrollBar = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *ItemNameEdit = nullptr;
    QLineEdit *DescRightEdit = nullptr;
    QLineEdit *DescLeftEdit = nullptr;
    QPushButton *NextItemButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QPushButton *PrevItemButton = nullptr;
    QLineEdit *ValueREdit = nullptr;
    QLineEdit *ValueAEdit = nullptr;
    QLineEdit *ValueBEdit = nullptr;
    QLineEdit *ValueCEdit = nullptr;
    QLineEdit *ValueDEdit = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QPlainTextEdit *DescEdit = nullptr;
    QPlainTextEdit *CommentEdit = nullptr;
    QLabel *Label7 = nullptr;

    // The history rows by task number, R to D.
    struct RowControls {
        QLabel *label;
        QScrollBar *bar;
        QLineEdit *number;
    };
    std::array<RowControls, 5> m_rows{};
};
