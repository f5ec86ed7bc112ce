/*
 * Reads an INI-style profile into memory at the first lookup and answers string and integer
 * lookups from it, with section and key names matched case-insensitively. The bytes are decoded as
 * UTF-16LE when they start with that byte-order mark, else as UTF-8, and as Shift_JIS when UTF-8
 * fails. Parsing keeps the first occurrence of each section and of each key within it, and cuts
 * values to MaxValueLength. ConvertProfileInteger turns a stored text into an int in decimal or
 * hex, and ConfigurationPath derives the .ini path from a program path.
 */
#include "core/profilereader.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs are stripped: "  a b\t" becomes "a b".
QStringView trimBlanks(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

// Only a matching pair is removed: 'x' becomes x, while 'x" stays as it is.
QStringView stripQuotes(QStringView value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.sliced(1, value.size() - 2);
    }
    return value;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

}  // namespace

ProfileReader::ProfileReader(QString path) : m_path(std::move(path)) {}

QString ProfileReader::DecodeText(const QByteArray &bytes)
{
    // The byte-order mark is skipped, so it never reaches the text.
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);  // drops a leading byte-order mark
    QString text = utf8.decode(bytes);
    // A single invalid UTF-8 sequence sends the whole file to the Shift_JIS decoder.
    if (!utf8.hasError())
        return text;
    // Qt reaches ICU's Windows code page 932 table under this name.
    QStringDecoder decoder("Shift_JIS");
    return decoder.decode(bytes);
}

ProfileReader ProfileReader::FromBytes(const QByteArray &bytes)
{
    // Parsing at once fills m_sections, so lookups on this reader never try to open a file.
    ProfileReader reader{QString()};
    reader.parse(bytes);
    return reader;
}

void ProfileReader::load() const
{
    QFile file(m_path);
    // A missing or unreadable file reads as empty.
    parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void ProfileReader::parse(const QByteArray &bytes) const
{
    // Even an empty or missing file leaves m_sections filled, so load runs at most once.
    m_sections.emplace();
    const QString text = DecodeText(bytes);

    Section *current = nullptr;  // null: before the first section, or in a repeated one
    qsizetype lineStart = 0;
    // The <= also handles a last line that has no line break; "\r\n" yields an empty line in
    // between, which the checks below skip.
    while (lineStart <= text.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && text[lineEnd] != u'\n' && text[lineEnd] != u'\r')
            ++lineEnd;
        const QStringView line = trimBlanks(QStringView(text).sliced(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;

        if (line.startsWith(u'[')) {
            // A line with no ']' is skipped; text after the last ']' is ignored, so "[ Item1 ] x"
            // names the section "item1".
            const qsizetype close = line.lastIndexOf(u']');
            if (close < 1)
                continue;
            const QString name = trimBlanks(line.sliced(1, close - 1)).toString().toCaseFolded();
            // Cleared before the duplicate check, so the lines of a repeated section are ignored
            // until the next new section: the first occurrence wins.
            current = nullptr;
            bool seen = false;
            for (const Section &s : *m_sections)
                seen = seen || s.name == name;
            if (!seen) {
                // current points into the vector, but it is reset on every header before anything
                // is pushed, so it never outlives a push.
                m_sections->push_back(Section{name, {}});
                current = &m_sections->back();
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before the first section, lines in a repeated section, and lines without '=' are
        // skipped.
        if (!current || equals < 0)
            continue;
        // The key ends at the first '=', so values may contain '=': "a = b=c" gives key "a" and
        // value "b=c".
        const QString key = trimBlanks(line.first(equals)).toString().toCaseFolded();
        bool seen = false;
        for (const Entry &e : current->entries)
            seen = seen || e.key == key;
        if (seen)
            continue;
        // Blanks are trimmed before the quotes come off, so blanks inside quotes are kept: ' " x "
        // ' gives " x ".
        const QStringView value = stripQuotes(trimBlanks(line.sliced(equals + 1)));
        current->entries.push_back(Entry{key, value.left(MaxValueLength).toString()});
    }
}

QString ProfileReader::ReadString(const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    if (!m_sections)
        load();
    const QString sectionName = section.toCaseFolded();
    const QString keyName = key.toCaseFolded();
    for (const Section &s : *m_sections) {
        if (s.name != sectionName)
            continue;
        for (const Entry &e : s.entries) {
            if (e.key == keyName)
                return e.value;
        }
        // Section names are unique after parsing, so the first section with a matching name is the
        // only one.
        break;
    }
    // The default is cut to MaxValueLength too, just as stored values are.
    return defaultValue.left(MaxValueLength);
}

int ProfileReader::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    return ConvertProfileInteger(ReadString(section, key, QString()), defaultValue);
}

int ConvertProfileInteger(const QString &text, int defaultValue)
{
    QString s = text;
    // A leading "0x" becomes "$": "0x1F" becomes "$1F". A bare "0x" is caught below and gives the
    // default.
    if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X'))
        s.replace(0, 2, QStringLiteral("$"));

    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= s.size())
        return defaultValue;  // nothing, a lone sign or a lone marker

    if (hex) {
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; i < s.size(); ++i) {
            const int digit = hexDigit(s[i].unicode());
            if (digit < 0)
                return defaultValue;
            // Leading zeros do not count toward the eight-digit limit: "$000000FF" is accepted,
            // while "$100000000" has nine significant digits and gives the default.
            if (significant > 0 || digit != 0)
                ++significant;
            if (significant > 8)
                return defaultValue;
            pattern = (pattern << 4) | std::uint32_t(digit);
        }
        // Hex is a 32-bit pattern: "$FFFFFFFF" gives -1, and "-$1" gives 0xFFFFFFFF, which is also
        // -1.
        if (negative)
            pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    std::int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return defaultValue;
        magnitude = magnitude * 10 + (c - u'0');
        // A magnitude of up to 2147483648 is allowed here so that "-2147483648" parses;
        // "2147483648" is then refused by the check below.
        if (magnitude > std::int64_t(2147483648))
            return defaultValue;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647)
        return defaultValue;
    return static_cast<std::int32_t>(value);
}

QString ConfigurationPath(const QString &programFilePath)
{
    // Backslash and ':' count as separators as well as '/', so Windows-style paths split the same
    // way.
    const qsizetype lastSeparator = std::max({programFilePath.lastIndexOf(u'\\'),
                                              programFilePath.lastIndexOf(u'/'),
                                              programFilePath.lastIndexOf(u':')});
    const qsizetype dot = programFilePath.lastIndexOf(u'.');
    // A dot counts only inside the last name: "C:\a\prog.exe" gives "C:\a\prog.ini", while
    // "/opt/v1.2/prog" gives "/opt/v1.2/prog.ini".
    if (dot > lastSeparator)
        return programFilePath.left(dot) + QStringLiteral(".ini");
    return programFilePath + QStringLiteral(".ini");
}
