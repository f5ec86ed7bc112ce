/*
 * Unit tests for RatingSequence that drive it without any widget, acting on its display model
 * instead. A Fixture holds QuestionnaireData with six items and scores for tasks 0 to 4, plus a
 * RecordingWindow that logs each request the sequence makes of its window. Tests act through
 * SetTaskId, the item and close buttons, DoReset, and positions set on the model's scroll bars.
 * Helper functions compare the display with the stored scores and item texts and return an empty
 * string when they agree, so a failure message names the mismatch. ChangeEventObserver logs each
 * change handler with its nesting depth, which lets the tests check how handlers cascade.
 */
#include "core/questionnairedata.h"
#include "rating/ratingsequence.h"

#include <QTest>

#include <functional>
#include <limits>

namespace {

// Records what the sequence asks of its window, with the item name on
// display at that moment.
class RecordingWindow : public RatingWindowActions {
public:
    // Logs the message together with the item name shown when it was asked for. This lets a test
    // prove the message came while the last item was still on display, before the sequence
    // refilled item 1.
    void ShowEndOfItemsMessage(const QString &text) override
    {
        // Needs sequence to be set, which the Fixture constructor does, or this dereference fails.
        calls << QStringLiteral("message %1 over %2").arg(text, sequence->Display().ItemNameEdit);
    }
    void CloseWindow() override { calls << QStringLiteral("close"); }
    void FocusCurrValueScrollBar() override { calls << QStringLiteral("focus"); }

    // Filled in after construction, because the sequence is built from a reference to this window
    // and so cannot exist before it.
    const RatingSequence *sequence = nullptr;
    QStringList calls;
};

// Item n is titled "項目n" and so on, as the sample configuration has it.
struct Fixture {
    // The default of 1 leaves the rehearsal row R shown. The data for
    // setTaskIdChoosesLetterAndRows expects R hidden for 0 and 2 as well.
    explicit Fixture(int useReheasal = 1)
    {
        // The texts go in as name, description, comment, .wav file, left end and right end.
        // ItemTextsNotShown checks all of them except the .wav name.
        for (int n = 1; n <= 6; ++n) {
            const QString s = QString::number(n);
            data.SetItemTexts(n, {"項目" + s, "説明" + s, "補足" + s, "item" + s + ".wav", "左" + s, "右" + s});
        }
        data.ResetScores();
        data.UseReheasal = useReheasal;
        // Lets RecordingWindow read the displayed item name at the moment a message is requested.
        window.sequence = &sequence;
    }

    // A different score in every cell, so that a score shown or stored in
    // the wrong place cannot go unnoticed.
    void SetDistinctScores()
    {
        // Fills every cell for tasks 0 to 4 and items 1 to 6, 30 cells in all.
        for (int task = 0; task <= 4; ++task)
            for (int item = 1; item <= 6; ++item)
                data.SetScore(task, item, DistinctScore(task, item));
    }
    // For example, task 3 and item 5 give 35. Items stay below 10, so all 30 values are distinct
    // and fall between 1 and 46, inside the slider's 0 to 100.
    static int DistinctScore(int task, int item) { return 10 * task + item; }

    // Flattened task by task, so cell (task, item) sits at index task * 6 + item - 1; task 4, item
    // 3 is index 26.
    QList<int> Scores() const
    {
        QList<int> scores;
        for (int task = 0; task <= 4; ++task)
            for (int item = 1; item <= 6; ++item)
                scores << data.GetScore(task, item);
        return scores;
    }

    // Only steps forward from the current item, and it clears the log so the test sees only what
    // follows. Each step logs a "focus", as nextItemCyclesWithTheClosingMessage shows.
    void GoToItem(int item)
    {
        while (sequence.GetCurrentItem() != item)
            sequence.NextItemButtonClick();
        window.calls.clear();
    }

