/*
 * Checks the table builder and the file writer without any window. BuildResultLines turns a name
 * and a QuestionnaireData into the header and one row per task in use. EncodeResultsFile turns
 * lines into bytes, and WriteResultsFile puts them into a file or throws ProgramError. Each slot
 * starts from startState, sets scores and ranks through the data's setters and compares whole rows
 * or whole files. The last slots make the write fail in several ways and require that the message
 * quotes the path and that the folder is left exactly as it was.
 */
#include "core/programerror.h"
#include "core/questionnairedata.h"
#include "results/resulttable.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <clocale>
#include <csignal>

using Six = std::array<int, 6>;
// Registers the six-entry array with the meta-type system, so QTest data columns can carry scores
// and ranks.
Q_DECLARE_METATYPE(Six)

namespace {

// There are sixteen columns: G, S, six scores, six weights, SUM and WWL. Split on commas, fields
// 14 and 15 are SUM and WWL.
const QString Header = QStringLiteral("G,S,MD,PD,TP,EF,FR,AC,M,P,T,E,F,A,SUM,WWL");

// After ResetScores every score is 50 and every item weighs 7, as the start rows show. The two
// settings then choose which rows appear.
QuestionnaireData startState(int useReheasal = 1, int taskCount = 4)
{
    QuestionnaireData data;
    data.ResetScores();
    data.UseReheasal = useReheasal;
    data.TaskCount = taskCount;
    return data;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as a marker text that never equals expected content, so
    // the comparison shows the failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A fixture that cannot be written stops the run, since every later check would start from the
    // wrong file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
}

}  // namespace

class TestResultTable : public QObject {
    Q_OBJECT
private slots:
    void rankToWeight();
    void workedRows_data();
    void workedRows();
    void rowsFollowTheSettings_data();
    void rowsFollowTheSettings();
    void everySumFormatsExactly();
    void decimalPointDoesNotFollowTheLocale();
    void nameField_data();
    void nameField();
    void startStateFileIs303AsciiBytes();
    void encoding_data();
    void encoding();
    void saveReplacesALongerFile();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void writeFailingPartWayKeepsTheOldFile();
};

void TestResultTable::rankToWeight()
{
    // The weight is 7 minus the rank, with no clamping: rank 1 gives 6, rank 6 gives 1, unranked 0
    // gives 7, and -3 gives 10.
    QCOMPARE(RankToWeight(1), 6);
    QCOMPARE(RankToWeight(6), 1);
    QCOMPARE(RankToWeight(0), 7);
    QCOMPARE(RankToWeight(-3), 10);
}

