#include "explanation/qtsoundplayer.h"

#include "explanation/wavefile.h"

static void InitAlertResource()
{
    // The resource is compiled into a static library; without this call the
    // linker may drop it from the program.
    Q_INIT_RESOURCE(alert);
}

QtSoundPlayer::QtSoundPlayer(QObject *parent) : QObject(parent)
{
    InitAlertResource();
    connect(&m_effect, &QSoundEffect::statusChanged, this, &QtSoundPlayer::OnStatusChanged);
}

QUrl QtSoundPlayer::AlertSource()
{
    return QUrl(QStringLiteral("qrc:/zepuwwl/alert.wav"));
}

void QtSoundPlayer::Play(const QString &path)
{
    // A missing file fails only a moment later, but some broken files never
    // finish loading; checking the header first gives the alert at once.
    PlaySource(IsPlayableWave(path) ? QUrl::fromLocalFile(path) : AlertSource());
}

void QtSoundPlayer::PlaySource(const QUrl &source)
{
    // A new source stops the sound still playing; the same source again
    // starts over.
    m_effect.stop();
    m_effect.setSource(source);
    m_effect.play();
}

void QtSoundPlayer::OnStatusChanged()
{
    if (m_effect.status() == QSoundEffect::Error && m_effect.source() != AlertSource())
        PlaySource(AlertSource());
}
