#pragma once

#include <QString>

class QIODevice;

// The sound file of the configured name fileName: in the folder "WAV" beside
// the program file. Configurations come from Windows, so a "\" in the name
// separates folders as "/" does. An empty name leaves the WAV folder's path,
// ending in "/", which names no sound and so gives the alert.
//   WavePath("/opt/q/zepuwwl", "md.wav")      -> "/opt/q/WAV/md.wav"
//   WavePath("/opt/q/zepuwwl", "ja\\md.wav")  -> "/opt/q/WAV/ja/md.wav"
//   WavePath("/opt/q/zepuwwl", "")            -> "/opt/q/WAV/"
QString WavePath(const QString &programFilePath, const QString &fileName);

// Whether the data starts as a WAV file that the player can play: a RIFF/WAVE
// header, an integer PCM format of 8 or 16 bits, and a data chunk with
// sound in it. Checked before playing because the player never finishes
// loading some broken files, and a file that never loads would never fall
// back to the alert.
bool IsPlayableWave(QIODevice &device);
bool IsPlayableWave(const QString &path);