void TestResultTable::workedRows_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<Six>("scores");
    QTest::addColumn<Six>("ranks");
    QTest::addColumn<QString>("row");

    const Six none{0, 0, 0, 0, 0, 0};
    const Six inOrder{1, 2, 3, 4, 5, 6};
    // Each row sets one task's six scores and the six ranks, which all tasks share. A weight is 7
    // - rank, SUM adds score × weight, and WWL is SUM / 21 to two places.
    QTest::newRow("R unranked") << 0 << Six{50, 50, 50, 50, 50, 50} << none
                                << "NoName,R,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00";
    QTest::newRow("A ranked in order") << 1 << Six{50, 50, 50, 50, 50, 50} << inOrder
                                       << "NoName,A,50,50,50,50,50,50,6,5,4,3,2,1,1050,50.00";
    // 10·6 + 20·5 + 30·4 + 40·3 + 50·2 + 60·1 = 560. Then 560 / 21 = 26.666…, which rounds up to
    // 26.67.
    QTest::newRow("B rounds up") << 2 << Six{10, 20, 30, 40, 50, 60} << inOrder
                                 << "NoName,B,10,20,30,40,50,60,6,5,4,3,2,1,560,26.67";
    // Weights 6 down to 1 give 1000 + 3 = 1003. Then 1003 / 21 = 47.7619…, which rounds down to
    // 47.76.
    QTest::newRow("A rounds down") << 1 << Six{50, 50, 50, 50, 50, 3} << inOrder
                                   << "NoName,A,50,50,50,50,50,3,6,5,4,3,2,1,1003,47.76";
    // Ranks 2, 6, 1, 3, 4, 5 give weights 5, 1, 6, 4, 3, 2, so SUM is 400 + 20 + 390 + 160 + 165 +
    // 60 = 1195. Then 1195 / 21 = 56.904…, printed as 56.90 with its trailing zero.
    QTest::newRow("A keeps the trailing zero") << 1 << Six{80, 20, 65, 40, 55, 30} << Six{2, 6, 1, 3, 4, 5}
                                               << "NoName,A,80,20,65,40,55,30,5,1,6,4,3,2,1195,56.90";
    QTest::newRow("C all zero") << 3 << Six{0, 0, 0, 0, 0, 0} << none
                                << "NoName,C,0,0,0,0,0,0,7,7,7,7,7,7,0,0.00";
    // 6 × 100 × 7 = 4200 is the largest sum the start weights allow, and WWL is 200.00.
    QTest::newRow("D all hundred") << 4 << Six{100, 100, 100, 100, 100, 100} << none
                                   << "NoName,D,100,100,100,100,100,100,7,7,7,7,7,7,4200,200.00";
    // -5 × 6 = -30 and -30 / 21 = -1.428…, so the minus sign reaches WWL as -1.43.
    QTest::newRow("negative score written as it is") << 1 << Six{-5, 0, 0, 0, 0, 0} << inOrder
                                                     << "NoName,A,-5,0,0,0,0,0,6,5,4,3,2,1,-30,-1.43";
}

void TestResultTable::workedRows()
{
    QFETCH(int, task);
    QFETCH(Six, scores);
    QFETCH(Six, ranks);
    QFETCH(QString, row);
    // The rehearsal is in use, so the rows are R, A, B, C, D, and task t sits at index 1 + t.
    QuestionnaireData data = startState();
    for (int item = 1; item <= 6; ++item) {
        data.SetScore(task, item, scores[item - 1]);
        data.SetRank(item, ranks[item - 1]);
    }
    const QStringList lines = BuildResultLines(QStringLiteral("NoName"), data);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.first(), Header);
    QCOMPARE(lines[1 + task], row);
}

void TestResultTable::rowsFollowTheSettings_data()
{
    QTest::addColumn<int>("useReheasal");
    QTest::addColumn<int>("taskCount");
    QTest::addColumn<QString>("letters");

    // R appears only when UseReheasal is exactly 1; other values, 2 and -1 included, drop it.
    // TaskCount picks A onwards and stops at D. A count of zero or below gives no task rows.
    QTest::newRow("start: R and A to D") << 1 << 4 << "RABCD";
    QTest::newRow("no rehearsal, two tasks") << 0 << 2 << "AB";
    QTest::newRow("rehearsal 2 counts as not in use") << 2 << 4 << "ABCD";
    QTest::newRow("rehearsal -1") << -1 << 1 << "A";
    QTest::newRow("rehearsal only") << 1 << 0 << "R";
    QTest::newRow("nothing in use") << 0 << 0 << "";
    QTest::newRow("negative task count with rehearsal 2") << 2 << -1 << "";
    QTest::newRow("negative task count with rehearsal 1") << 1 << -1 << "";
    QTest::newRow("task count above 4 stops at D") << 1 << 9 << "RABCD";
    QTest::newRow("task count int max") << 0 << std::numeric_limits<int>::max() << "ABCD";
}

void TestResultTable::rowsFollowTheSettings()
{
    QFETCH(int, useReheasal);
    QFETCH(int, taskCount);
    QFETCH(QString, letters);
    const QuestionnaireData data = startState(useReheasal, taskCount);
    // In the start state every row is the same apart from its letter.
    QStringList expected{Header};
    for (const QChar letter : letters)
        expected << QStringLiteral("NoName,%1,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00").arg(letter);
    QCOMPARE(BuildResultLines(QStringLiteral("NoName"), data), expected);
}

