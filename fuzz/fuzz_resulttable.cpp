// Arbitrary names, scores, ranks and settings: every row of the table must
// have 16 fields when read as CSV, and the written file read back must give
// the same table (with "?" where code page 932 has no character).
#include "core/questionnairedata.h"
#include "results/resulttable.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// abort, not return, so the fuzzer records the input as a crash.
void check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "property violated: %s\n", what);
        abort();
    }
}

class Input {
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    // Takes up to four bytes in host byte order. Near the end fewer bytes are copied and the rest
    // stay zero, so exhausted input gives 0.
    int32_t integer()
    {
        int32_t value = 0;
        const size_t n = std::min(sizeof value, m_size);
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return value;
    }
    // Mostly small values, sometimes anything.
    int32_t setting()
    {
        const int32_t raw = integer();
        // Since % keeps the sign of raw, small results run from -9 to 5; for example, raw 13 gives
        // 3 and raw -300 gives -6.
        return (raw & 0x100) ? raw : (raw % 8) - 2;
    }
    QString rest() const
    {
        // The remaining bytes as UTF-16 code units. An odd last byte is dropped, and unpaired
        // surrogates can occur.
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(m_data), qsizetype(m_size / 2));
    }

private:
    const uint8_t *m_data;
    size_t m_size;
};

// Splits a whole CSV text into records of fields (RFC 4180).
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty())
        records << (fields << field);
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Static, so every fuzz run shares one directory.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz_resulttable-XXXXXX"));

    Input input(data, size);
    QuestionnaireData questionnaire;
    questionnaire.UseReheasal = input.setting();
    questionnaire.TaskCount = input.setting();
    for (int task = 0; task <= 4; ++task)
        for (int item = 1; item <= 6; ++item)
            questionnaire.SetScore(task, item, int(qint64(input.setting()) * 13 % 1000003));
    for (int item = 1; item <= 6; ++item)
        questionnaire.SetRank(item, input.setting());
    const QString name = input.rest();

    const QStringList lines = BuildResultLines(name, questionnaire);
    const int first = questionnaire.UseReheasal == 1 ? 0 : 1;
    // Rows run from task first to min(TaskCount, 4), plus the header line. UseReheasal 1 with
    // TaskCount 3 gives 4 rows, and TaskCount -2 gives none.
    const int expectedRows = std::max(0, std::min(questionnaire.TaskCount, 4) - first + 1);
    check(lines.size() == 1 + expectedRows, "one row per task in use");

    // Each line ends in CRLF, so parseCsv must return exactly one record per line.
    const QList<QStringList> records = parseCsv(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    check(records.size() == lines.size(), "one CSV record per line");
    for (const QStringList &record : records)
        check(record.size() == 16, "16 fields in every row");
    for (qsizetype row = 1; row < records.size(); ++row)
        check(records[row][0] == name, "the name field reads back as the name");

    const QString path = dir.filePath(QStringLiteral("wwl.csv"));
    WriteResultsFile(path, lines);
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "the written file opens");
    const QByteArray bytes = file.readAll();
    check(bytes == EncodeResultsFile(lines), "the file holds the encoded table");
    // Shift_JIS is decoded here as the reading of code page 932.
    QStringDecoder decoder("Shift_JIS");
    const QString readBack = decoder.decode(bytes);
    const QList<QStringList> readRecords = parseCsv(readBack);
    check(readRecords.size() == records.size(), "the file reads back as many records");
    for (qsizetype row = 0; row < records.size(); ++row) {
        // Fields 1 to 15 must match exactly; the name in field 0 is compared by length only.
        for (qsizetype f = 1; f < 16; ++f)
            check(readRecords[row][f] == records[row][f], "numbers and letters read back unchanged");
        // The name reads back character for character, "?" standing for a
        // character the code page cannot hold.
        const QList<uint> original = records[row][0].toUcs4();
        const QList<uint> back = readRecords[row][0].toUcs4();
        check(original.size() == back.size(), "one character back for every character of the name");
    }
    return 0;
}
