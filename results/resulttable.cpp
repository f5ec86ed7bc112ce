#include "results/resulttable.h"

#include "core/programerror.h"
#include "core/questionnairedata.h"

#include <QFileInfo>
#include <QSaveFile>

#include <iconv.h>

#include <cerrno>

namespace {

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// glibc's CP932 converter: Microsoft's table, including the one-way
// mappings Windows applies to the JIS look-alikes (U+301C WAVE DASH to
// 0x8160, U+2212 MINUS SIGN to 0x817C, U+00A5 YEN SIGN to 0x5C ...), which
// Qt's ICU table rejects.
class Cp932Encoder {
public:
    Cp932Encoder() : m_cd(iconv_open("CP932", "UTF-32LE")) {}
    ~Cp932Encoder()
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
    }
    Cp932Encoder(const Cp932Encoder &) = delete;
    Cp932Encoder &operator=(const Cp932Encoder &) = delete;

    // Appends the bytes of one character, or "?" where the code page has none.
    void append(char32_t codePoint, QByteArray &out)
    {
        if (codePoint < 0x80) {
            out.append(char(codePoint));
            return;
        }
        char in[4] = {char(codePoint & 0xFF), char((codePoint >> 8) & 0xFF),
                      char((codePoint >> 16) & 0xFF), char((codePoint >> 24) & 0xFF)};
        char buffer[8];
        char *inPtr = in;
        size_t inLeft = sizeof in;
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        if (m_cd != iconv_t(-1) && iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1)
            && inLeft == 0) {
            out.append(buffer, outPtr - buffer);
        } else {
            out.append('?');
        }
    }

private:
    iconv_t m_cd;
};

}  // namespace

int RankToWeight(int n)
{
    return 7 - n;
}

QStringList BuildResultLines(const QString &name, const QuestionnaireData &data)
{
    QStringList lines{QStringLiteral("G,S,MD,PD,TP,EF,FR,AC,M,P,T,E,F,A,SUM,WWL")};
    const QString nameField = csvField(name);
    const int first = data.UseReheasal == 1 ? 0 : 1;
    const int last = std::min(data.TaskCount, QuestionnaireData::LastTask);
    for (int task = first; task <= last; ++task) {
        QStringList fields{nameField, TaskLetter(task)};
        double sum = 0.0;
        for (int item = 1; item <= QuestionnaireData::ItemCount; ++item) {
            const int score = data.GetScore(task, item);
            const int weight = RankToWeight(data.GetRank(item));
            fields << QString::number(score);
            sum = double(qint64(score) * weight) + sum;
        }
        for (int item = 1; item <= QuestionnaireData::ItemCount; ++item)
            fields << QString::number(RankToWeight(data.GetRank(item)));
        // QString::number never uses the locale: the decimal point is always ".".
        fields << QString::number(sum, 'f', 0) << QString::number(sum / 21.0, 'f', 2);
        lines << fields.join(u',');
    }
    return lines;
}

QByteArray EncodeResultsFile(const QStringList &lines)
{
    Cp932Encoder encoder;
    QByteArray bytes;
    for (const QString &line : lines) {
        for (const char32_t c : line.toUcs4())
            encoder.append(c, bytes);
        bytes.append("\r\n");
    }
    return bytes;
}

void WriteResultsFile(const QString &path, const QStringList &lines)
{
    const QByteArray bytes = EncodeResultsFile(lines);
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only after everything was written, so a failure never leaves
    // a half-written or emptied results file behind. Unbuffered, because a
    // buffered QSaveFile reports a short write at commit as success (the file
    // then silently ends early); unbuffered, write() returns what really
    // reached the file, and the next call the system's reason for the rest.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        written = n > 0;
        done += n;
    }
    written = written && file.commit();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw ProgramError(QStringLiteral("ファイル \"%1\" を作成できません。%2")
                               .arg(QFileInfo(path).absoluteFilePath(), reason));
    }
}
