#pragma once

#include <QString>

#include <array>

class QuestionnaireData;

// How a slot's caption is drawn: bold marks the selected item, strike-out the
// positions that are taken while an item is selected.
enum class SlotFont { None, Bold, StrikeOut };

// One of the twelve buttons of the ranking window, as the board sees it. The
// window copies these records onto its buttons after every operation.
struct RankingSlot {
    int Tag = 0;  // 1 to 6: left slots, 11 to 16: positions 1 to 6
    QString Caption;
    bool Enabled = false;
    SlotFont Font = SlotFont::None;

    // A slot is empty when it shows the empty marker, whatever the arrays
    // say: an item whose name is the marker itself therefore never leaves
    // the left column.
    bool IsEmpty() const { return Caption == EmptyCaption; }

    static inline const QString EmptyCaption = QStringLiteral("-");
};

// The ranking board: the participant moves the six items from the left
// column into the positions 1 (most important) to 6 (least important), one
// click on an item and one on a free position at a time, and takes placed
// items back with one click. When every position holds an item, the item at
// position p gets rank p in the questionnaire data.
//
// The click operations take the slot number (the button's Tag). A slot
// number that names no slot of the clicked column is a programming error:
// it throws ProgramError ("アサートの失敗 ...") before anything changes.
class RankingBoard {
public:
    static constexpr int SlotsPerColumn = 6;
    static constexpr int FirstRightTag = 11;
    using ItemArray = std::array<int, SlotsPerColumn + 1>;  // index 0 unused

    // data: where the item names and texts come from and the ranks go to.
    // The board starts in the state DoReset gives it.
    explicit RankingBoard(QuestionnaireData &data);
    RankingBoard(const RankingBoard &) = delete;
    RankingBoard &operator=(const RankingBoard &) = delete;

    // Every item back to its own left slot, every position empty.
    void DoReset();
    // A click on left slot `tag` (1 to 6): selects its item.
    void LeftButtonClick(int tag);
    // A click on position `tag` - 10 (tag 11 to 16): places the selected
    // item there, or takes the item there back to the left; then writes the
    // ranks when every position is filled.
    void RightButtonClick(int tag);
    // Drops the selection and opens every position.
    void CancelLeftButtonClick();

    // Building blocks of the clicks.
    void SetEmptyButtonDisabled(RankingSlot &slot);
    void SetEmptyButtonEnabled(RankingSlot &slot);
    void SetEmptyButtonsDisabled();
    void SetLeftEmptyButtonsDisabled();
    void SetRightEmptyButtonsEnabled();
    void SetRightButtonsEnabled(bool enabled);
    void HideFilledButton(RankingSlot &slot);
    void HideRightFilledButtons();
    void ShowRightButtons();

    // Left slot k (1 to 6) and position p (1 to 6).
    RankingSlot &LeftSlot(int k) { return Slots[k - 1]; }
    const RankingSlot &LeftSlot(int k) const { return Slots[k - 1]; }
    RankingSlot &RightSlot(int p) { return Slots[SlotsPerColumn + p - 1]; }
    const RankingSlot &RightSlot(int p) const { return Slots[SlotsPerColumn + p - 1]; }

    // The state below is read by the window; only the operations above
    // change it, keeping captions and arrays in step.

    // Left slots 1 to 6, then positions 1 to 6.
    std::array<RankingSlot, 2 * SlotsPerColumn> Slots;
    // Item held by left slot k / position p, or 0 when it is empty.
    ItemArray LeftItems{};
    ItemArray RightItems{};
    // The selected left slot and its number; nullptr and 0 without selection.
    RankingSlot *SelectedButton = nullptr;
    int SelectedTag = 0;

    QString Description;
    QString Comment;
    QString CloseCaption = QStringLiteral("*****");
    bool CancelEnabled = false;

private:
    void ClearSelection();
    bool IsComplete() const;

    QuestionnaireData &m_data;
};
