/*
 * Fills QuestionnaireData from the configuration file through ProfileReader, which reads the file
 * once, at the first lookup, and answers every later key from memory.
 */
#include "core/configuration.h"

#include "core/profilereader.h"
#include "core/questionnairedata.h"

void LoadConfiguration(const QString &iniPath, QuestionnaireData &data)
{
    const ProfileReader ini(iniPath);
    // A missing section or key gives an empty text, so every item's texts are overwritten even
    // when the file lacks them.
    for (int n = 1; n <= QuestionnaireData::ItemCount; ++n) {
        const QString section = QStringLiteral("Item%1").arg(n);
        ItemTexts texts;
        texts.Title = ini.ReadString(section, QStringLiteral("Title"), QString());
        texts.Description = ini.ReadString(section, QStringLiteral("Description"), QString());
        texts.Comment = ini.ReadString(section, QStringLiteral("Comment"), QString());
        texts.WaveFile = ini.ReadString(section, QStringLiteral("WaveFile"), QString());
        texts.LeftDesc = ini.ReadString(section, QStringLiteral("LeftDesc"), QString());
        texts.RightDesc = ini.ReadString(section, QStringLiteral("RightDesc"), QString());
        data.SetItemTexts(n, texts);
    }
    // A missing key, or a value that is not an integer such as "yes", yields the default given
    // here.
    data.UseReheasal = ini.ReadInteger(QStringLiteral("zepuwwl"), QStringLiteral("UseReheasal"), 1);
    data.TaskCount = ini.ReadInteger(QStringLiteral("zepuwwl"), QStringLiteral("TaskCount"), 4);
}
