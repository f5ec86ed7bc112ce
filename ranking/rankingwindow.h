#pragma once

#include "core/windowset.h"
#include "ranking/rankingboard.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The ranking window: the participant orders the six scales by importance.
// It pushes every click into the ranking board and then mirrors the board
// onto its controls. Closing it only hides it; the board keeps its state,
// a selection included.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(WindowSet &forms);

    void FormCreate();
    // Returns the board to its start; callable at any time, also while the
    // window is hidden.
    void DoReset();

    // Click handlers. Sender is the clicked button; the slot handlers tell
    // the slots apart by its "Tag" property.
    void LeftButtonClick(QObject *Sender);
    void RightButtonClick(QObject *Sender);
    void CancelLeftButtonClick(QObject *Sender);
    void CloseButtonClick(QObject *Sender);

    const RankingBoard &Board() const { return m_board; }

private:
    void CreateControls();
    // Runs one board operation as an event handler and shows its outcome.
    template <typename Operation>
    void RunBoardOperation(Operation &&operation);
    void ShowBoard();

    WindowSet &m_forms;
    RankingBoard m_board;

    QGroupBox *GroupBox1 = nullptr;
    QPlainTextEdit *DescMemo = nullptr;
    QPlainTextEdit *CommentMemo = nullptr;
    QPlainTextEdit *HelpMemo = nullptr;
    std::array<QPushButton *, RankingBoard::SlotsPerColumn> LeftButtons{};
    std::array<QPushButton *, RankingBoard::SlotsPerColumn> RightButtons{};
    QPushButton *CancelLeftButton = nullptr;
    QPushButton *CloseButton = nullptr;
};