    void Record()
    {
        // Depth 1 is a handler run directly by an action, and depth 2 is one raised from inside
        // that handler.
        sequence.ChangeEventObserver = [this](const QString &handler, int depth) {
            events << qMakePair(handler, depth);
        };
    }
    int EventCount(const QString &handler) const
    {
        int count = 0;
        for (const auto &event : events)
            count += event.first == handler;
        return count;
    }
    // Returns 0 when no event was recorded.
    int MaxDepth() const
    {
        int depth = 0;
        for (const auto &event : events)
            depth = std::max(depth, event.second);
        return depth;
    }

    // The declaration order matters: data and window are constructed before sequence, which takes
    // references to both.
    QuestionnaireData data;
    RecordingWindow window;
    RatingSequence sequence{data, window};
    QList<QPair<QString, int>> events;
};

// Everything on display, as text, for comparing before and after.
QStringList Snapshot(const RatingDisplay &d)
{
    // Holds every text field, the slider position, and each row's caption, visibility, bar
    // position and number. Equal snapshots mean an action left the whole display untouched.
    QStringList all = {d.Label6,       d.ItemNameEdit, d.DescEdit,
                       d.CommentEdit,  d.DescLeftEdit, d.DescRightEdit,
                       QString::number(d.CurrValueScrollBar.Position()), d.CurrValueEdit};
    for (const HistoryRow &row : d.Rows)
        all << row.Caption << (row.Visible ? "shown" : "hidden") << QString::number(row.Bar.Position()) << row.Number;
    return all;
}

// Empty when every history bar stands at the number of its row.
QString BarsOffTheirNumbers(const RatingDisplay &d)
{
    QString off;
    for (const HistoryRow &row : d.Rows) {
        // A history bar is a picture of its row's number, so any difference here means the two
        // disagree.
        if (row.Bar.Position() != row.Number.toInt())
            off += QStringLiteral("row %1: bar %2, number %3; ").arg(row.Caption).arg(row.Bar.Position()).arg(row.Number);
    }
    return off;
}

// Empty when the display shows the stored scores of the current item: every
// row's number, the slider and its text.
QString ValuesNotShown(const Fixture &f)
{
    const RatingDisplay &d = f.sequence.Display();
    const int item = f.sequence.GetCurrentItem();
    QString wrong;
    // Checks all five rows, including hidden ones, because the hidden rows are refreshed as well
    // (see rowsFollowTheItemWhenTheSliderStaysPut).
    for (int task = 0; task <= 4; ++task) {
        const QString expected = QString::number(f.data.GetScore(task, item));
        if (d.Rows[task].Number != expected)
            wrong += QStringLiteral("row %1 shows %2, score %3; ").arg(task).arg(d.Rows[task].Number, expected);
    }
    // The slider belongs to the current task only, and both its position and its text must match
    // that task's score.
    const int current = f.data.GetScore(f.sequence.GetCurrentTask(), item);
    if (d.CurrValueScrollBar.Position() != current || d.CurrValueEdit != QString::number(current))
        wrong += QStringLiteral("slider %1 / \"%2\", score %3; ")
                     .arg(d.CurrValueScrollBar.Position())
                     .arg(d.CurrValueEdit)
                     .arg(current);
    return wrong + BarsOffTheirNumbers(d);
}

QString ItemTextsNotShown(const Fixture &f, int item)
{
    const RatingDisplay &d = f.sequence.Display();
    const QString n = QString::number(item);
    const QStringList shown = {d.ItemNameEdit, d.DescEdit, d.CommentEdit, d.DescLeftEdit, d.DescRightEdit};
    const QStringList expected = {"項目" + n, "説明" + n, "補足" + n, "左" + n, "右" + n};
    // On a mismatch it returns what is actually shown, joined by '|', so the failure message
    // carries it.
    return shown == expected ? QString() : shown.join(u'|');
}

}  // namespace

