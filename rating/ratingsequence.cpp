#include "rating/ratingsequence.h"

#include "core/questionnairedata.h"

#include <algorithm>

void ScrollPosition::SetPosition(int position)
{
    position = std::clamp(position, Min, Max);
    if (position == m_position)
        return;
    m_position = position;
    if (OnChange)
        OnChange();
}

RatingSequence::RatingSequence(QuestionnaireData &data, RatingWindowActions &window)
    : m_data(data), m_window(window)
{
    m_display.CurrValueScrollBar.OnChange = [this] {
        RaiseChange(QStringLiteral("CurrValueScrollBarChange"), &RatingSequence::CurrValueScrollBarChange);
    };
    using Handler = void (RatingSequence::*)();
    const std::array<Handler, 5> barHandlers = {
        &RatingSequence::ValueRScrollBarChange, &RatingSequence::ValueAScrollBarChange,
        &RatingSequence::ValueBScrollBarChange, &RatingSequence::ValueCScrollBarChange,
        &RatingSequence::ValueDScrollBarChange};
    for (int task = 0; task <= LastTask; ++task) {
        HistoryRow &row = m_display.Rows[task];
        row.Caption = TaskLetter(task);
        const QString name = QStringLiteral("Value%1ScrollBarChange").arg(TaskLetter(task));
        row.Bar.OnChange = [this, name, run = barHandlers[task]] { RaiseChange(name, run); };
    }
}

void RatingSequence::RaiseChange(const QString &handler, void (RatingSequence::*run)())
{
    struct DepthGuard {
        int &depth;
        explicit DepthGuard(int &d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(m_changeDepth);
    if (ChangeEventObserver)
        ChangeEventObserver(handler, m_changeDepth);
    (this->*run)();
}

void RatingSequence::DoReset()
{
    CurrentTask = 0;
    CurrentItem = 1;
}

void RatingSequence::SetTaskId(int n)
{
    // The score table has rows for R and A to D only.
    if (n < 0 || n > LastTask)
        return;

    SetTaskRVisible(m_data.UseReheasal == 1);
    CurrentTask = n;
    m_display.Label6 = TaskLetter(n);
    // Every task from A up to the current one is shown, so the row of the
    // current task follows the slider; later tasks are hidden again.
    SetTaskAVisible(n >= 1);
    SetTaskBVisible(n >= 2);
    SetTaskCVisible(n >= 3);
    SetTaskDVisible(n >= 4);
    ShowItem();
    ShowValues();
}

void RatingSequence::SetRowVisible(int task, bool v)
{
    m_display.Rows[task].Visible = v;
}

void RatingSequence::SetTaskRVisible(bool v) { SetRowVisible(0, v); }
void RatingSequence::SetTaskAVisible(bool v) { SetRowVisible(1, v); }
void RatingSequence::SetTaskBVisible(bool v) { SetRowVisible(2, v); }
void RatingSequence::SetTaskCVisible(bool v) { SetRowVisible(3, v); }
void RatingSequence::SetTaskDVisible(bool v) { SetRowVisible(4, v); }

void RatingSequence::ShowItem()
{
    m_display.ItemNameEdit = m_data.GetTitle(CurrentItem);
    m_display.DescLeftEdit = m_data.GetLeftDesc(CurrentItem);
    m_display.DescRightEdit = m_data.GetRightDesc(CurrentItem);
    m_display.DescEdit = m_data.GetDescription(CurrentItem);
    m_display.CommentEdit = m_data.GetComment(CurrentItem);
}

void RatingSequence::ShowValues()
{
    // The number goes first: the bar's change handler puts the bar back to
    // whatever number the row shows, so it must find the new one. Hidden
    // rows are refreshed too, so a row shown later is never stale.
    for (int task = 0; task <= LastTask; ++task) {
        const int score = m_data.GetScore(task, CurrentItem);
        HistoryRow &row = m_display.Rows[task];
        row.Number = QString::number(score);
        row.Bar.SetPosition(score);
    }
    // When this moves the slider, its change handler stores the score just
    // read (no change) and its own ShowValues finds the slider in place, so
    // the nesting ends there.
    const int score = m_data.GetScore(CurrentTask, CurrentItem);
    m_display.CurrValueScrollBar.SetPosition(score);
    m_display.CurrValueEdit = QString::number(score);
}

void RatingSequence::CurrValueScrollBarChange()
{
    const int v = m_display.CurrValueScrollBar.Position();
    m_display.CurrValueEdit = QString::number(v);
    m_data.SetScore(CurrentTask, CurrentItem, v);
    // Number before bar, so the bar's change handler holds it at v.
    HistoryRow &row = m_display.Rows[CurrentTask];
    row.Number = QString::number(v);
    row.Bar.SetPosition(v);
    ShowValues();
}

void RatingSequence::HoldHistoryBar(int task)
{
    // The number only ever holds decimal text written here; the user cannot
    // edit it.
    HistoryRow &row = m_display.Rows[task];
    row.Bar.SetPosition(row.Number.toInt());
}

void RatingSequence::ValueRScrollBarChange() { HoldHistoryBar(0); }
void RatingSequence::ValueAScrollBarChange() { HoldHistoryBar(1); }
void RatingSequence::ValueBScrollBarChange() { HoldHistoryBar(2); }
void RatingSequence::ValueCScrollBarChange() { HoldHistoryBar(3); }
void RatingSequence::ValueDScrollBarChange() { HoldHistoryBar(4); }

void RatingSequence::NextItemButtonClick()
{
    ++CurrentItem;
    if (CurrentItem > ItemCount) {
        CurrentItem = 1;
        // The window closes only once the participant has read the message;
        // the display is then refilled on the hidden window, ready at item 1.
        m_window.ShowEndOfItemsMessage(EndOfItemsMessage);
        m_window.CloseWindow();
    } else {
        m_window.FocusCurrValueScrollBar();
    }
    ShowItem();
    ShowValues();
}

void RatingSequence::PrevItemButtonClick()
{
    --CurrentItem;
    if (CurrentItem < 1)
        CurrentItem = ItemCount;
    ShowItem();
    ShowValues();
}

void RatingSequence::CloseButtonClick()
{
    m_window.CloseWindow();
}
