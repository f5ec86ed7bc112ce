#pragma once

#include "core/questionnairedata.h"

#include <QString>

#include <array>
#include <functional>

// The position of a slider or a history bar, 0 to 100. A change of position
// raises the change event at once, from inside SetPosition, exactly as a
// scroll bar does when the user moves it; setting the position it already
// holds raises nothing. The rating logic relies on both halves of that rule
// to keep its change handlers from nesting without end.
class ScrollPosition {
public:
    static constexpr int Min = 0;
    static constexpr int Max = 100;

    int Position() const { return m_position; }
    // Clamped to Min..Max first.
    void SetPosition(int position);

    std::function<void()> OnChange;

private:
    int m_position = 50;
};

// One row of the past ratings: label, bar and number, shown or hidden
// together. The number is what the bar always returns to.
struct HistoryRow {
    QString Caption;
    bool Visible = true;
    ScrollPosition Bar;
    QString Number = QStringLiteral("50");
};

// What the rating window shows, element by element, under the names of the
// controls that show it. The initial texts are the window's designed ones;
// the first SetTaskId replaces them before the window is ever shown.
struct RatingDisplay {
    QString Label6 = QStringLiteral("R");
    QString ItemNameEdit = QStringLiteral("タイムプレッシャー");
    QString DescEdit = QStringLiteral("DescEdit");
    QString CommentEdit = QStringLiteral("Memo1");
    QString DescLeftEdit = QStringLiteral("高い");
    QString DescRightEdit = QStringLiteral("低い");
    ScrollPosition CurrValueScrollBar;
    QString CurrValueEdit = QStringLiteral("50");
    // Indexed by task number: R, A, B, C, D.
    std::array<HistoryRow, 5> Rows;
};

// What only the window itself can do for the sequence.
class RatingWindowActions {
public:
    virtual ~RatingWindowActions() = default;
    // A modal message; returns once the participant has dismissed it.
    virtual void ShowEndOfItemsMessage(const QString &text) = 0;
    // Hides the window; everything it shows stays for the next opening.
    virtual void CloseWindow() = 0;
    virtual void FocusCurrValueScrollBar() = 0;
};

// The rating sequence: which task is rated and which item is on display,
// stepping through the items, storing every movement of the slider as the
// current task's score for the current item, and keeping the display model
// filled. The rating window binds the display model to its controls.
class RatingSequence {
public:
    static constexpr int LastTask = QuestionnaireData::LastTask;
    static constexpr int ItemCount = QuestionnaireData::ItemCount;
    static inline const QString EndOfItemsMessage = QStringLiteral("お疲れさまでした");

    RatingSequence(QuestionnaireData &data, RatingWindowActions &window);
    RatingSequence(const RatingSequence &) = delete;
    RatingSequence &operator=(const RatingSequence &) = delete;

    // Back to task R, item 1; the display is left as it is until the next
    // opening, item step or slider movement.
    void DoReset();
    // Selects task n (0 = R, 1..4 = A..D) and fills the whole display at the
    // current item. Any other n is refused and changes nothing.
    void SetTaskId(int n);

    void SetTaskRVisible(bool v);
    void SetTaskAVisible(bool v);
    void SetTaskBVisible(bool v);
    void SetTaskCVisible(bool v);
    void SetTaskDVisible(bool v);

    // Change handlers of the slider and of the history bars; they run from
    // inside ScrollPosition::SetPosition.
    void CurrValueScrollBarChange();
    void ValueRScrollBarChange();
    void ValueAScrollBarChange();
    void ValueBScrollBarChange();
    void ValueCScrollBarChange();
    void ValueDScrollBarChange();

    void NextItemButtonClick();
    void PrevItemButtonClick();
    void CloseButtonClick();

    int GetCurrentTask() const { return CurrentTask; }
    int GetCurrentItem() const { return CurrentItem; }

    const RatingDisplay &Display() const { return m_display; }
    // The window writes what the user did into it: positions through
    // SetPosition (which runs the change handlers), typed texts directly.
    RatingDisplay &Display() { return m_display; }

    // Told of every change event as it starts, with its nesting depth
    // (1 = raised by no other change event). For diagnosis and tests.
    std::function<void(const QString &handler, int depth)> ChangeEventObserver;

private:
    void ShowItem();
    void ShowValues();
    void SetRowVisible(int task, bool v);
    void HoldHistoryBar(int task);
    void RaiseChange(const QString &handler, void (RatingSequence::*run)());

    QuestionnaireData &m_data;
    RatingWindowActions &m_window;
    RatingDisplay m_display;
    int m_changeDepth = 0;

    int CurrentTask = 0;
    int CurrentItem = 1;
};