void TestResultTable::everySumFormatsExactly()
{
    // Every SUM the slider can give (0 to 4200): WWL must be SUM / 21 rounded
    // to hundredths, worked out here in integers. Item 1 weighs 1 and carries
    // the whole sum; the others score 0.
    QuestionnaireData data = startState(0, 1);
    // Rank 6 weighs 1, so item 1's score is the whole SUM. The setter is fed values above 100 here
    // to reach every sum.
    for (int item = 1; item <= 6; ++item) {
        data.SetRank(item, 6);
        data.SetScore(1, item, 0);
    }
    for (int sum = 0; sum <= 4200; ++sum) {
        data.SetScore(1, 1, sum);
        const QStringList fields = BuildResultLines(QString(), data).at(1).split(u',');
        QCOMPARE(fields[14], QString::number(sum));
        // (200 × sum + 21) / 42 equals floor(100 × sum / 21 + 0.5) in integers. For sum 560 it
        // gives 112021 / 42 = 2667, printed as 26.67.
        const int hundredths = (200 * sum + 21) / 42;  // 100 * sum / 21, half rounded up
        // Hundredths are padded to two digits. Sum 2100 gives 10000, printed as 100.00, and sum 21
        // gives 100, printed as 1.00.
        QCOMPARE(fields[15], QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0')));
    }
}

void TestResultTable::decimalPointDoesNotFollowTheLocale()
{
    // The current default locale is kept so it can be restored afterwards.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Both the Qt default locale and the C library locale are switched, so a decimal comma from
    // either source would show.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QuestionnaireData data = startState(0, 2);
    data.SetScore(2, 1, 3);
    const QStringList lines = BuildResultLines(QStringLiteral("NoName"), data);
    // Locales are restored before any comparison, because a failing QCOMPARE returns from the slot
    // and would leave them set.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
    // 3 × 7 + 5 × 50 × 7 = 1771, and 1771 / 21 = 84.333…, printed as 84.33 with a point.
    QCOMPARE(lines[2], QStringLiteral("NoName,B,3,50,50,50,50,50,7,7,7,7,7,7,1771,84.33"));
    // Fifteen commas in every line, the header included, means no field carried a decimal comma.
    for (const QString &line : lines)
        QCOMPARE(line.count(u','), 15);
}

void TestResultTable::nameField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("plain") << "P01" << "P01";
    QTest::newRow("blanks kept") << " 山田 太郎 " << " 山田 太郎 ";
    // A comma or a double quote makes the field quoted, with each inner quote doubled. Blanks and
    // single quotes alone leave it bare.
    QTest::newRow("comma quoted") << "Yamada, Taro" << "\"Yamada, Taro\"";
    QTest::newRow("quote doubled") << "a\"b" << "\"a\"\"b\"";
    QTest::newRow("single quote as it is") << "O'Neil" << "O'Neil";
}

void TestResultTable::nameField()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    // startState(1, 1) gives the header, R and A, so the name field is seen in two rows.
    const QStringList lines = BuildResultLines(name, startState(1, 1));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], field + QStringLiteral(",R,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00"));
    QCOMPARE(lines[2], field + QStringLiteral(",A,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00"));
}

void TestResultTable::startStateFileIs303AsciiBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wwl-NoName.csv"));
    // The header has 41 characters and each start row 50. With CR LF that is 43 + 5 × 52 = 303
    // bytes.
    WriteResultsFile(path, BuildResultLines(QStringLiteral("NoName"), startState()));
    QByteArray expected = Header.toLatin1() + "\r\n";
    for (const char *letter : {"R", "A", "B", "C", "D"})
        expected += QByteArray("NoName,") + letter + ",50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00\r\n";
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes, expected);
    QCOMPARE(bytes.size(), 303);
    // Hidden files are listed too, so any helper file left beside the target fails the check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("wwl-NoName.csv")});
}

