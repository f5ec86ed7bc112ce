#include "explanation/qtsoundplayer.h"

void QtSoundPlayer::Play(const QString &)
{
}
