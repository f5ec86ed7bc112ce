// The cost of one step of the rating slider in the real rating window
// (offscreen): the logic's step plus mirroring it onto the controls, and
// then with the window repainted after every step.
//
// Usage: zepuwwl_bench_slider_window [steps per sample] [samples]

#include "core/program.h"
#include "core/uisupport.h"
#include "explanation/mainwindow.h"
#include "explanation/soundplayer.h"
#include "rating/ratingwindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Plays nothing, so building the Program and stepping the rating window make no sound and spend no
// time on audio.
class SilentSoundPlayer : public SoundPlayer {
public:
    void Play(const QString &) override {}
};

// Counts paint events on the object it filters; returning false lets every event reach the control
// as usual.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Walks the slider through positions 1 to 100 and back to 1, so two steps in a row always differ:
// i = 99 gives 100, then i = 100 gives 1.
int StepTarget(long i) { return 1 + static_cast<int>(i % 100); }

// Per-step microseconds of `samples` samples of `steps` steps each.
template <typename Step>
std::vector<double> Measure(long steps, int samples, long &i, Step &&step)
{
    // i is passed by reference, so each call goes on with the walk where the previous one stopped.
    // The sorted per-sample times let the caller take the median as the middle element and the
    // spread from the two ends.
    std::vector<double> perStepUs;
    for (int s = 0; s < samples; ++s) {
        const auto start = std::chrono::steady_clock::now();
        for (long k = 0; k < steps; ++k, ++i)
            step(StepTarget(i));
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        perStepUs.push_back(elapsed.count() / static_cast<double>(steps));
    }
    std::sort(perStepUs.begin(), perStepUs.end());
    return perStepUs;
}

void PrintRow(const char *what, const std::vector<double> &us, int samples, long steps)
{
    // The median is the middle of the sorted samples, for example index 4 of 9; us must not be
    // empty, so samples must be at least 1.
    std::printf("| %s | %.1f µs | %.1f–%.1f µs | %d samples × %ld steps |\n", what, us[us.size() / 2], us.front(),
                us.back(), samples, steps);
}

}  // namespace

int main(int argc, char *argv[])
{
    // Falls back to offscreen so the benchmark needs no display, while an explicitly set platform
    // still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const long steps = argc > 1 ? std::atol(argv[1]) : 2000;
    const int samples = argc > 2 ? std::atoi(argv[2]) : 9;

    QApplication app(argc, argv);
    PrepareApplication(app);
    SilentSoundPlayer sound;
    Program program(QDir(QStringLiteral(ZEPUWWL_BIN_DIR)).filePath(QStringLiteral("zepuwwl")), sound);
    program.Show();
    TForm3 *rating = program.Forms().Form3;
    // Task index 4 shows all five history rows, so each step refreshes as many rows as it can.
    rating->SetTaskId(4);
    rating->show();
    // Lets the window finish showing before anything is timed.
    QCoreApplication::processEvents();

    auto *slider = rating->findChild<QScrollBar *>(QStringLiteral("CurrValueScrollBar"));
    auto *rowD = rating->findChild<QLineEdit *>(QStringLiteral("ValueDEdit"));
    // The controls are found by object name; if those names change, the run stops here instead of
    // timing nothing.
    if (!slider || !rowD) {
        std::fprintf(stderr, "zepuwwl_bench_slider_window: the rating window has no slider\n");
        return 1;
    }
    long i = 0;
    // 200 untimed warm-up steps; the check below then requires the current row's text and the
    // stored score to both equal the slider's last value.
    Measure(200, 1, i, [&](int v) { slider->setValue(v); });
    if (rowD->text() != QString::number(slider->value())
        || program.Forms().Form1->Data().GetScore(4, 1) != slider->value()) {
        std::fprintf(stderr, "zepuwwl_bench_slider_window: a slider step did not store and show its value\n");
        return 1;
    }

    // No events are processed between these steps, so nothing is painted: this times only the
    // logic and its mirroring onto the controls.
    const auto mirrored = Measure(steps, samples, i, [&](int v) { slider->setValue(v); });
    // The window paints what a step changed, as it does between two key
    // presses: the slider, its number, the current task's row.
    PaintCounter paints;
    slider->installEventFilter(&paints);
    // A quarter of the steps, because each one also paints: the default 2000 gives 500 steps per
    // sample.
    const auto painted = Measure(steps / 4, samples, i, [&](int v) {
        slider->setValue(v);
        QCoreApplication::processEvents();
    });
    // At least one slider paint per step is required, for example 9 × 500 = 4500 with the
    // defaults; fewer would mean the timed steps did not all paint.
    if (paints.count < samples * (steps / 4)) {
        std::fprintf(stderr, "zepuwwl_bench_slider_window: %d steps painted the slider only %d times\n",
                     samples * static_cast<int>(steps / 4), paints.count);
        return 1;
    }
    PrintRow("slider step in the rating window (logic + controls), offscreen", mirrored, samples, steps);
    PrintRow("the same and what changed painted, offscreen", painted, samples, steps / 4);
    return 0;
}
