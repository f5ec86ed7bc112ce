/*
 * Checks QuestionnaireData's range rules: which text reads give "xxx" and which give the empty
 * text, that reads of scores and ranks outside the tables give 0, that writes outside them change
 * nothing, and that ResetScores touches only the scores.
 */
#include "core/questionnairedata.h"

#include <QTest>

class TestQuestionnaireData : public QObject {
    Q_OBJECT
private slots:
    void textGettersOutsideItemsGiveXxx_data();
    void textGettersOutsideItemsGiveXxx();
    void missingTextIsEmptyNotXxx();
    void scoresStoreAnyValueInTheirOwnCell();
    void readsAndWritesOutsideTheTablesTouchNothing();
    void resetScoresKeepsRanks();
};

void TestQuestionnaireData::textGettersOutsideItemsGiveXxx_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
    // The lowest int checks that the range test compares without overflow.
    QTest::newRow("int min") << std::numeric_limits<int>::min();
}

void TestQuestionnaireData::textGettersOutsideItemsGiveXxx()
{
    QFETCH(int, n);
    QuestionnaireData data;
    // All six items are filled, so "xxx" or the empty text can come only from the range check.
    for (int i = 1; i <= 6; ++i)
        data.SetItemTexts(i, {QStringLiteral("t"), QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("w"),
                              QStringLiteral("l"), QStringLiteral("r")});
    QCOMPARE(data.GetTitle(n), QStringLiteral("xxx"));
    QCOMPARE(data.GetDescription(n), QStringLiteral("xxx"));
    QCOMPARE(data.GetComment(n), QStringLiteral("xxx"));
    QCOMPARE(data.GetLeftDesc(n), QString());
    QCOMPARE(data.GetRightDesc(n), QString());
    QCOMPARE(data.GetWaveFile(n), QString());
}

void TestQuestionnaireData::missingTextIsEmptyNotXxx()
{
    QuestionnaireData data;
    // Title, left and right texts are set while the others stay empty; item 1, never set, shows
    // that unset texts read as empty, not "xxx".
    data.SetItemTexts(2, {QStringLiteral("名前"), {}, {}, {}, QStringLiteral("低い"), QStringLiteral("高い")});
    QCOMPARE(data.GetTitle(1), QString());
    QCOMPARE(data.GetTitle(2), QStringLiteral("名前"));
    QCOMPARE(data.GetDescription(2), QString());
    QCOMPARE(data.GetLeftDesc(2), QStringLiteral("低い"));
    QCOMPARE(data.GetRightDesc(2), QStringLiteral("高い"));
}

void TestQuestionnaireData::scoresStoreAnyValueInTheirOwnCell()
{
    QuestionnaireData data;
    // Before any reset, the zero-initialised table reads 0, not 50.
    QCOMPARE(data.GetScore(0, 1), 0);  // before the first reset
    data.ResetScores();
    data.SetScore(2, 3, 77);
    data.SetScore(4, 6, -5);
    // Scores outside 0..100 are stored unchanged; the store keeps no range of its own.
    data.SetScore(0, 1, 1000);
    data.SetRank(5, 9);
    for (int task = 0; task <= 4; ++task) {
        for (int item = 1; item <= 6; ++item) {
            const int expected = task == 2 && item == 3 ? 77 : task == 4 && item == 6 ? -5
                               : task == 0 && item == 1 ? 1000 : 50;
            QCOMPARE(data.GetScore(task, item), expected);
        }
    }
    QCOMPARE(data.GetRank(5), 9);
}

void TestQuestionnaireData::readsAndWritesOutsideTheTablesTouchNothing()
{
    QuestionnaireData data;
    data.ResetScores();
    // Each pair has exactly one coordinate out of range, so neither coordinate alone lets the
    // write through.
    for (const auto &[task, item] : {std::pair{-1, 1}, {5, 1}, {0, 0}, {0, 7}, {4, -3}})
        data.SetScore(task, item, 99);
    for (int item : {0, 7, -1})
        data.SetRank(item, 3);
    for (int task = 0; task <= 4; ++task)
        for (int item = 1; item <= 6; ++item)
            QCOMPARE(data.GetScore(task, item), 50);
    // The dropped SetRank calls leave every rank at its initial 0.
    for (int item = 1; item <= 6; ++item)
        QCOMPARE(data.GetRank(item), 0);
    QCOMPARE(data.GetScore(5, 1), 0);
    QCOMPARE(data.GetScore(0, 7), 0);
    QCOMPARE(data.GetRank(0), 0);
    QCOMPARE(data.GetRank(7), 0);
}

void TestQuestionnaireData::resetScoresKeepsRanks()
{
    QuestionnaireData data;
    for (int item = 1; item <= 6; ++item) {
        // Ranks 6 down to 1 and scores equal to the item number are distinct values, so any mix-up
        // between the two tables would show.
        data.SetRank(item, 7 - item);
        data.SetScore(1, item, item);
    }
    data.ResetScores();
    for (int item = 1; item <= 6; ++item) {
        QCOMPARE(data.GetRank(item), 7 - item);
        QCOMPARE(data.GetScore(1, item), 50);
    }
}

QTEST_GUILESS_MAIN(TestQuestionnaireData)
#include "tst_questionnairedata.moc"
