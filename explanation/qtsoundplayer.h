#pragma once

#include "explanation/soundplayer.h"

// Plays sound files through Qt Multimedia.
class QtSoundPlayer : public SoundPlayer {
public:
    void Play(const QString &path) override;
};
