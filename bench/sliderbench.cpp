// The cost of one step of the rating slider in the logic: the slider's new
// position stored as the current task's score and the five history rows
// refreshed (RatingSequence::CurrValueScrollBarChange, raised by setting the
// slider's position as the window does). No window, Qt Core only.
//
// Usage: zepuwwl_bench_slider [steps per sample] [samples]

#include "core/questionnairedata.h"
#include "rating/ratingsequence.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class NoWindow : public RatingWindowActions {
public:
    void ShowEndOfItemsMessage(const QString &) override {}
    void CloseWindow() override {}
    void FocusCurrValueScrollBar() override {}
};

// Item texts as long as the shipped configuration's, so that filling the
// display costs what it does in use.
void FillTexts(QuestionnaireData &data)
{
    for (int n = 1; n <= QuestionnaireData::ItemCount; ++n) {
        ItemTexts texts;
        texts.Title = QStringLiteral("知的・知覚的要求");
        texts.Description = QString(QStringLiteral("どの程度の知的・知覚的活動が必要でしたか。")).repeated(4);
        texts.Comment = QStringLiteral("頭を使ったり、注意して見たり聞いたりすることの負担の大きさです。");
        texts.LeftDesc = QStringLiteral("低い");
        texts.RightDesc = QStringLiteral("高い");
        data.SetItemTexts(n, texts);
    }
}

// The slider walks 1, 2, ... 100, 1, 2 ...: every call is a real change.
int StepTarget(long i) { return 1 + static_cast<int>(i % 100); }

}  // namespace

int main(int argc, char *argv[])
{
    const long steps = argc > 1 ? std::atol(argv[1]) : 200000;
    const int samples = argc > 2 ? std::atoi(argv[2]) : 15;

    QuestionnaireData data;
    FillTexts(data);
    NoWindow window;
    RatingSequence sequence(data, window);
    // Task D: all five history rows are shown and refreshed.
    sequence.SetTaskId(4);
    ScrollPosition &slider = sequence.Display().CurrValueScrollBar;

    // Make sure a step is what it claims to be: one change event of the
    // slider per call, the score stored, the current row following it.
    int sliderChanges = 0;
    sequence.ChangeEventObserver = [&](const QString &handler, int depth) {
        if (handler == QLatin1String("CurrValueScrollBarChange") && depth == 1)
            ++sliderChanges;
    };
    for (long i = 0; i < 1000; ++i)
        slider.SetPosition(StepTarget(i));
    const HistoryRow &rowD = sequence.Display().Rows[4];
    if (sliderChanges != 1000 || data.GetScore(4, 1) != StepTarget(999) || rowD.Bar.Position() != StepTarget(999)
        || rowD.Number != QString::number(StepTarget(999))) {
        std::fprintf(stderr, "zepuwwl_bench_slider: a slider step did not store and show its value\n");
        return 1;
    }
    sequence.ChangeEventObserver = nullptr;

    std::vector<double> perStepUs;
    long i = 1000;
    for (int s = 0; s < samples; ++s) {
        const auto start = std::chrono::steady_clock::now();
        for (long k = 0; k < steps; ++k, ++i)
            slider.SetPosition(StepTarget(i));
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        perStepUs.push_back(elapsed.count() / static_cast<double>(steps));
    }
    std::sort(perStepUs.begin(), perStepUs.end());
    std::printf("| slider step in the logic (store + refresh of the five rows) | %.3f µs | %.3f–%.3f µs "
                "| %d samples × %ld steps |\n",
                perStepUs[perStepUs.size() / 2], perStepUs.front(), perStepUs.back(), samples, steps);
    return 0;
}
