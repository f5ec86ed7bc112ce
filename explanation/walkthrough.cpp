/*
 * Implements Walkthrough's stepping. Each press advances ListenPos, wrapping past the last item
 * back to 1 and setting ExplanationDone. It then moves the red mark, copies the item's texts into
 * the view and, during the first pass only, plays the item's sound from the WAV folder.
 */
#include "explanation/walkthrough.h"

#include "core/questionnairedata.h"
#include "explanation/soundplayer.h"
#include "explanation/wavefile.h"

namespace {
const QString GoToRankingMessage = QStringLiteral("順位決定に進んでください");
const QString NextCaption = QStringLiteral("次の説明");
const QString Prompt = QStringLiteral("聞き終わったら「次の説明」を押してください。");
}

Walkthrough::Walkthrough(const QuestionnaireData &data, SoundPlayer &sound, const QString &programFilePath,
                         std::function<void(const QString &)> showMessage)
    : m_data(data), m_sound(sound), m_programFilePath(programFilePath), m_showMessage(std::move(showMessage))
{
}

void Walkthrough::ListenButtonClick()
{
    ListenPos = ListenPos + 1;
    if (ListenPos > QuestionnaireData::ItemCount) {
        ListenPos = 1;
        ExplanationDone = true;
        // The box comes before the step: while it is open, item 6 is still
        // what the participant sees.
        if (m_showMessage)
            m_showMessage(GoToRankingMessage);
    }

    const int p = ListenPos;
    // At p = 1 the previous box is the last item, which is why item 6 turns white on the very
    // first press.
    const int before = p == 1 ? QuestionnaireData::ItemCount : p - 1;
    m_view.ItemColors[before] = ItemBoxColor::White;
    m_view.ItemColors[p] = ItemBoxColor::Red;

    m_view.Name = m_data.GetTitle(p);
    m_view.Description = m_data.GetDescription(p);
    m_view.Comment = m_data.GetComment(p);
    m_view.ListenCaption = NextCaption;

    if (!ExplanationDone)
        PlayWave(m_data.GetWaveFile(p));

    // The literal 5 leaves the prompt off for item 6 only.
    m_view.Message = p <= 5 ? Prompt : QString();
}

void Walkthrough::DoReset()
{
    // The marks and texts are left as they are; the next press computes position 1 from 0.
    m_view.Message.clear();
    ListenPos = 0;
    ExplanationDone = false;
}

void Walkthrough::PlayWave(const QString &Filename)
{
    m_sound.Play(WavePath(m_programFilePath, Filename));
}
