/*
 * Unit tests that drive a RankingBoard with no window. Each case fills a QuestionnaireData with
 * six named items, plays a click script through Play and compares the result with text renderings
 * from BoardPicture, Numbers and Ranks. clickSequences covers selecting, placing, taking back,
 * completing, cancelling, resetting and calls the window never makes, then checks the structural
 * invariants. The bad-slot test snapshots everything with WholeState, makes one call with an
 * out-of-range slot number, and requires a ProgramError and an unchanged snapshot.
 */
#include "core/programerror.h"
#include "core/questionnairedata.h"
#include "ranking/rankingboard.h"

#include <QRegularExpression>
#include <QTest>

// The board is driven by click sequences written as tokens:
//   Lk  click on left slot k (slot number k)
//   Rp  click on position p (slot number 10 + p)
//   C   click on "選択を解除"
//   Z   DoReset
// and its slots are compared as one picture: the left slots, "|", the
// positions; "*" before a caption marks bold, "~" strike-out, and brackets
// a disabled slot. Items 1 to 6 are named A to F, with descriptions dA ...
// and comments cA ...
namespace {

// A fresh board: every item in its own left slot, and all six positions empty and therefore
// disabled, shown in brackets.
const QString StartPicture = QStringLiteral("A B C D E F | [-] [-] [-] [-] [-] [-]");
const QString DefaultTitles = QStringLiteral("A B C D E F");
// Items 4, 2, 6, 1, 3, 5 into positions 1 to 6.
const QString CompleteRanking = QStringLiteral("L4 R1 L2 R2 L6 R3 L1 R4 L3 R5 L5 R6");

// Item n gets the n-th space-separated title plus the texts "d" and "c" followed by its letter, so
// item 1 is A with dA and cA.
void FillData(QuestionnaireData &data, const QString &titles)
{
    const QStringList names = titles.split(QLatin1Char(' '));
    for (int n = 1; n <= 6; ++n) {
        const QString letter = QString(QChar(u'A' + n - 1));
        ItemTexts texts;
        texts.Title = names.value(n - 1);
        texts.Description = QStringLiteral("d") + letter;
        texts.Comment = QStringLiteral("c") + letter;
        data.SetItemTexts(n, texts);
    }
}

// The number after the letter is read with toInt, so C and Z ignore it. R adds 10 to turn position
// p into slot number 10 + p, so R1 calls slot 11. An unknown token aborts the whole run through
// qFatal.
void Play(RankingBoard &board, const QString &actions)
{
    for (const QString &token : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int n = token.mid(1).toInt();
        switch (token.at(0).unicode()) {
        case 'L': board.LeftButtonClick(n); break;
        case 'R': board.RightButtonClick(10 + n); break;
        case 'C': board.CancelLeftButtonClick(); break;
        case 'Z': board.DoReset(); break;
        default: qFatal("unknown action %s", qPrintable(token));
        }
    }
}

// The mark goes inside the brackets, so a disabled struck-out C reads "[~C]".
QString SlotPicture(const RankingSlot &slot)
{
    QString text = slot.Caption;
    if (slot.Font == SlotFont::Bold)
        text.prepend(QLatin1Char('*'));
    else if (slot.Font == SlotFont::StrikeOut)
        text.prepend(QLatin1Char('~'));
    return slot.Enabled ? text : QLatin1Char('[') + text + QLatin1Char(']');
}

QString BoardPicture(const RankingBoard &board)
{
    QStringList left, right;
    for (int k = 1; k <= 6; ++k) {
        left << SlotPicture(board.LeftSlot(k));
        right << SlotPicture(board.RightSlot(k));
    }
    return left.join(QLatin1Char(' ')) + QStringLiteral(" | ") + right.join(QLatin1Char(' '));
}

QString Numbers(const RankingBoard::ItemArray &items)
{
    QStringList list;
    for (int k = 1; k <= 6; ++k)
        list << QString::number(items[k]);
    return list.join(QLatin1Char(' '));
}

// Ranks are listed in item order, not position order; the rows expect 0 for items never ranked.
QString Ranks(const QuestionnaireData &data)
{
    QStringList list;
    for (int n = 1; n <= 6; ++n)
        list << QString::number(data.GetRank(n));
    return list.join(QLatin1Char(' '));
}

// Everything the board shows or stores, for before/after comparisons.
QString WholeState(const RankingBoard &board, const QuestionnaireData &data)
{
    // The selection is recorded both as the tag and as the Tag of the slot the pointer reaches, so
    // a pointer left on another slot also shows up as a changed state.
    return QStringList{BoardPicture(board), Numbers(board.LeftItems), Numbers(board.RightItems),
                       QString::number(board.SelectedTag),
                       board.SelectedButton ? QString::number(board.SelectedButton->Tag) : QStringLiteral("none"),
                       board.Description, board.Comment, board.CloseCaption,
                       board.CancelEnabled ? QStringLiteral("cancel") : QStringLiteral("no cancel"), Ranks(data)}
        .join(QStringLiteral(" / "));
}

// What must hold after every operation while no item is named "-".
void VerifyInvariants(const RankingBoard &board, const QuestionnaireData &data)
{
    // Each of the twelve slots must show "-" exactly when its array entry is 0, and otherwise the
    // title of its item. Across both columns each item must appear once, and exactly six slots
    // must be empty. A failing check returns from this helper and marks the row failed.
    QList<int> seen;
    int empty = 0;
    for (int k = 1; k <= 6; ++k) {
        for (const auto &[item, slot] : {std::pair{board.LeftItems[k], &board.LeftSlot(k)},
                                         std::pair{board.RightItems[k], &board.RightSlot(k)}}) {
            QCOMPARE(slot->Caption, item == 0 ? QStringLiteral("-") : data.GetTitle(item));
            if (item == 0)
                ++empty;
            else
                seen << item;
        }
    }
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(empty, 6);
    // Pointer and tag are set and cleared together. A selection must point at the left slot with
    // that number and hold an item, and each taken position must stay disabled so it cannot be
    // overwritten.
    QCOMPARE(board.SelectedButton == nullptr, board.SelectedTag == 0);
    if (board.SelectedTag != 0) {
        QCOMPARE(board.SelectedButton, &board.LeftSlot(board.SelectedTag));
        QVERIFY(!board.SelectedButton->IsEmpty());
        for (int p = 1; p <= 6; ++p) {
            if (!board.RightSlot(p).IsEmpty())
                QVERIFY(!board.RightSlot(p).Enabled);
        }
    }
}

}  // namespace