class TestRatingSequence : public QObject {
    Q_OBJECT
private slots:
    void setTaskIdChoosesLetterAndRows_data();
    void setTaskIdChoosesLetterAndRows();
    void setTaskIdOutsideTheTasksChangesNothing_data();
    void setTaskIdOutsideTheTasksChangesNothing();
    void sliderMovementChangesExactlyOneScore_data();
    void sliderMovementChangesExactlyOneScore();
    void currentRowFollowsEveryStepOfTheSlider();
    void positionsOutsideTheRangeAreClamped();
    void onlyTheSliderChangesScores();
    void historyBarsReturnToTheirNumber_data();
    void historyBarsReturnToTheirNumber();
    void rowsFollowTheItemWhenTheSliderStaysPut();
    void nextItemCyclesWithTheClosingMessage();
    void previousItemCyclesSilently();
    void currentItemIsCarriedOverBetweenOpenings();
    void doResetChangesNothingOnDisplay();
    void changeEventsRunOnlyOnARealChangeAndNestAtMostTwoDeep();
};

void TestRatingSequence::setTaskIdChoosesLetterAndRows_data()
{
    QTest::addColumn<int>("useReheasal");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("letter");
    // One character per row. For example, useReheasal 2 with task B expects "-AB--": R is shown
    // only when useReheasal is 1, and A to D are shown up to the current task.
    QTest::addColumn<QString>("rows");  // R A B C D, '-' hidden

    const QStringList letters = {"R", "A", "B", "C", "D"};
    // Three UseReheasal values times five tasks give 15 data rows.
    for (int useReheasal : {1, 2, 0}) {
        for (int task = 0; task <= 4; ++task) {
            QString rows = useReheasal == 1 ? "R" : "-";
            for (int t = 1; t <= 4; ++t)
                rows += t <= task ? letters[t] : "-";
            QTest::addRow("UseReheasal %d, task %s", useReheasal, qPrintable(letters[task]))
                << useReheasal << task << letters[task] << rows;
        }
    }
}

void TestRatingSequence::setTaskIdChoosesLetterAndRows()
{
    QFETCH(int, useReheasal);
    QFETCH(int, task);
    QFETCH(QString, letter);
    QFETCH(QString, rows);

    Fixture f;
    f.SetDistinctScores();
    // Every opening sets all five rows anew: start from D with the
    // rehearsal shown, then open the task under test.
    f.sequence.SetTaskId(4);
    // UseReheasal changes only after D is open, so the row states checked below can only come from
    // the second SetTaskId.
    f.data.UseReheasal = useReheasal;
    const QList<int> scoresBefore = f.Scores();
    f.sequence.SetTaskId(task);

    const RatingDisplay &d = f.sequence.Display();
    QCOMPARE(f.sequence.GetCurrentTask(), task);
    QCOMPARE(d.Label6, letter);
    QString shown;
    for (const HistoryRow &row : d.Rows)
        shown += row.Visible ? row.Caption : "-";
    QCOMPARE(shown, rows);
    // A fresh sequence starts on item 1, and opening a task does not change the item.
    QCOMPARE(ItemTextsNotShown(f, 1), QString());
    QCOMPARE(ValuesNotShown(f), QString());
    QCOMPARE(d.CurrValueScrollBar.Position(), Fixture::DistinctScore(task, 1));
    // Opening a task only reads scores and never writes them.
    QCOMPARE(f.Scores(), scoresBefore);
}

void TestRatingSequence::setTaskIdOutsideTheTasksChangesNothing_data()
{
    // One value just below and one just above the tasks 0 to 4, plus both int extremes.
    QTest::addColumn<int>("n");
    QTest::newRow("-1") << -1;
    QTest::newRow("5") << 5;
    QTest::newRow("int min") << std::numeric_limits<int>::min();
    QTest::newRow("int max") << std::numeric_limits<int>::max();
}

