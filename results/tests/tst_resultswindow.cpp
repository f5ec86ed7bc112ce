/*
 * Drives the results window through its real controls and checks what it shows and what it saves.
 * Each slot builds a fresh FixtureProgram from a SampleIni configuration and takes its Form4. It
 * then either calls UpdateResult directly or lets a change of NameEdit rebuild the table in
 * ResultMemo. Saving goes through the save dialog and message boxes. AnswerSaveDialog,
 * AnswerModalWhen and AnswerNextMessageBox answer these from callbacks, which must be installed
 * before the click that opens them. Files are compared byte for byte, so every row, the last
 * included, ends in CR LF.
 */
#include "explanation/mainwindow.h"
#include "results/resultswindow.h"
#include "results/resulttable.h"
#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Answers the save dialog: *proposed gets the file name it proposes; path
// empty cancels it, otherwise path is typed in and confirmed.
void answerSaveDialog(const QString &path, QString *proposed = nullptr)
{
    // The callback gets the name the dialog offers and returns the path to choose. Capturing
    // proposed by pointer lets the caller read the offered name once the click has returned.
    AnswerSaveDialog([path, proposed](const QString &offered) {
        if (proposed)
            *proposed = offered;
        return path;
    });
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so a comparison against expected content fails
    // instead of stopping the run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList memoLines(TForm4 *form)
{
    // Splitting on newlines gives one entry per table row. The header is entry 0, so with the
    // rehearsal in use the R row is entry 1.
    return form->ResultMemo->toPlainText().split(u'\n');
}

}  // namespace

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void firstOpeningShowsTheStartTable();
    void everyChangeOfTheNameRebuildsTheTable();
    void emptyName();
    void saveWritesWhatTheWindowShows_data();
    void saveWritesWhatTheWindowShows();
    void cancelledDialogWritesNothing();
    void failedSaveIsReportedAndCanBeRepeated();
    void existingFileIsReplacedOnlyAfterTheQuestion();
    void resetLeavesTheTableUntilTheNextRebuild();
    void resizingMovesNoControl();
};

void TestResultsWindow::layout()
{
    // SampleIni() with no arguments gives the rehearsal and four tasks, as the five rows R and A
    // to D in firstOpeningShowsTheStartTable show.
    FixtureProgram fixture(SampleIni());
    TForm4 *form = fixture.Forms().Form4;
    QCOMPARE(form->windowTitle(), QStringLiteral("結果の表示と保存"));
    QCOMPARE(form->size(), QSize(437, 348));
    const struct {
        QWidget *control;
        QRect geometry;
        QString text;
    } expected[] = {
        {form->ResetButton, {334, 24, 75, 25}, QStringLiteral("初期化")},
        {form->ResultMemo, {24, 64, 385, 217}, QString()},
        {form->NameEdit, {24, 304, 121, 21}, QStringLiteral("NoName")},
        {form->SaveButton, {160, 302, 75, 25}, QStringLiteral("保存")},
        {form->CloseButton, {334, 302, 75, 25}, QStringLiteral("閉じる")},
    };
    // Geometry is checked for every control. Text is compared only for push buttons, so NameEdit's
    // text is checked on its own below.
    for (const auto &e : expected) {
        QCOMPARE(e.control->geometry(), e.geometry);
        if (auto *button = qobject_cast<QPushButton *>(e.control))
            QCOMPARE(button->text(), e.text);
    }
    QCOMPARE(form->NameEdit->text(), QStringLiteral("NoName"));
    QVERIFY(form->ResultMemo->isReadOnly());
    QVERIFY(form->ResultMemo->toPlainText().isEmpty());  // creating the window builds nothing
    form->show();
    QCOMPARE(TabOrder(form), (QStringList{QStringLiteral("CloseButton"), QStringLiteral("ResultMemo"),
                                          QStringLiteral("SaveButton"), QStringLiteral("NameEdit"),
                                          QStringLiteral("ResetButton")}));
}

