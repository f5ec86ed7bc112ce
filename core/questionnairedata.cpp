/*
 * Bounds-checked access to the questionnaire's fixed tables. Every getter and setter tests its
 * item and task numbers with isItem and isTask before indexing. Out of range, title, description
 * and comment answer the shared "xxx" text, the other texts answer the empty text, scores and
 * ranks answer 0, and writes are dropped. ResetScores goes through SetScore, so it passes the same
 * checks.
 */
#include "core/questionnairedata.h"

namespace {
// One instance serves the three text getters that answer "xxx" for an item outside 1..6.
const QString OutOfRangeText = QStringLiteral("xxx");
}

QString TaskLetter(int task)
{
    // The index is the task number: 0 is the rehearsal "R", and 1 to 4 are "A" to "D".
    static const char *const letters[] = {"R", "A", "B", "C", "D"};
    // The range check keeps the five-entry array from being indexed out of bounds; for example,
    // task 5 or -1 gives the empty text.
    return task >= 0 && task <= QuestionnaireData::LastTask ? QString::fromLatin1(letters[task]) : QString();
}

QString QuestionnaireData::GetTitle(int n) const
{
    return isItem(n) ? m_items[n].Title : OutOfRangeText;
}

QString QuestionnaireData::GetDescription(int n) const
{
    return isItem(n) ? m_items[n].Description : OutOfRangeText;
}

QString QuestionnaireData::GetComment(int n) const
{
    return isItem(n) ? m_items[n].Comment : OutOfRangeText;
}

QString QuestionnaireData::GetLeftDesc(int n) const
{
    return isItem(n) ? m_items[n].LeftDesc : QString();
}

QString QuestionnaireData::GetRightDesc(int n) const
{
    return isItem(n) ? m_items[n].RightDesc : QString();
}

QString QuestionnaireData::GetWaveFile(int n) const
{
    return isItem(n) ? m_items[n].WaveFile : QString();
}

int QuestionnaireData::GetScore(int task, int item) const
{
    return isTask(task) && isItem(item) ? m_scores[task][item] : 0;
}

void QuestionnaireData::SetScore(int task, int item, int value)
{
    if (isTask(task) && isItem(item))
        m_scores[task][item] = value;
}

int QuestionnaireData::GetRank(int item) const
{
    return isItem(item) ? m_ranks[item] : 0;
}

void QuestionnaireData::SetRank(int item, int rank)
{
    if (isItem(item))
        m_ranks[item] = rank;
}

void QuestionnaireData::ResetScores()
{
    // Item starts at 1 because index 0 of each row is unused; 5 tasks by 6 items gives 30 cells
    // set to 50.
    for (int task = 0; task <= LastTask; ++task)
        for (int item = 1; item <= ItemCount; ++item)
            SetScore(task, item, 50);
}

void QuestionnaireData::SetItemTexts(int n, const ItemTexts &texts)
{
    if (isItem(n))
        m_items[n] = texts;
}