void TestRatingSequence::setTaskIdOutsideTheTasksChangesNothing()
{
    QFETCH(int, n);
    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(2);
    f.GoToItem(3);
    // Were the refusal to come late, the rehearsal row would already have
    // been hidden by then.
    f.data.UseReheasal = 0;
    const QStringList before = Snapshot(f.sequence.Display());
    const QList<int> scoresBefore = f.Scores();
    f.Record();

    f.sequence.SetTaskId(n);

    QCOMPARE(Snapshot(f.sequence.Display()), before);
    QCOMPARE(f.sequence.GetCurrentTask(), 2);
    QCOMPARE(f.sequence.GetCurrentItem(), 3);
    QCOMPARE(f.Scores(), scoresBefore);
    // A refused SetTaskId must not even run a change handler.
    QVERIFY(f.events.isEmpty());
}

void TestRatingSequence::sliderMovementChangesExactlyOneScore_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("value");
    QTest::newRow("R, item 1, to 0") << 0 << 1 << 0;
    QTest::newRow("A, item 6, to 100") << 1 << 6 << 100;
    QTest::newRow("B, item 2, to 49") << 2 << 2 << 49;
    QTest::newRow("D, item 3, to 73") << 4 << 3 << 73;
    // The target equals task A's score for item 5, which is 15. A score written to A's cell, or
    // read from it, would then look correct by value alone, so the check below must compare
    // positions.
    QTest::newRow("C, item 5, to another task's score") << 3 << 5 << Fixture::DistinctScore(1, 5);
}

void TestRatingSequence::sliderMovementChangesExactlyOneScore()
{
    QFETCH(int, task);
    QFETCH(int, item);
    QFETCH(int, value);

    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(task);
    f.GoToItem(item);
    QList<int> expected = f.Scores();
    // For example, task 2 and item 2 give index 13 in the flattened list.
    expected[task * 6 + item - 1] = value;

    // Setting a position on the model's scroll bar stands in for the user moving the slider; the
    // sequence's change handler stores the score.
    f.sequence.Display().CurrValueScrollBar.SetPosition(value);

    QCOMPARE(f.Scores(), expected);
    const RatingDisplay &d = f.sequence.Display();
    QCOMPARE(d.CurrValueEdit, QString::number(value));
    QCOMPARE(d.Rows[task].Number, QString::number(value));
    QCOMPARE(d.Rows[task].Bar.Position(), value);
    QCOMPARE(ValuesNotShown(f), QString());
}

void TestRatingSequence::currentRowFollowsEveryStepOfTheSlider()
{
    Fixture f;
    f.sequence.SetTaskId(3);
    f.GoToItem(4);
    // The reference stays valid across steps, so the same row must be updated in place at every
    // position.
    const HistoryRow &rowC = f.sequence.Display().Rows[3];
    // A drag from 50 to the right end and back to the left end.
    QList<int> steps;
    for (int v = 51; v <= 100; ++v)
        steps << v;
    for (int v = 99; v >= 0; --v)
        steps << v;
    for (int v : steps) {
        f.sequence.Display().CurrValueScrollBar.SetPosition(v);
        QCOMPARE(f.data.GetScore(3, 4), v);
        QCOMPARE(rowC.Number, QString::number(v));
        QCOMPARE(rowC.Bar.Position(), v);
        QCOMPARE(f.sequence.Display().CurrValueEdit, QString::number(v));
    }
    // The drag ends at the left end, and the row follows it there.
    QCOMPARE(rowC.Number, QStringLiteral("0"));
}

void TestRatingSequence::positionsOutsideTheRangeAreClamped()
{
    Fixture f;
    f.sequence.SetTaskId(1);
    RatingDisplay &d = f.sequence.Display();

    // The slider clamps to 0 to 100, and the clamped value is the one stored as the score.
    d.CurrValueScrollBar.SetPosition(250);
    QCOMPARE(d.CurrValueScrollBar.Position(), 100);
    QCOMPARE(d.CurrValueEdit, QStringLiteral("100"));
    QCOMPARE(f.data.GetScore(1, 1), 100);

    d.CurrValueScrollBar.SetPosition(-20);
    QCOMPARE(d.CurrValueScrollBar.Position(), 0);
    QCOMPARE(d.CurrValueEdit, QStringLiteral("0"));
    QCOMPARE(f.data.GetScore(1, 1), 0);

    // A history bar does not clamp. It snaps back to its row's number, which here is 50 after
    // ResetScores.
    d.Rows[0].Bar.SetPosition(std::numeric_limits<int>::max());
    QCOMPARE(d.Rows[0].Bar.Position(), 50);
    d.Rows[0].Bar.SetPosition(std::numeric_limits<int>::min());
    QCOMPARE(d.Rows[0].Bar.Position(), 50);
}