void TestResultTable::encoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The expected bytes are spelled out in full, so any change in how a name is encoded shows as
    // a byte difference.
    QTest::newRow("two kanji, two bytes each") << "山田" << QByteArray("\x8e\x52\x93\x63");
    QTest::newRow("kana and half-width kana") << "タｱ" << QByteArray("\x83\x5e\xb1");
    QTest::newRow("Windows-only characters") << "～①髙" << QByteArray("\x81\x60\x87\x40\xfb\xfc");
    QTest::newRow("look-alikes as Windows writes them") << "〜−¥" << QByteArray("\x81\x60\x81\x7c\x5c");
    // A character the encoding cannot hold becomes exactly one question mark. That holds even for
    // the emoji made of two UTF-16 units, while ASCII passes unchanged.
    QTest::newRow("one ? per character it cannot hold") << "é😀x" << QByteArray("??x");
    // An unpaired surrogate also becomes a single question mark rather than being dropped.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'a' << QByteArray("?a");
}

void TestResultTable::encoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // Two lines go in and each comes out followed by CR LF, so the line end follows every line,
    // not just the gaps between them.
    QCOMPARE(EncodeResultsFile({name, name}), bytes + "\r\n" + bytes + "\r\n");
}

void TestResultTable::saveReplacesALongerFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wwl-x.csv"));
    // The old file is longer than the new content, and afterwards only the five new bytes may
    // remain, so no old tail may survive the save.
    writeBytes(path, QByteArray(5000, 'z'));
    WriteResultsFile(path, {QStringLiteral("a,b")});
    QCOMPARE(readAll(path), QByteArray("a,b\r\n"));
}

void TestResultTable::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");  // relative to the temporary folder
    QTest::newRow("folder that does not exist") << "missing/wwl-x.csv";
    QTest::newRow("target is a folder") << "afolder";
}

void TestResultTable::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    // Both entries exist in every row: afolder is the target in one row and a bystander in the
    // other, and old.csv must survive either failure.
    QDir(dir.path()).mkdir(QStringLiteral("afolder"));
    writeBytes(dir.filePath(QStringLiteral("old.csv")), "old");
    const QString path = dir.filePath(target);
    QString message;
    // WriteResultsFile reports failure by throwing ProgramError. Returning normally fails the
    // slot.
    try {
        WriteResultsFile(path, {QStringLiteral("a")});
        QFAIL("the save reported success");
    } catch (const ProgramError &error) {
        message = error.message();
    }
    QVERIFY2(message.startsWith(QStringLiteral("ファイル \"%1\" を作成できません。").arg(path)), qPrintable(message));
    // The message must be longer than its fixed start, so a reason follows the quoted path.
    QVERIFY2(message.size() > QStringLiteral("ファイル \"%1\" を作成できません。").arg(path).size(), "no reason given");
    // Only the two prepared entries may remain: no target file and no helper file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("afolder"), QStringLiteral("old.csv")}));
    QVERIFY(QDir(dir.filePath(QStringLiteral("afolder"))).isEmpty());
    QCOMPARE(readAll(dir.filePath(QStringLiteral("old.csv"))), QByteArray("old"));
}

void TestResultTable::writeFailingPartWayKeepsTheOldFile()
{
    // A file-size limit makes the write fail after the first 1024 bytes, as a
    // full disk would; this works as root too, unlike a read-only folder.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wwl-x.csv"));
    writeBytes(path, "old results\r\n");
    // 200 rows of 52 bytes each, about 10 KB, run well past the 1024-byte limit.
    const QStringList lines(200, QStringLiteral("NoName,A,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00"));

    // The current limits are saved so they can be restored after the write.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, so raising it back with setrlimit needs no privilege.
    limited.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    QString message;
    try {
        WriteResultsFile(path, lines);
    } catch (const ProgramError &error) {
        message = error.message();
    }
    // Limit and handler are restored before any check, since a failing check returns early and
    // would leave every later write in the run limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    QVERIFY2(message.startsWith(QStringLiteral("ファイル \"%1\" を作成できません。").arg(path)), qPrintable(message));
    QCOMPARE(readAll(path), QByteArray("old results\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("wwl-x.csv")});
}

QTEST_GUILESS_MAIN(TestResultTable)
#include "tst_resulttable.moc"
