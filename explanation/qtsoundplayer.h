#pragma once

#include "explanation/soundplayer.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

// Plays the walkthrough's sounds through Qt Multimedia. QSoundEffect needs no
// media back end (a media player would need GStreamer plugins) and plays the
// 8- and 16-bit PCM WAV files the walkthrough uses.
//
// The default alert sound is shipped inside the program: a desktop has no
// dependable system sound to fall back on.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject *parent = nullptr);

    void Play(const QString &path) override;

    // The sound last started: the file asked for, or the alert.
    QUrl CurrentSource() const { return m_effect.source(); }
    static QUrl AlertSource();

private:
    void PlaySource(const QUrl &source);
    void OnStatusChanged();

    QSoundEffect m_effect;
};
