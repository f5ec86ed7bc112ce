#pragma once

#include <QString>

#include <array>
#include <functional>

class QuestionnaireData;
class SoundPlayer;

// How the walkthrough has left one of the six item boxes: untouched boxes
// keep the window's default background.
enum class ItemBoxColor { Default, White, Red };

// What the main window shows of the walkthrough. The window copies it onto
// its controls after every step.
struct WalkthroughView {
    std::array<ItemBoxColor, 7> ItemColors{};  // items 1 to 6; index 0 unused
    QString Name = QStringLiteral("知的・知覚的要求");  // Edit1 before the first step
    QString Description;
    QString Comment;
    QString ListenCaption = QStringLiteral("説明を聞く");
    QString Message;  // the prompt under the explanation area
};

// The step-by-step explanation of the six scales: each step shows the next
// scale and marks it; during the first pass each step also plays the scale's
// spoken explanation. Stepping past the sixth scale first tells the
// participant to go on to the ranking, then starts a silent pass.
class Walkthrough {
public:
    // showMessage shows a modal message and returns once the participant has
    // closed it. Sounds are looked up in the folder "WAV" beside
    // programFilePath.
    Walkthrough(const QuestionnaireData &data, SoundPlayer &sound, const QString &programFilePath,
                std::function<void(const QString &)> showMessage);

    // One press of the step button.
    void ListenButtonClick();

    // Back to the start: the next step goes to item 1 with sound. The marks
    // and texts already shown stay; only the prompt is cleared.
    void DoReset();

    // Starts playing Filename from the sound folder and returns at once.
    void PlayWave(const QString &Filename);

    const WalkthroughView &View() const { return m_view; }

    // 0: no scale shown yet; 1 to 6: the item whose explanation is shown.
    int ListenPos = 0;
    // Set once the participant has stepped past item 6; no sound from then on.
    bool ExplanationDone = false;

private:
    const QuestionnaireData &m_data;
    SoundPlayer &m_sound;
    QString m_programFilePath;
    std::function<void(const QString &)> m_showMessage;
    WalkthroughView m_view;
};
