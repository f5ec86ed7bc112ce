/*
 * Tests ProfileReader's parsing and decoding rules, ConvertProfileInteger, ConfigurationPath and
 * LoadConfiguration. Each case writes fixture bytes into a fresh QTemporaryDir, which is removed
 * when the test ends, and then reads them back through the public calls. Data-driven slots pair a
 * _data table with a slot that fetches one row and compares a single result.
 */
#include "core/configuration.h"
#include "core/profilereader.h"
#include "core/questionnairedata.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every call uses the same file name, and Truncate replaces any earlier contents in the same
// folder. A reader reads its file only at its first look-up, so it must finish its look-ups before
// the next writeFile into that folder. qFatal ends the run because every comparison after a short
// write would be meaningless.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("zepuwwl.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return path;
}

QByteArray utf16le(const QString &text, bool bom = true)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    QByteArray bytes = encoder.encode(text);
    // The FF FE prefix is the UTF-16LE byte-order mark, and that mark alone makes the reader
    // decode the file as UTF-16LE.
    return bom ? QByteArray("\xFF\xFE", 2) + bytes : bytes;
}

}  // namespace

class TestConfiguration : public QObject {
    Q_OBJECT
private slots:
    void readString_data();
    void readString();
    void longValueIsCutAt2047CodeUnits();
    void missingOrUnreadableFileGivesDefaults();
    void integerConversion_data();
    void integerConversion();
    void readIntegerUsesTheConversion();
    void configurationPath_data();
    void configurationPath();
    void loadFillsEveryItemAndSetting();
    void loadWithoutFileGivesDefaults();
};

void TestConfiguration::readString_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // A non-empty default, so a missing key can be told apart from a key with an empty value.
    const QString def = QStringLiteral("DEF");
    QTest::newRow("plain") << QByteArray("[Item1]\nTitle=abc\n") << "Item1" << "Title" << "abc";
    QTest::newRow("section and key in capitals") << QByteArray("[ITEM1]\nTITLE=abc\n") << "Item1" << "Title" << "abc";
    QTest::newRow("asked in other case") << QByteArray("[item1]\ntitle=abc\n") << "ITEM1" << "TiTlE" << "abc";
    QTest::newRow("blanks and tabs around key and value")
        << QByteArray("[Item1]\n \t Title \t= \t a b \t \n") << "Item1" << "Title" << "a b";
    QTest::newRow("blanks around the section head") << QByteArray("  [ Item1 ]  \nTitle=x\n") << "Item1" << "Title" << "x";
    // Only the outermost pair is removed: the file text "a "b" c" becomes a "b" c, and the inner
    // quotes stay.
    QTest::newRow("double quotes dropped") << QByteArray("[Item1]\nDescription=\"a \"b\" c\"\n") << "Item1"
                                           << "Description" << "a \"b\" c";
    QTest::newRow("single quotes dropped") << QByteArray("[Item1]\nTitle='abc'\n") << "Item1" << "Title" << "abc";
    QTest::newRow("blanks inside quotes kept") << QByteArray("[Item1]\nTitle=\"  x  \"\n") << "Item1" << "Title" << "  x  ";
    // The value ""x"" loses one pair and gives "x", not x.
    QTest::newRow("only one pair dropped") << QByteArray("[Item1]\nTitle=\"\"x\"\"\n") << "Item1" << "Title" << "\"x\"";
    // The opening " and the closing ' differ, so neither is dropped.
    QTest::newRow("unmatched quotes kept") << QByteArray("[Item1]\nTitle=\"abc'\n") << "Item1" << "Title" << "\"abc'";
    // A single quote is both the first and the last character of the value, yet it does not form a
    // pair.
    QTest::newRow("lone quote kept") << QByteArray("[Item1]\nTitle=\"\n") << "Item1" << "Title" << "\"";
    // An empty value is still a value found, so the default "DEF" is not returned.
    QTest::newRow("empty value is not the default") << QByteArray("[Item1]\nTitle=\n") << "Item1" << "Title" << "";
    // The line splits at its first '=' only; the rest belongs to the value.
    QTest::newRow("equals sign inside the value") << QByteArray("[Item1]\nTitle=a=b\n") << "Item1" << "Title" << "a=b";
    // The CR of a CR LF ending must not end up in the value "abc".
    QTest::newRow("CR LF line ends") << QByteArray("[Item1]\r\nTitle=abc\r\nComment=c\r\n") << "Item1" << "Title" << "abc";
    QTest::newRow("no line end at the end") << QByteArray("[Item1]\nTitle=abc") << "Item1" << "Title" << "abc";
    QTest::newRow("missing key") << QByteArray("[Item1]\nTitle=abc\n") << "Item1" << "Comment" << def;
    QTest::newRow("missing section") << QByteArray("[Item1]\nTitle=abc\n") << "Item2" << "Title" << def;
    QTest::newRow("key of another section") << QByteArray("[Item1]\nTitle=a\n[Item2]\nComment=b\n") << "Item2" << "Title" << def;
    // A key above the first section head belongs to no section.
    QTest::newRow("key before any section") << QByteArray("Title=a\n[Item1]\n") << "Item1" << "Title" << def;
    QTest::newRow("line without equals ignored") << QByteArray("[Item1]\nTitle\nTitle=b\n") << "Item1" << "Title" << "b";
    QTest::newRow("first key wins") << QByteArray("[Item1]\nTitle=first\ntitle=second\n") << "Item1" << "Title" << "first";
    // The second [item1] matches the first one without regard to case, but only the first block
    // counts.
    QTest::newRow("first section wins")
        << QByteArray("[Item1]\nTitle=first\n[item1]\nTitle=second\nComment=c\n") << "Item1" << "Title" << "first";
    // Comment appears only in the repeated block, so it is never found, and the reader gives the
    // default.
    QTest::newRow("keys of a repeated section are not read")
        << QByteArray("[Item1]\nTitle=first\n[Item1]\nComment=c\n") << "Item1" << "Comment" << def;
    // A section name must match whole, not as a prefix.
    QTest::newRow("Item10 is not Item1") << QByteArray("[Item10]\nTitle=x\n") << "Item1" << "Title" << def;

    // The same expected text is used for all four encodings, so these rows differ only in how the
    // bytes are decoded.
    const QString japanese = QStringLiteral("知的・知覚的要求～①髙");
    QTest::newRow("UTF-8 without byte-order mark")
        << QStringLiteral("[Item1]\nTitle=%1\n").arg(japanese).toUtf8() << "Item1" << "Title" << japanese;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("[Item1]\nTitle=%1\n").arg(japanese).toUtf8() << "Item1"
        << "Title" << japanese;
    QTest::newRow("UTF-16LE with byte-order mark")
        << utf16le(QStringLiteral("[Item1]\r\nTitle=%1\r\n").arg(japanese)) << "Item1" << "Title" << japanese;
    // 知的 ... in Windows code page 932, with the three characters that strict
    // Shift-JIS lacks (FULLWIDTH TILDE 0x8160, CIRCLED ONE 0x8740, 髙 0xFBFC).
    QTest::newRow("code page 932")
        << QByteArray("[Item1]\r\nTitle=\x92\x6d\x93\x49\x81\x45\x92\x6d\x8a\x6f\x93\x49\x97\x76\x8b\x81\x81\x60\x87\x40\xfb\xfc\r\n")
        << "Item1" << "Title" << japanese;
    // Even when the value comes from code page 932, section and key names still match without
    // regard to case.
    QTest::newRow("code page 932 key names") << QByteArray("[ITEM1]\ntitle=\x83\x5e\x83\x43\x83\x80\n") << "Item1" << "Title"
                                             << QStringLiteral("タイム");
}