class TestRankingBoard : public QObject {
    Q_OBJECT
private slots:
    void clickSequences_data();
    void clickSequences();
    void slotsCarryTheirNumbers();
    void badSlotNumberFailsTheCheckAndChangesNothing_data();
    void badSlotNumberFailsTheCheckAndChangesNothing();
};

void TestRankingBoard::clickSequences_data()
{
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("leftItems");
    QTest::addColumn<QString>("rightItems");
    QTest::addColumn<int>("selectedTag");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("closeCaption");
    QTest::addColumn<bool>("cancelEnabled");
    QTest::addColumn<QString>("ranks");

    const QString T = DefaultTitles;
    const QString start = QStringLiteral("1 2 3 4 5 6");
    const QString none = QStringLiteral("0 0 0 0 0 0");
    const QString open = QStringLiteral("*****");
    const QString done = QStringLiteral("終了");
    // CompleteRanking puts D B F A C E into positions 1 to 6, and each item's rank is its
    // position: A at 4, B at 2, C at 5, D at 1, E at 6, F at 3, which gives "4 2 5 1 6 3".
    const QString completeRanks = QStringLiteral("4 2 5 1 6 3");

    // Selecting.
    QTest::newRow("new board") << T << "" << StartPicture << start << none << 0 << "" << "" << open << false << none;
    // L3 makes C bold, shows its texts and enables cancel. It also opens the empty positions (no
    // brackets), while no left slot is empty yet to be disabled.
    QTest::newRow("selecting an item opens the empty positions")
        << T << "L3" << "A B *C D E F | - - - - - -" << start << none << 3 << "dC" << "cC" << open << true << none;
    QTest::newRow("selecting the selected item again keeps it")
        << T << "L3 L3" << "A B *C D E F | - - - - - -" << start << none << 3 << "dC" << "cC" << open << true << none;
    QTest::newRow("selecting another item moves the mark")
        << T << "L3 L5" << "A B C D *E F | - - - - - -" << start << none << 5 << "dE" << "cE" << open << true << none;

    // Placing, and taking back into the first empty left slot.
    QTest::newRow("item 3 to position 1")
        << T << "L3 R1" << "A B [-] D E F | C [-] [-] [-] [-] [-]" << "1 2 0 4 5 6" << "3 0 0 0 0 0" << 0 << "dC"
        << "cC" << open << false << none;
    // With C at position 1, selecting A strikes out and disables position 1, while the five empty
    // positions open.
    QTest::newRow("a selection strikes out and disables taken positions")
        << T << "L3 R1 L1" << "*A B [-] D E F | [~C] - - - - -" << "1 2 0 4 5 6" << "3 0 0 0 0 0" << 1 << "dA"
        << "cA" << open << true << none;
    QTest::newRow("item 1 to position 2")
        << T << "L3 R1 L1 R2" << "[-] B [-] D E F | C A [-] [-] [-] [-]" << "0 2 0 4 5 6" << "3 1 0 0 0 0" << 0
        << "dA" << "cA" << open << false << none;
    // With no selection, R1 takes C back to the first empty left slot, which is 1 since A left it.
    // The description is cleared, but the comment keeps A's text.
    QTest::newRow("taking back position 1 fills left slot 1")
        << T << "L3 R1 L1 R2 R1" << "C B [-] D E F | [-] A [-] [-] [-] [-]" << "3 2 0 4 5 6" << "0 1 0 0 0 0" << 0
        << "" << "cA" << open << false << none;
    // Slot 1 is filled again, so the first empty left slot is 3, and A lands there rather than in
    // slot 1.
    QTest::newRow("taking back position 2 fills left slot 3")
        << T << "L3 R1 L1 R2 R1 R2" << "C B A D E F | [-] [-] [-] [-] [-] [-]" << "3 2 1 4 5 6" << none << 0 << ""
        << "cA" << open << false << none;
    // L1 now selects C because LeftItems[1] = 3, so the texts follow the item, not the slot
    // number.
    QTest::newRow("a moved item shows its own texts")
        << T << "L3 R1 L1 R2 R1 R2 L1" << "*C B A D E F | - - - - - -" << "3 2 1 4 5 6" << none << 1 << "dC" << "cC"
        << open << true << none;

    // Completing.
    QTest::newRow("five positions are not complete")
        << T << "L4 R1 L2 R2 L6 R3 L1 R4 L3 R5" << "[-] [-] [-] [-] E [-] | D B F A C [-]" << "0 0 0 0 5 0"
        << "4 2 6 1 3 0" << 0 << "dC" << "cC" << open << false << none;
    // The sixth placement fills every position, so the caption becomes "終了" and the ranks are
    // written. The texts are still E's, from the last selection.
    QTest::newRow("the sixth placement writes the ranks")
        << T << CompleteRanking << "[-] [-] [-] [-] [-] [-] | D B F A C E" << none << "4 2 6 1 3 5" << 0 << "dE"
        << "cE" << done << false << completeRanks;
    // R3 takes F back to left slot 1. The caption returns to "*****", but the ranks written at
    // completion stay.
    QTest::newRow("a take-back after completion keeps the ranks")
        << T << CompleteRanking + " R3" << "F [-] [-] [-] [-] [-] | D B [-] A C E" << "6 0 0 0 0 0" << "4 2 0 1 3 5"
        << 0 << "" << "cE" << open << false << completeRanks;
    // R1 and R6 take D and E back to left slots 1 and 2, then D goes to position 6 and E to
    // position 1. The positions hold 5 2 6 1 3 4, so the ranks become 4 2 5 6 1 3.
    QTest::newRow("completing again overwrites every rank")
        << T << CompleteRanking + " R1 R6 L1 R6 L2 R1" << "[-] [-] [-] [-] [-] [-] | E B F A C D" << none
        << "5 2 6 1 3 4" << 0 << "dE" << "cE" << done << false << "4 2 5 6 1 3";

    // Cancelling.
    QTest::newRow("cancel drops the selection and opens every position")
        << T << "L3 R1 L2 C" << "A B [-] D E F | C - - - - -" << "1 2 0 4 5 6" << "3 0 0 0 0 0" << 0 << "dB" << "cB"
        << open << false << none;
    // After cancel, even empty positions are enabled. Clicking one with no selection moves nothing
    // and turns cancel off.
    QTest::newRow("an empty position after cancel moves nothing")
        << T << "L3 R1 L2 C R4" << "A B [-] D E F | C - - - - -" << "1 2 0 4 5 6" << "3 0 0 0 0 0" << 0 << "dB"
        << "cB" << open << false << none;
    // Placing A disables the empty slots again, closing the positions that cancel opened.
    QTest::newRow("the next move closes the empty positions again")
        << T << "L3 R1 C R4 L1 R2" << "[-] B [-] D E F | C A [-] [-] [-] [-]" << "0 2 0 4 5 6" << "3 1 0 0 0 0" << 0
        << "dA" << "cA" << open << false << none;
    QTest::newRow("cancel after completion keeps the close caption")
        << T << CompleteRanking + " C" << "[-] [-] [-] [-] [-] [-] | D B F A C E" << none << "4 2 6 1 3 5" << 0
        << "dE" << "cE" << done << false << completeRanks;

    // Resetting.
    QTest::newRow("reset after a partial ranking")
        << T << "L3 R1 L1 R2 Z" << StartPicture << start << none << 0 << "dA" << "cA" << open << false << none;
    // A reset clears neither the ranks, the close caption nor the texts of the last selection.
    QTest::newRow("reset after a complete ranking keeps ranks and close caption")
        << T << CompleteRanking + " Z" << StartPicture << start << none << 0 << "dE" << "cE" << done << false
        << completeRanks;
    QTest::newRow("after a reset a slot shows its own item again")
        << T << CompleteRanking + " Z L1" << "*A B C D E F | - - - - - -" << start << none << 1 << "dA" << "cA"
        << done << true << completeRanks;
    QTest::newRow("reset during a selection leaves no mark behind")
        << T << "L3 R1 L2 Z" << StartPicture << start << none << 0 << "dB" << "cB" << open << true << none;
    QTest::newRow("a new ranking after a reset writes new ranks")
        << T << CompleteRanking + " Z L1 R1 L2 R2 L3 R3 L4 R4 L5 R5 L6 R6"
        << "[-] [-] [-] [-] [-] [-] | A B C D E F" << none << start << 0 << "dF" << "cF" << done << false
        << start;

    // Calls the window never makes.
    QTest::newRow("placing onto a taken position moves nothing")
        << T << "L3 R1 L2 R1" << "A B [-] D E F | C [-] [-] [-] [-] [-]" << "1 2 0 4 5 6" << "3 0 0 0 0 0" << 0
        << "dB" << "cB" << open << false << none;
    // Left slot 3 is empty after C moved, so the click selects nothing and keeps the texts, yet it
    // enables cancel.
    QTest::newRow("clicking an empty left slot only enables cancel")
        << T << "L3 R1 L3" << "A B [-] D E F | C [-] [-] [-] [-] [-]" << "1 2 0 4 5 6" << "3 0 0 0 0 0" << 0
        << "dC" << "cC" << open << true << none;

    // An item named like the empty marker.
    const QString dashed = QStringLiteral("A B - D E F");
    // Emptiness goes by caption, so the item named "-" counts as empty and its left slot starts
    // disabled.
    QTest::newRow("an item named - starts disabled")
        << dashed << "" << "A B [-] D E F | [-] [-] [-] [-] [-] [-]" << start << none << 0 << "" << "" << open
        << false << none;
    QTest::newRow("an item named - cannot be selected")
        << dashed << "L3" << "A B [-] D E F | [-] [-] [-] [-] [-] [-]" << start << none << 0 << "" << "" << open
        << true << none;
    // Ten clicks place the other five items. Item 3 can never be selected, so position 6 stays
    // empty and no rank is written.
    QTest::newRow("an item named - keeps the ranking incomplete")
        << dashed << "L1 R1 L2 R2 L4 R3 L5 R4 L6 R5" << "[-] [-] [-] [-] [-] [-] | A B D E F [-]"
        << "0 0 3 0 0 0" << "1 2 4 5 6 0" << 0 << "dF" << "cF" << open << false << none;
}