void TestResultsWindow::firstOpeningShowsTheStartTable()
{
    FixtureProgram fixture(SampleIni());
    TForm4 *form = fixture.Forms().Form4;
    // Every score starts at 50 and every item is unranked, which weighs 7, so each row sums 6 × 50
    // × 7 = 2100 and its WWL is 2100 / 21 = 100.00.
    form->UpdateResult();
    QStringList expected{QStringLiteral("G,S,MD,PD,TP,EF,FR,AC,M,P,T,E,F,A,SUM,WWL")};
    for (const char *letter : {"R", "A", "B", "C", "D"})
        expected << QStringLiteral("NoName,%1,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00").arg(QLatin1String(letter));
    QCOMPARE(memoLines(form), expected);
    // Setting the variable to a folder also saves a picture of the filled window there. Without it
    // nothing is shown or written.
    if (qEnvironmentVariableIsSet("ZEPUWWL_SCREENSHOTS")) {
        form->show();
        form->grab().save(qEnvironmentVariable("ZEPUWWL_SCREENSHOTS") + QStringLiteral("/results.png"));
    }
}

void TestResultsWindow::everyChangeOfTheNameRebuildsTheTable()
{
    // SampleIni(0, 2) leaves out the rehearsal and keeps two tasks, so the table holds the header
    // and the rows A and B.
    FixtureProgram fixture(SampleIni(0, 2));
    TForm4 *form = fixture.Forms().Form4;
    form->UpdateResult();
    form->show();
    fixture.Forms().Form1->Data().SetScore(1, 1, 80);  // reaches the table at the next rebuild
    // The new score is stored, but the memo still shows 50, because only a rebuild picks it up.
    QCOMPARE(memoLines(form).at(1), QStringLiteral("NoName,A,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00"));
    form->NameEdit->setFocus();
    form->NameEdit->end(false);
    // Typing one character changes the name from NoName to NoName7 and rebuilds the table. Item 1
    // of A now gives 80 × 7 + 5 × 50 × 7 = 2310, and WWL 2310 / 21 = 110.00.
    QTest::keyClicks(form->NameEdit, QStringLiteral("7"));
    const QStringList lines = memoLines(form);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], QStringLiteral("NoName7,A,80,50,50,50,50,50,7,7,7,7,7,7,2310,110.00"));
    QCOMPARE(lines[2], QStringLiteral("NoName7,B,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00"));
    // Deleting the character is a change too, and it rebuilds the table with the old name.
    QTest::keyClick(form->NameEdit, Qt::Key_Backspace);
    QCOMPARE(memoLines(form).at(2), QStringLiteral("NoName,B,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00"));
}

void TestResultsWindow::emptyName()
{
    FixtureProgram fixture(SampleIni(1, 1));
    TForm4 *form = fixture.Forms().Form4;
    form->show();
    // No UpdateResult was called, so clearing the name is what fills the memo here. Its rows begin
    // with an empty name field.
    form->NameEdit->clear();
    const QStringList lines = memoLines(form);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[1].startsWith(QStringLiteral(",R,")));
    QVERIFY(lines[2].startsWith(QStringLiteral(",A,")));
    QString proposed;
    // An empty path cancels the dialog, but the offered name is still recorded: wwl-, then the
    // empty name, then .csv.
    answerSaveDialog(QString(), &proposed);
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    QCOMPARE(proposed, QStringLiteral("wwl-.csv"));
}

void TestResultsWindow::saveWritesWhatTheWindowShows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // An empty typed name makes the dialog callback keep the offered name. A name without an
    // extension gets .csv, and an extension of its own stays.
    QTest::newRow("proposed name") << "" << "wwl-NoName.csv";
    QTest::newRow("name without extension gets .csv") << "result" << "result.csv";
    QTest::newRow("own extension kept") << "result.txt" << "result.txt";
}

