#include "ranking/rankingboard.h"

#include "core/programerror.h"
#include "core/questionnairedata.h"

namespace {

QString AssertionMessage(const char *file, int line)
{
    QString name = QString::fromUtf8(file);
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    return QStringLiteral("アサートの失敗 (%1, %2 行目)").arg(name).arg(line);
}

bool IsSlotIndex(int n)
{
    return n >= 1 && n <= RankingBoard::SlotsPerColumn;
}

}  // namespace

// A broken consistency check ends the click before it has changed anything;
// the window shows the message and the program goes on.
#define RANKING_ASSERT(condition)                                   \
    do {                                                            \
        if (!(condition))                                           \
            throw ProgramError(AssertionMessage(__FILE__, __LINE__)); \
    } while (false)

RankingBoard::RankingBoard(QuestionnaireData &data) : m_data(data)
{
    for (int k = 1; k <= SlotsPerColumn; ++k) {
        LeftSlot(k).Tag = k;
        RightSlot(k).Tag = FirstRightTag + k - 1;
    }
    DoReset();
}

void RankingBoard::DoReset()
{
    ClearSelection();
    // Leaving the bold mark of a selection made before the reset would show
    // an item as selected that no longer is, and strike-outs would stay on
    // positions that are now empty.
    for (RankingSlot &slot : Slots)
        slot.Font = SlotFont::None;
    for (int k = 1; k <= SlotsPerColumn; ++k) {
        LeftSlot(k).Caption = m_data.GetTitle(k);
        RightSlot(k).Caption = RankingSlot::EmptyCaption;
        LeftItems[k] = k;
        RightItems[k] = 0;
    }
    SetEmptyButtonsDisabled();
}

void RankingBoard::LeftButtonClick(int tag)
{
    const int k = tag;
    RANKING_ASSERT(IsSlotIndex(k));

    if (SelectedButton) {
        SelectedButton->Font = SlotFont::None;
        ClearSelection();
    }
    RankingSlot &slot = LeftSlot(k);
    if (!slot.IsEmpty()) {
        SelectedTag = k;
        SelectedButton = &slot;
        slot.Font = SlotFont::Bold;
        SetLeftEmptyButtonsDisabled();
        SetRightEmptyButtonsEnabled();
        HideRightFilledButtons();
        Description = m_data.GetDescription(LeftItems[k]);
        Comment = m_data.GetComment(LeftItems[k]);
    }
    CancelEnabled = true;
}

void RankingBoard::RightButtonClick(int tag)
{
    // Every case below reads or writes position p, so its check comes
    // first, before anything has changed.
    const int p = tag - (FirstRightTag - 1);
    RANKING_ASSERT(IsSlotIndex(p));

    RankingSlot &position = RightSlot(p);
    if (SelectedButton) {
        RankingSlot &selected = *SelectedButton;
        const int s = SelectedTag;
        // Taken positions are disabled while an item is selected, so this
        // only comes from outside the window; overwriting would lose the
        // item that is there, so nothing moves and the selection is dropped.
        if (position.IsEmpty()) {
            position.Caption = selected.Caption;
            selected.Caption = RankingSlot::EmptyCaption;
            RightItems[p] = LeftItems[s];
            LeftItems[s] = 0;
        }
        selected.Font = SlotFont::None;
        ClearSelection();
        SetEmptyButtonsDisabled();
    } else if (!position.IsEmpty()) {
        int f = 0;
        for (int k = 1; k <= SlotsPerColumn && f == 0; ++k) {
            if (LeftSlot(k).IsEmpty())
                f = k;
        }
        // With no empty left slot nothing moves. It cannot happen: at least
        // six of the twelve slots are always empty, so a filled position
        // means an empty left slot.
        if (f != 0) {
            // Checked before the first change, so that a failure cannot
            // leave the captions out of step with the arrays.
            RANKING_ASSERT(IsSlotIndex(f));
            LeftSlot(f).Caption = position.Caption;
            position.Caption = RankingSlot::EmptyCaption;
            SetEmptyButtonsDisabled();
            LeftItems[f] = RightItems[p];
            RightItems[p] = 0;
            Description.clear();
        }
    }

    ShowRightButtons();
    if (IsComplete()) {
        CloseCaption = QStringLiteral("終了");
        for (int q = 1; q <= SlotsPerColumn; ++q)
            m_data.SetRank(RightItems[q], q);
    } else {
        CloseCaption = QStringLiteral("*****");
    }
    CancelEnabled = false;
}

void RankingBoard::CancelLeftButtonClick()
{
    if (SelectedButton) {
        SelectedButton->Font = SlotFont::None;
        ClearSelection();
    }
    SetRightButtonsEnabled(true);
    ShowRightButtons();
    CancelEnabled = false;
}

void RankingBoard::SetEmptyButtonDisabled(RankingSlot &slot)
{
    slot.Enabled = !slot.IsEmpty();
}

void RankingBoard::SetEmptyButtonEnabled(RankingSlot &slot)
{
    slot.Enabled = slot.IsEmpty();
}

void RankingBoard::SetEmptyButtonsDisabled()
{
    SetLeftEmptyButtonsDisabled();
    for (int p = 1; p <= SlotsPerColumn; ++p)
        SetEmptyButtonDisabled(RightSlot(p));
}

void RankingBoard::SetLeftEmptyButtonsDisabled()
{
    for (int k = 1; k <= SlotsPerColumn; ++k)
        SetEmptyButtonDisabled(LeftSlot(k));
}

void RankingBoard::SetRightEmptyButtonsEnabled()
{
    for (int p = 1; p <= SlotsPerColumn; ++p)
        SetEmptyButtonEnabled(RightSlot(p));
}

void RankingBoard::SetRightButtonsEnabled(bool enabled)
{
    for (int p = 1; p <= SlotsPerColumn; ++p)
        RightSlot(p).Enabled = enabled;
}

void RankingBoard::HideFilledButton(RankingSlot &slot)
{
    slot.Font = slot.IsEmpty() ? SlotFont::None : SlotFont::StrikeOut;
}

void RankingBoard::HideRightFilledButtons()
{
    for (int p = 1; p <= SlotsPerColumn; ++p)
        HideFilledButton(RightSlot(p));
}

void RankingBoard::ShowRightButtons()
{
    for (int p = 1; p <= SlotsPerColumn; ++p)
        RightSlot(p).Font = SlotFont::None;
}

void RankingBoard::ClearSelection()
{
    SelectedButton = nullptr;
    SelectedTag = 0;
}

bool RankingBoard::IsComplete() const
{
    // The entries lie in 0 to 6, so the product cannot overflow; it is 0
    // exactly when some position is empty.
    int product = 1;
    for (int p = 1; p <= SlotsPerColumn; ++p)
        product *= RightItems[p];
    return product != 0;
}