void TestConfiguration::readString()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const ProfileReader reader(writeFile(dir, file));
    QCOMPARE(reader.ReadString(section, key, QStringLiteral("DEF")), expected);
}

// 2999 'あ' plus one 'い' makes 3000 code units; the cut keeps the first 2047, so the 'い' at index
// 2999 is gone.
void TestConfiguration::longValueIsCutAt2047CodeUnits()
{
    QTemporaryDir dir;
    const QString value = QString(2999, u'あ') + u'い';
    const ProfileReader reader(writeFile(dir, QStringLiteral("[Item1]\nTitle=%1\nComment=\"%2\"\n").arg(value, value).toUtf8()));
    QCOMPARE(reader.ReadString(QStringLiteral("Item1"), QStringLiteral("Title"), QString()), QString(2047, u'あ'));
    // The quoted value is 3002 units long. If it were cut before the quotes were dropped, the
    // result would be '"' plus 2046 'あ' with no closing quote. The expected 2047 'あ' shows the
    // quotes are dropped first.
    QCOMPARE(reader.ReadString(QStringLiteral("Item1"), QStringLiteral("Comment"), QString()), QString(2047, u'あ'));
    // A value of exactly MaxValueLength units stays whole.
    const QString exact(2047, u'x');
    const ProfileReader exactReader(writeFile(dir, QStringLiteral("[a]\nb=%1\n").arg(exact).toUtf8()));
    QCOMPARE(exactReader.ReadString(QStringLiteral("a"), QStringLiteral("b"), QString()), exact);
}