void TestResultsWindow::saveWritesWhatTheWindowShows()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    FixtureProgram fixture(SampleIni(1, 1));
    TForm4 *form = fixture.Forms().Form4;
    form->UpdateResult();
    form->show();
    QString proposed;
    const QString folder = fixture.Folder();
    // The callback captures by reference, so typed, folder and proposed must outlive the click. As
    // locals of this slot, they do.
    AnswerSaveDialog([&](const QString &offered) {
        proposed = offered;
        return folder + u'/' + (typed.isEmpty() ? offered : typed);
    });
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    QCOMPARE(proposed, QStringLiteral("wwl-NoName.csv"));
    // The file is read back from fixture.dir under the name the row expects. It must match the
    // table the window showed, in CR LF lines with a final CR LF.
    QCOMPARE(readAll(fixture.dir.filePath(saved)),
             QByteArray("G,S,MD,PD,TP,EF,FR,AC,M,P,T,E,F,A,SUM,WWL\r\n"
                        "NoName,R,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00\r\n"
                        "NoName,A,50,50,50,50,50,50,7,7,7,7,7,7,2100,100.00\r\n"));
    // A save leaves the window open, whether it succeeds or is cancelled.
    QVERIFY(form->isVisible());
}

void TestResultsWindow::cancelledDialogWritesNothing()
{
    FixtureProgram fixture(SampleIni());
    TForm4 *form = fixture.Forms().Form4;
    form->UpdateResult();
    form->show();
    // Listing the folder before and after shows that no file was created, not even a partial one.
    const QStringList before = QDir(fixture.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    answerSaveDialog(QString());
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    QCOMPARE(QDir(fixture.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(form->isVisible());
    // The header plus R and A to D: cancelling leaves the table as it was.
    QCOMPARE(memoLines(form).size(), 6);
}

void TestResultsWindow::failedSaveIsReportedAndCanBeRepeated()
{
    FixtureProgram fixture(SampleIni(1, 1));
    TForm4 *form = fixture.Forms().Form4;
    form->UpdateResult();
    form->show();
    // setText changes the name, so the table is rebuilt with P01 before it is recorded.
    form->NameEdit->setText(QStringLiteral("P01"));
    const QStringList table = memoLines(form);

    // A folder that does not exist: CI runs as root, where a read-only folder
    // would not make the save fail.
    const QString missing = fixture.dir.filePath(QStringLiteral("missing/wwl-P01.csv"));
    // These are filled in by the message box callback. NoIcon as the start value makes a box that
    // never opened fail the icon check.
    QString error;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answerSaveDialog(missing);
    // The dialog refuses a path into a missing folder itself; create the
    // folder's name as a file so the dialog accepts and the write fails.
    QFile blocker(fixture.dir.filePath(QStringLiteral("missing")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A false return declines any modal that is not a message box. The message box is recorded and
    // then accepted, so the click can return.
    AnswerModalWhen([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        error = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->accept();
        return true;
    });
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    // The message must begin with the cannot-create text that quotes the full path. QVERIFY2
    // prints the actual message when it does not.
    QVERIFY2(error.startsWith(QStringLiteral("ファイル \"%1\" を作成できません。").arg(missing)), qPrintable(error));
    QCOMPARE(title, QStringLiteral("NASA-TLX for ZEPU"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(form->isVisible());
    // After the failure, name, table and window stay as they were, so the participant can simply
    // save again.
    QCOMPARE(form->NameEdit->text(), QStringLiteral("P01"));
    QCOMPARE(memoLines(form), table);

    const QString good = fixture.dir.filePath(QStringLiteral("wwl-P01.csv"));
    answerSaveDialog(good);
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    // The second save writes the unchanged table: its lines joined with CR LF, plus a final CR LF.
    // The rows are ASCII, so toLatin1 gives the exact bytes.
    QCOMPARE(readAll(good), (table.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

void TestResultsWindow::existingFileIsReplacedOnlyAfterTheQuestion()
{
    FixtureProgram fixture(SampleIni(0, 1));
    TForm4 *form = fixture.Forms().Form4;
    form->UpdateResult();
    form->show();
    const QString path = fixture.dir.filePath(QStringLiteral("wwl-NoName.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("first participant\r\n");
    old.close();

    // "No": the dialog stays open; the test then cancels it.
    QString question;
    answerSaveDialog(path);
    // Pressing No keeps the save dialog open. So the callback installs, from inside the question,
    // a second save answer that cancels the still-open dialog and lets the click return.
    AnswerModalWhen([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        question = box->text();
        box->button(QMessageBox::No)->click();
        AnswerSaveDialog([](const QString &) { return QString(); });
        return true;
    });
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    // The question names the file, and after No the old content must be untouched.
    QVERIFY2(question.contains(QStringLiteral("wwl-NoName.csv")), qPrintable(question));
    QCOMPARE(readAll(path), QByteArray("first participant\r\n"));

    // "Yes": replaced.
    answerSaveDialog(path);
    // Yes lets the save go ahead over the old file, which then begins with the table header.
    AnswerNextMessageBox(QMessageBox::Yes);
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    QVERIFY(readAll(path).startsWith("G,S,MD"));
}

void TestResultsWindow::resetLeavesTheTableUntilTheNextRebuild()
{
    FixtureProgram fixture(SampleIni(0, 1));
    QuestionnaireData &data = fixture.Forms().Form1->Data();
    // Item n gets rank n and a score of 10 × n for task A. With weights 6 down to 1, the sum is 60
    // + 100 + 120 + 120 + 100 + 60 = 560, and WWL is 560 / 21 = 26.67.
    for (int item = 1; item <= 6; ++item) {
        data.SetRank(item, item);
        data.SetScore(1, item, 10 * item);
    }
    TForm4 *form = fixture.Forms().Form4;
    form->UpdateResult();
    form->show();
    const QStringList before = memoLines(form);
    QCOMPARE(before.at(1), QStringLiteral("NoName,A,10,20,30,40,50,60,6,5,4,3,2,1,560,26.67"));

    // Reset puts the scores back to 50 but keeps the ranks, and it does not rebuild the table. The
    // memo and the name stay, and a save then writes the old table.
    QTest::mouseClick(form->ResetButton, Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(memoLines(form), before);
    QCOMPARE(form->NameEdit->text(), QStringLiteral("NoName"));
    QCOMPARE(data.GetScore(1, 3), 50);
    QCOMPARE(data.GetRank(3), 3);

    const QString path = fixture.dir.filePath(QStringLiteral("after-reset.csv"));
    answerSaveDialog(path);
    QTest::mouseClick(form->SaveButton, Qt::LeftButton);
    QVERIFY(readAll(path).contains("NoName,A,10,20,30,40,50,60,6,5,4,3,2,1,560,26.67\r\n"));

    // The next rebuild shows the reset scores with the kept ranks: 50 × (6 + 5 + 4 + 3 + 2 + 1) =
    // 1050, so WWL is 50.00.
    form->NameEdit->setText(QStringLiteral("P02"));
    QCOMPARE(memoLines(form).at(1), QStringLiteral("P02,A,50,50,50,50,50,50,6,5,4,3,2,1,1050,50.00"));
}

void TestResultsWindow::resizingMovesNoControl()
{
    FixtureProgram fixture(SampleIni());
    TForm4 *form = fixture.Forms().Form4;
    form->show();
    // Controls keep their positions both when the window grows and when it shrinks below their
    // area.
    form->resize(800, 600);
    QCOMPARE(form->CloseButton->geometry(), QRect(334, 302, 75, 25));
    QCOMPARE(form->ResultMemo->geometry(), QRect(24, 64, 385, 217));
    form->resize(200, 150);
    QCOMPARE(form->SaveButton->geometry(), QRect(160, 302, 75, 25));
}

ZEPUWWL_WINDOW_TEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
