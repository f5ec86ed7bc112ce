#pragma once

#include <QString>

// Plays sound files for the walkthrough. Play returns at once; a new sound
// stops the one still playing; a file that is missing or cannot be played
// gives the default alert sound instead. Nothing is ever reported.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString &path) = 0;
};
