// Arbitrary bytes as a configuration file, in any encoding: the reader must
// never crash, never give a value over 2047 UTF-16 code units, and its
// integer conversion must agree with a plain reference on decimal text.
#include "core/configuration.h"
#include "core/profilereader.h"
#include "core/questionnairedata.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Decimal text: blanks, an optional sign, digits; the value if it fits in 32 bits.
std::optional<std::optional<int>> referenceDecimal(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    __int128 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;  // not decimal text
        if (value < (__int128(1) << 40))
            value = value * 10 + (text[i].unicode() - u'0');
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::optional<int>();
    return std::optional<int>(int(value));
}

void check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "property violated: %s\n", what);
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ProfileReader reader = ProfileReader::FromBytes(bytes);

    static const char *const keys[] = {"Title", "Description", "Comment", "WaveFile", "LeftDesc", "RightDesc"};
    for (int n = 1; n <= 6; ++n) {
        for (const char *key : keys) {
            const QString value = reader.ReadString(QStringLiteral("Item%1").arg(n), QString::fromLatin1(key), QString());
            check(value.size() <= ProfileReader::MaxValueLength, "a text value is at most 2047 code units");
        }
    }
    for (const char *key : {"UseReheasal", "TaskCount"}) {
        const QString text = reader.ReadString(QStringLiteral("zepuwwl"), QString::fromLatin1(key), QString());
        const int value = reader.ReadInteger(QStringLiteral("zepuwwl"), QString::fromLatin1(key), 12345);
        if (const auto decimal = referenceDecimal(text))
            check(value == decimal->value_or(12345), "decimal conversion agrees with the reference");
    }

    // The conversion on the whole input as one text, too.
    const QString whole = QString::fromUtf8(bytes).left(40);
    if (const auto decimal = referenceDecimal(whole))
        check(ConvertProfileInteger(whole, -7) == decimal->value_or(-7), "decimal conversion agrees with the reference");
    else
        (void)ConvertProfileInteger(whole, -7);
    return 0;
}