// Each row builds fresh data and a fresh board, so rows share no state. A QTEST mismatch ends the
// row before the invariants run.
void TestRankingBoard::clickSequences()
{
    QFETCH(QString, titles);
    QFETCH(QString, actions);

    QuestionnaireData data;
    FillData(data, titles);
    RankingBoard board(data);
    Play(board, actions);

    QTEST(BoardPicture(board), "picture");
    QTEST(Numbers(board.LeftItems), "leftItems");
    QTEST(Numbers(board.RightItems), "rightItems");
    QTEST(board.SelectedTag, "selectedTag");
    QTEST(board.Description, "description");
    QTEST(board.Comment, "comment");
    QTEST(board.CloseCaption, "closeCaption");
    QTEST(board.CancelEnabled, "cancelEnabled");
    QTEST(Ranks(data), "ranks");
    // The invariants assume no item is named "-", since IsEmpty would take such an item for an
    // empty slot.
    if (!titles.split(QLatin1Char(' ')).contains(QStringLiteral("-")))
        VerifyInvariants(board, data);
}

// The slot numbers are set in the constructor, so no item texts are needed here.
void TestRankingBoard::slotsCarryTheirNumbers()
{
    QuestionnaireData data;
    RankingBoard board(data);
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(board.LeftSlot(k).Tag, k);
        QCOMPARE(board.RightSlot(k).Tag, 10 + k);
    }
}