void TestRatingSequence::onlyTheSliderChangesScores()
{
    Fixture f;
    f.SetDistinctScores();
    const QList<int> scores = f.Scores();
    RatingSequence &s = f.sequence;

    // Runs every non-slider action in one chain, including steps across both ends of the items and
    // moves of each history bar. After each action, the scores must be unchanged and the display
    // must still match them.
    const QList<QPair<QString, std::function<void()>>> operations = {
        {"SetTaskId(2)", [&] { s.SetTaskId(2); }},
        {"next item", [&] { s.NextItemButtonClick(); }},
        {"SetTaskId(4)", [&] { s.SetTaskId(4); }},
        {"previous item", [&] { s.PrevItemButtonClick(); }},
        {"previous item", [&] { s.PrevItemButtonClick(); }},
        {"previous item across item 1", [&] { s.PrevItemButtonClick(); }},
        {"bar R moved", [&] { s.Display().Rows[0].Bar.SetPosition(99); }},
        {"bar A moved", [&] { s.Display().Rows[1].Bar.SetPosition(0); }},
        {"bar B moved", [&] { s.Display().Rows[2].Bar.SetPosition(57); }},
        {"bar C moved", [&] { s.Display().Rows[3].Bar.SetPosition(3); }},
        {"bar D moved", [&] { s.Display().Rows[4].Bar.SetPosition(100); }},
        {"SetTaskId(0)", [&] { s.SetTaskId(0); }},
        {"next item", [&] { s.NextItemButtonClick(); }},
        {"next item across item 6", [&] { s.NextItemButtonClick(); }},
        {"SetTaskId(1)", [&] { s.SetTaskId(1); }},
        {"close", [&] { s.CloseButtonClick(); }},
    };
    for (const auto &[name, run] : operations) {
        run();
        QVERIFY2(f.Scores() == scores, qPrintable(name));
        const QString wrong = ValuesNotShown(f);
        QVERIFY2(wrong.isEmpty(), qPrintable(name + ": " + wrong));
    }
}

void TestRatingSequence::historyBarsReturnToTheirNumber_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("position");
    QTest::newRow("R to the left end") << 0 << 0;
    QTest::newRow("A to the right end") << 1 << 100;
    // The bar is set to 23, one step away from its number of 22.
    QTest::newRow("B by one") << 2 << Fixture::DistinctScore(2, 2) + 1;
    QTest::newRow("C below the range") << 3 << -40;
    QTest::newRow("D above the range") << 4 << 400;
}

void TestRatingSequence::historyBarsReturnToTheirNumber()
{
    QFETCH(int, task);
    QFETCH(int, position);
    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(4);
    f.GoToItem(2);
    const QStringList before = Snapshot(f.sequence.Display());
    const QList<int> scores = f.Scores();

    f.sequence.Display().Rows[task].Bar.SetPosition(position);

    QCOMPARE(f.sequence.Display().Rows[task].Bar.Position(), Fixture::DistinctScore(task, 2));
    // Only the pulled bar moved, and it is back, so nothing else on display may differ.
    QCOMPARE(Snapshot(f.sequence.Display()), before);
    QCOMPARE(f.Scores(), scores);
}