void TestConfiguration::missingOrUnreadableFileGivesDefaults()
{
    QTemporaryDir dir;
    const ProfileReader missing(dir.filePath(QStringLiteral("nothing.ini")));
    QCOMPARE(missing.ReadString(QStringLiteral("Item1"), QStringLiteral("Title"), QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(missing.ReadInteger(QStringLiteral("zepuwwl"), QStringLiteral("TaskCount"), 4), 4);
    // A folder where the file should be cannot be read either.
    const ProfileReader folder(dir.path());
    QCOMPARE(folder.ReadString(QStringLiteral("Item1"), QStringLiteral("Title"), QStringLiteral("d")), QStringLiteral("d"));
    // The file exists but holds no section, so the look-up falls back to the default.
    const ProfileReader empty(writeFile(dir, QByteArray()));
    QCOMPARE(empty.ReadInteger(QStringLiteral("zepuwwl"), QStringLiteral("UseReheasal"), 1), 1);
}

void TestConfiguration::integerConversion_data()
{
    QTest::addColumn<QString>("text");
    // 4 is the result of no valid row, so any rejection shows up as 4.
    QTest::addColumn<int>("expected");  // the default is 4

    QTest::newRow("3") << "3" << 3;
    QTest::newRow("0x3") << "0x3" << 3;
    QTest::newRow("0X3") << "0X3" << 3;
    QTest::newRow("$3") << "$3" << 3;
    QTest::newRow("x3") << "x3" << 3;
    QTest::newRow("X3") << "X3" << 3;
    QTest::newRow("+3") << "+3" << 3;
    QTest::newRow("leading blanks") << "   3" << 3;
    QTest::newRow("leading zeros") << "0003" << 3;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("-0") << "-0" << 0;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("int max") << "2147483647" << 2147483647;
    // The lowest int must be accepted even though its magnitude, 2147483648, is one above int max.
    QTest::newRow("int min") << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("one above int max") << "2147483648" << 4;
    QTest::newRow("one below int min") << "-2147483649" << 4;
    QTest::newRow("far too long") << "99999999999999999999" << 4;
    QTest::newRow("hex lower case") << "$1f" << 31;
    QTest::newRow("hex mixed case") << "0xAbC" << 0xabc;
    // Hex digits are taken as a 32-bit pattern, so all bits set is -1, not an overflow.
    QTest::newRow("$FFFFFFFF is -1") << "$FFFFFFFF" << -1;
    QTest::newRow("0x80000000 is int min") << "0x80000000" << std::numeric_limits<int>::min();
    QTest::newRow("$7FFFFFFF") << "$7FFFFFFF" << 2147483647;
    QTest::newRow("minus negates hex") << "-$10" << -16;
    QTest::newRow("minus 0x after sign") << "-0x10" << -16;
    // Negating the int min pattern wraps back to int min rather than being rejected.
    QTest::newRow("minus int min pattern") << "-$80000000" << std::numeric_limits<int>::min();
    // This has 12 digits but only one significant digit, so it stays within the limit of 8.
    QTest::newRow("leading zeros do not count") << "$000000000001" << 1;
    // Nine significant hex digits exceed 32 bits, so the row gives the default.
    QTest::newRow("nine significant hex digits") << "$100000000" << 4;
    QTest::newRow("0x alone") << "0x" << 4;
    QTest::newRow("$ alone") << "$" << 4;
    QTest::newRow("x alone") << "x" << 4;
    QTest::newRow("lone minus") << "-" << 4;
    QTest::newRow("lone plus") << "+" << 4;
    QTest::newRow("two signs") << "+-3" << 4;
    // No blank may come between the sign and the digits.
    QTest::newRow("sign after blank after sign") << "- 3" << 4;
    QTest::newRow("empty") << "" << 4;
    QTest::newRow("3.0") << "3.0" << 4;
    QTest::newRow("decimal point alone") << "." << 4;
    QTest::newRow("word") << "three" << 4;
    QTest::newRow("trailing letter") << "3x" << 4;
    // Leading blanks are accepted (see "leading blanks"), but a trailing one is not.
    QTest::newRow("trailing blank") << "3 " << 4;
    QTest::newRow("hex with a non-hex digit") << "$3G" << 4;
    QTest::newRow("0x0x3") << "0x0x3" << 4;
    // Only ASCII digits count as digits.
    QTest::newRow("full-width digit") << "３" << 4;
    // The tab is rejected here. ReadString strips tabs around values, so a value read from a file
    // never reaches the conversion with one.
    QTest::newRow("tab before the number") << "\t3" << 4;
}

void TestConfiguration::integerConversion()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(ConvertProfileInteger(text, 4), expected);
}

void TestConfiguration::readIntegerUsesTheConversion()
{
    QTemporaryDir dir;
    // The reader first strips the blanks around '=' and drops the quotes, so the conversion sees
    // 0x3. 2147483648 overflows and gives the default, and the empty value does too.
    const ProfileReader reader(writeFile(dir, "[zepuwwl]\nTaskCount = \"0x3\"\nUseReheasal=2147483648\nEmpty=\n"));
    QCOMPARE(reader.ReadInteger(QStringLiteral("ZEPUWWL"), QStringLiteral("taskcount"), 4), 3);
    QCOMPARE(reader.ReadInteger(QStringLiteral("zepuwwl"), QStringLiteral("UseReheasal"), 1), 1);
    QCOMPARE(reader.ReadInteger(QStringLiteral("zepuwwl"), QStringLiteral("Empty"), 4), 4);
}

void TestConfiguration::configurationPath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension") << "/opt/q/zepuwwl" << "/opt/q/zepuwwl.ini";
    QTest::newRow("extension replaced") << "/opt/q/zepuwwl.exe" << "/opt/q/zepuwwl.ini";
    QTest::newRow("only the last extension") << "/opt/q/zepu.wwl.bin" << "/opt/q/zepu.wwl.ini";
    // Only a dot in the last path element starts an extension.
    QTest::newRow("dot in a folder name") << "/opt/v1.2/zepuwwl" << "/opt/v1.2/zepuwwl.ini";
    // Backslashes separate folders just as slashes do.
    QTest::newRow("Windows path") << "C:\\v1.2\\zepuwwl.exe" << "C:\\v1.2\\zepuwwl.ini";
    QTest::newRow("Windows folder with a dot") << "C:\\v1.2\\zepuwwl" << "C:\\v1.2\\zepuwwl.ini";
    // "C:" before the name is kept as it stands; only ".exe" is replaced.
    QTest::newRow("drive only") << "C:zepuwwl.exe" << "C:zepuwwl.ini";
}

