#pragma once

#include <QString>

#include <array>

// The letter windows and the result table show for a task: "R" for the
// rehearsal (0), "A" to "D" for tasks 1 to 4; the empty text otherwise.
QString TaskLetter(int task);

// The texts of one workload scale, as the configuration gives them.
struct ItemTexts {
    QString Title;
    QString Description;
    QString Comment;
    QString WaveFile;
    QString LeftDesc;
    QString RightDesc;
};

// The one store of the questionnaire: the six scales' texts, the scores of
// the rehearsal (task 0) and tasks A to D (1 to 4) for items 1 to 6, the
// importance rank of each item, and the two settings read at start-up.
//
// Item and task numbers outside 1..6 and 0..4 never reach the tables: the
// text getters answer "xxx" (as the windows have always shown for a missing
// item), the other reads answer the empty text or 0, and writes do nothing.
class QuestionnaireData {
public:
    static constexpr int ItemCount = 6;
    static constexpr int LastTask = 4;

    QString GetTitle(int n) const;
    QString GetDescription(int n) const;
    QString GetComment(int n) const;
    QString GetLeftDesc(int n) const;
    QString GetRightDesc(int n) const;
    // The sound file of item n's spoken explanation, as configured.
    QString GetWaveFile(int n) const;

    int GetScore(int task, int item) const;
    void SetScore(int task, int item, int value);
    int GetRank(int item) const;
    void SetRank(int item, int rank);
    // Every score back to 50; ranks and texts stay.
    void ResetScores();

    // Filled once while the main window is created.
    void SetItemTexts(int n, const ItemTexts &texts);

    // 0 hides the rehearsal button; only 1 puts the rehearsal into the
    // rating history and the result table.
    int UseReheasal = 1;
    // The number of the last real task in use (A = 1 ... D = 4).
    int TaskCount = 4;

private:
    static bool isItem(int n) { return n >= 1 && n <= ItemCount; }
    static bool isTask(int t) { return t >= 0 && t <= LastTask; }

    std::array<ItemTexts, ItemCount + 1> m_items{};  // index 0 unused
    std::array<std::array<int, ItemCount + 1>, LastTask + 1> m_scores{};
    std::array<int, ItemCount + 1> m_ranks{};
};