void TestRatingSequence::rowsFollowTheItemWhenTheSliderStaysPut()
{
    // Task A's score is the same for items 1 and 2, so stepping does not move
    // the slider; every other row, hidden ones included, must still change.
    Fixture f;
    f.SetDistinctScores();
    // A and B share 37 on items 1 and 2. Stepping items under A, or switching from A to B on item
    // 1, then leaves the slider where it is.
    f.data.SetScore(1, 1, 37);
    f.data.SetScore(1, 2, 37);
    f.data.SetScore(2, 1, 37);
    f.data.SetScore(2, 2, 37);

    f.sequence.SetTaskId(1);
    QCOMPARE(ValuesNotShown(f), QString());
    f.sequence.NextItemButtonClick();
    QCOMPARE(f.sequence.Display().CurrValueScrollBar.Position(), 37);
    QCOMPARE(ValuesNotShown(f), QString());
    // Row D is hidden while task A is open, yet it must still show D's item 2 score of 42.
    QCOMPARE(f.sequence.Display().Rows[4].Number, QString::number(Fixture::DistinctScore(4, 2)));
    QCOMPARE(f.sequence.Display().Rows[4].Bar.Position(), Fixture::DistinctScore(4, 2));

    f.sequence.PrevItemButtonClick();
    QCOMPARE(ValuesNotShown(f), QString());

    // Switching tasks with the slider already at the new task's score.
    f.sequence.SetTaskId(2);
    QCOMPARE(ValuesNotShown(f), QString());
}

void TestRatingSequence::nextItemCyclesWithTheClosingMessage()
{
    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(2);
    for (int item = 2; item <= 6; ++item) {
        f.sequence.NextItemButtonClick();
        QCOMPARE(f.sequence.GetCurrentItem(), item);
        QCOMPARE(ItemTextsNotShown(f, item), QString());
        QCOMPARE(ValuesNotShown(f), QString());
    }
    // Each forward step that does not wrap asks for focus on the slider once and nothing else.
    QCOMPARE(f.window.calls, QStringList(5, QStringLiteral("focus")));
    f.window.calls.clear();

    f.sequence.NextItemButtonClick();

    // The message comes first, over the last item; the window closes after
    // it and is then refilled with item 1 for the next opening.
    QCOMPARE(f.window.calls, (QStringList{"message お疲れさまでした over 項目6", "close"}));
    QCOMPARE(f.sequence.GetCurrentItem(), 1);
    QCOMPARE(ItemTextsNotShown(f, 1), QString());
    QCOMPARE(ValuesNotShown(f), QString());

    // After the wrap closes the window, the next opening starts on item 1 whichever task it is
    // for.
    f.sequence.SetTaskId(4);
    QCOMPARE(f.sequence.GetCurrentItem(), 1);
    QCOMPARE(ItemTextsNotShown(f, 1), QString());
}

void TestRatingSequence::previousItemCyclesSilently()
{
    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(3);
    // Stepping back from item 1 wraps to 6, and wraps again after item 1. Unlike the forward wrap,
    // this never asks the window for a message, a close or focus.
    for (int item : {6, 5, 4, 3, 2, 1, 6}) {
        f.sequence.PrevItemButtonClick();
        QCOMPARE(f.sequence.GetCurrentItem(), item);
        QCOMPARE(ItemTextsNotShown(f, item), QString());
        QCOMPARE(ValuesNotShown(f), QString());
    }
    QVERIFY2(f.window.calls.isEmpty(), qPrintable(f.window.calls.join(u',')));
}

void TestRatingSequence::currentItemIsCarriedOverBetweenOpenings()
{
    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(1);
    f.GoToItem(4);
    // Close keeps the current item, so the next opening of any task continues on item 4.
    f.sequence.CloseButtonClick();
    QCOMPARE(f.window.calls, QStringList{"close"});
    QCOMPARE(f.sequence.GetCurrentItem(), 4);

    f.sequence.SetTaskId(3);

    const RatingDisplay &d = f.sequence.Display();
    QCOMPARE(d.Label6, QStringLiteral("C"));
    // A, B and C are shown and D is hidden, as for task C. R is not checked because it depends on
    // UseReheasal.
    QVERIFY(d.Rows[1].Visible && d.Rows[2].Visible && d.Rows[3].Visible && !d.Rows[4].Visible);
    QCOMPARE(ItemTextsNotShown(f, 4), QString());
    QCOMPARE(d.CurrValueScrollBar.Position(), Fixture::DistinctScore(3, 4));
    QCOMPARE(ValuesNotShown(f), QString());
}

