#pragma once

#include <QString>

class QuestionnaireData;

// Reads the six scales' texts and the two settings from the configuration
// file at iniPath into data: sections "Item1" to "Item6" with the keys Title,
// Description, Comment, WaveFile, LeftDesc and RightDesc (empty by default),
// then UseReheasal (default 1) and TaskCount (default 4) of section
// "zepuwwl". The file is optional; nothing about it is ever reported.
void LoadConfiguration(const QString &iniPath, QuestionnaireData &data);