void TestConfiguration::configurationPath()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(ConfigurationPath(program), expected);
}

void TestConfiguration::loadFillsEveryItemAndSetting()
{
    QString ini;
    // Items in reverse order and keys in mixed order: look-ups go by name.
    for (int n = 6; n >= 1; --n) {
        ini += QStringLiteral("[Item%1]\nRightDesc=R%1\nLeftDesc=L%1\nWaveFile=sub\\w%1.wav\nComment=C%1\n"
                              "Description=D%1\nTitle=T%1\n")
                   .arg(n);
    }
    // Item0 and Item7 lie outside 1..6, so their titles are never stored. $2 is a hexadecimal
    // TaskCount of 2.
    ini += QStringLiteral("[Item0]\nTitle=zero\n[Item7]\nTitle=seven\n[zepuwwl]\nTaskCount=$2\nUseReheasal=0\n");
    QTemporaryDir dir;
    QuestionnaireData data;
    LoadConfiguration(writeFile(dir, ini.toUtf8()), data);
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(data.GetTitle(n), QStringLiteral("T%1").arg(n));
        QCOMPARE(data.GetDescription(n), QStringLiteral("D%1").arg(n));
        QCOMPARE(data.GetComment(n), QStringLiteral("C%1").arg(n));
        // The backslash in the sound path is kept as written, not turned into a separator.
        QCOMPARE(data.GetWaveFile(n), QStringLiteral("sub\\w%1.wav").arg(n));
        QCOMPARE(data.GetLeftDesc(n), QStringLiteral("L%1").arg(n));
        QCOMPARE(data.GetRightDesc(n), QStringLiteral("R%1").arg(n));
    }
    QCOMPARE(data.GetTitle(0), QStringLiteral("xxx"));
    QCOMPARE(data.GetTitle(7), QStringLiteral("xxx"));
    QCOMPARE(data.UseReheasal, 0);
    QCOMPARE(data.TaskCount, 2);
}

void TestConfiguration::loadWithoutFileGivesDefaults()
{
    QTemporaryDir dir;
    QuestionnaireData data;
    // The values 7 show that LoadConfiguration writes the defaults 1 and 4 itself instead of
    // leaving the earlier values.
    data.UseReheasal = 7;
    data.TaskCount = 7;
    LoadConfiguration(dir.filePath(QStringLiteral("missing.ini")), data);
    for (int n = 1; n <= 6; ++n) {
        // A missing item gives the empty text as its title, not "xxx", because "xxx" is only for
        // numbers outside 1..6.
        QCOMPARE(data.GetTitle(n), QString());
        QCOMPARE(data.GetWaveFile(n), QString());
    }
    QCOMPARE(data.UseReheasal, 1);
    QCOMPARE(data.TaskCount, 4);
}

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