void TestRatingSequence::doResetChangesNothingOnDisplay()
{
    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(3);
    f.GoToItem(3);
    f.sequence.Display().CurrValueScrollBar.SetPosition(88);
    const QStringList before = Snapshot(f.sequence.Display());
    f.Record();

    // DoReset only moves the sequence to task 0 and item 1. It neither refreshes the display nor
    // runs any handler, so C's item 3 and the 88 stay on screen.
    f.sequence.DoReset();

    QCOMPARE(Snapshot(f.sequence.Display()), before);
    QVERIFY(f.events.isEmpty());
    QCOMPARE(f.sequence.GetCurrentTask(), 0);
    QCOMPARE(f.sequence.GetCurrentItem(), 1);

    // The next movement of the slider already rates the rehearsal's item 1.
    f.sequence.Display().CurrValueScrollBar.SetPosition(12);
    QCOMPARE(f.data.GetScore(0, 1), 12);
    // The earlier score set through task C is untouched by the reset.
    QCOMPARE(f.data.GetScore(3, 3), 88);
}

void TestRatingSequence::changeEventsRunOnlyOnARealChangeAndNestAtMostTwoDeep()
{
    const QString slider = QStringLiteral("CurrValueScrollBarChange");
    Fixture f;
    f.SetDistinctScores();
    f.sequence.SetTaskId(2);
    RatingDisplay &d = f.sequence.Display();
    f.Record();

    // Setting a bar to the position it already holds is not a change and must run no handler.
    d.CurrValueScrollBar.SetPosition(d.CurrValueScrollBar.Position());
    d.Rows[1].Bar.SetPosition(d.Rows[1].Bar.Position());
    QVERIFY(f.events.isEmpty());

    // A movement by the user: its handler runs once, and its ShowValues sets
    // the slider to the value it holds.
    d.CurrValueScrollBar.SetPosition(70);
    QCOMPARE(f.EventCount(slider), 1);
    QCOMPARE(f.events.first(), qMakePair(slider, 1));
    QCOMPARE(f.MaxDepth(), 2);

    // An opening that moves the slider: ShowValues, the slider's change,
    // ShowValues, and no deeper.
    f.events.clear();
    // Opening D moves the slider from 70 to D's item 1 score of 41. Its handler runs once, and the
    // ShowValues it calls raises nothing beyond depth 2.
    f.sequence.SetTaskId(4);
    QCOMPARE(f.EventCount(slider), 1);
    QVERIFY2(f.MaxDepth() <= 2, qPrintable(QString::number(f.MaxDepth())));

    // A history bar pulled away and put back.
    f.events.clear();
    d.Rows[3].Bar.SetPosition(0);
    // The handler puts the bar back, which is a second change, run at depth 2. After that nothing
    // follows.
    QCOMPARE(f.events, (QList<QPair<QString, int>>{{"ValueCScrollBarChange", 1}, {"ValueCScrollBarChange", 2}}));

    // An item step where the slider stays put raises no slider change.
    f.data.SetScore(4, 2, f.data.GetScore(4, 1));
    f.events.clear();
    f.sequence.NextItemButtonClick();
    QCOMPARE(f.EventCount(slider), 0);
    QVERIFY(f.MaxDepth() <= 2);
}

// Builds a main function without a QApplication, so these tests run on the display model alone and
// create no widgets.
QTEST_APPLESS_MAIN(TestRatingSequence)
#include "tst_ratingsequence.moc"
