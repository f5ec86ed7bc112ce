#pragma once

#include <QString>

#include <optional>
#include <vector>

// Reads values from a Windows-style profile (.ini) file, the way the
// configuration of this program has always been written:
//
//   [Item1]
//   Title = 知的・知覚的要求
//   Description="..."
//
// - section and key names match without regard to letter case;
// - blanks and tabs around key names and values are not part of them;
// - one pair of enclosing "..." or '...' around a value is dropped;
// - a value is at most MaxValueLength UTF-16 code units (longer ones are cut);
// - where a section or a key occurs twice, the first one counts;
// - a missing or unreadable file, section or key gives the caller's default.
//
// The file is taken as UTF-16LE when it begins with that byte-order mark,
// as UTF-8 when it is valid UTF-8 (with or without a byte-order mark), and
// otherwise as code page 932 (Shift-JIS), as Japanese Windows editors save it.
//
// The reader only records the path; the file is read at the first look-up.
class ProfileReader {
public:
    static constexpr int MaxValueLength = 2047;

    explicit ProfileReader(QString path);
    // A reader of a file's bytes already in memory.
    static ProfileReader FromBytes(const QByteArray &bytes);

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;

    // Decodes a profile file's bytes by the rules above.
    static QString DecodeText(const QByteArray &bytes);

private:
    struct Entry {
        QString key;  // folded to lower case
        QString value;
    };
    struct Section {
        QString name;  // folded to lower case
        std::vector<Entry> entries;
    };

    void load() const;
    void parse(const QByteArray &bytes) const;

    QString m_path;
    mutable std::optional<std::vector<Section>> m_sections;
};

// The integer conversion of profile values:
//   "3", " -12", "+7"                  decimal, within -2147483648..2147483647
//   "$1F", "x1f", "0x1F", "-$10"       hexadecimal, at most 8 significant digits,
//                                      taken as a 32-bit two's-complement pattern
//                                      ("$FFFFFFFF" is -1; a minus sign negates)
// Anything else ("", "3.0", "3x", "abc", "2147483648", "$", "-") gives defaultValue.
int ConvertProfileInteger(const QString &text, int defaultValue);

// The configuration file of a program: the program file's path with its
// extension replaced by ".ini", or ".ini" appended when the file name has none.
QString ConfigurationPath(const QString &programFilePath);