void TestRankingBoard::badSlotNumberFailsTheCheckAndChangesNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("rightColumn");
    QTest::addColumn<int>("tag");

    // On the right, slot n becomes position n - 10: tag 10 gives 0, 17 gives 7 and 2 gives -8, all
    // outside 1 to 6. On the left, 0 and 11 fall outside 1 to 6 directly.
    QTest::newRow("slot 10 with a placed item") << "L3 R1" << true << 10;
    QTest::newRow("slot 10 while an item is selected") << "L3 R1 L2" << true << 10;
    QTest::newRow("slot 10 on a complete ranking") << CompleteRanking << true << 10;
    QTest::newRow("slot 17 after the last position") << "L3 R1" << true << 17;
    QTest::newRow("a left slot number on the right") << "L3 R1 L2" << true << 2;
    QTest::newRow("slot 0 on the left") << "L3" << false << 0;
    QTest::newRow("a position number on the left") << "L3 R1" << false << 11;
}

void TestRankingBoard::badSlotNumberFailsTheCheckAndChangesNothing()
{
    QFETCH(QString, before);
    QFETCH(bool, rightColumn);
    QFETCH(int, tag);

    QuestionnaireData data;
    FillData(data, DefaultTitles);
    RankingBoard board(data);
    Play(board, before);
    const QString state = WholeState(board, data);

    QString message;
    try {
        if (rightColumn)
            board.RightButtonClick(tag);
        else
            board.LeftButtonClick(tag);
    } catch (const ProgramError &error) {
        message = error.message();
    }
    // The message carries only the file name, with its path stripped, and a positive line number,
    // so the test depends on neither the build directory nor an exact line.
    static const QRegularExpression expected(QStringLiteral("^アサートの失敗 \\(rankingboard\\.cpp, [1-9][0-9]* 行目\\)$"));
    QVERIFY2(expected.match(message).hasMatch(), qPrintable(message));
    QCOMPARE(WholeState(board, data), state);

    // The board goes on working after the failed click.
    Play(board, QStringLiteral("Z ") + CompleteRanking);
    // A reset followed by the full ranking must still yield the ranks of CompleteRanking.
    QCOMPARE(Ranks(data), QStringLiteral("4 2 5 1 6 3"));
}

// A main without a GUI application suffices, since the board creates no widgets.
QTEST_GUILESS_MAIN(TestRankingBoard)
#include "tst_rankingboard.moc"
