/*
 * Tests the main window against its design and behaviour. It checks each control's parent,
 * geometry, font, text, read-only state and Tag, and the Tab order. It covers the start state with
 * and without a configuration file, and the rating buttons for each UseReheasal and TaskCount
 * pair. It follows the walkthrough steps through item box colours, texts and recorded sounds, a
 * reset partway through, the paths PlayWave builds, and the buttons that open the other windows.
 * Each test builds a fresh fixture and finds controls by object name.
 */
#include "core/uisupport.h"
#include "explanation/mainwindow.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resultswindow.h"
#include "testsupport/testsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The message label's text after the first step of each round. The sixth step clears it.
const QString Prompt = QStringLiteral("聞き終わったら「次の説明」を押してください。");

TForm1 *MainWindow(const FixtureProgram &fixture)
{
    return fixture.Forms().Form1;
}

QLineEdit *ItemEdit(QWidget *form, int n)
{
    // The object names Item1Edit to Item6Edit are built from n, so n must run from 1 to 6.
    return Control<QLineEdit>(form, QStringLiteral("Item%1Edit").arg(n).toLatin1().constData());
}

// The six item boxes as one string: '-' untouched, 'W' white, 'R' red.
QString ItemColors(QWidget *form)
{
    QString colors;
    for (int n = 1; n <= 6; ++n) {
        QLineEdit *edit = ItemEdit(form, n);
        // WA_SetPalette is set only once setPalette has been called, so '-' means ShowWalkthrough
        // never coloured that box. '?' marks a colour other than the two the design uses.
        if (!edit->testAttribute(Qt::WA_SetPalette))
            colors += QLatin1Char('-');
        else if (edit->palette().color(QPalette::Base) == ColorRed)
            colors += QLatin1Char('R');
        else if (edit->palette().color(QPalette::Base) == ColorWhite)
            colors += QLatin1Char('W');
        else
            colors += QLatin1Char('?');
    }
    return colors;
}

QString Sound(const FixtureProgram &fixture, int item)
{
    return fixture.Folder() + QStringLiteral("/WAV/item%1.wav").arg(item);
}

void Press(QWidget *form, int times)
{
    // click emits clicked at once, so each press runs one full walkthrough step before the loop
    // goes on, even when the window is hidden.
    auto *listen = Control<QPushButton>(form, "ListenButton");
    for (int i = 0; i < times; ++i)
        listen->click();
}
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void onlyTheButtonsTakeTabInTheirOrder();
    void startState();
    void noConfigurationGivesEmptyBoxesAndAllButtons();
    void ratingButtons_data();
    void ratingButtons();
    void firstStep();
    void sixthStep();
    void seventhStepAsksFirstThenGoesSilent();
    void thirteenthStepAsksAgain();
    void resetInTheMiddleOfTheWalkthrough();
    void playWavePath_data();
    void playWavePath();
    void buttonsOpenTheirWindows();
};

void TestMainWindow::layout_data()
{
    // One row per control. The text column holds the line edit or memo text, the button caption or
    // the group title.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("tag");  // -1: none

    const QString window = QStringLiteral("Form1");
    const QString group = QStringLiteral("GroupBox1");
    auto row = [](const char *name, const QString &parent, QRect geometry, const QString &text, const QString &face,
                  int pixels, bool bold, bool readOnly, int tag) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << geometry << text << face << pixels << bold
                            << readOnly << tag;
    };
    // GroupBox1 sets no font of its own, so it inherits the window's Tahoma at 11 pixels.
    row("GroupBox1", window, {24, 24, 489, 289}, QStringLiteral("尺度の説明"), FaceTahoma, 11, false, false, -1);
    row("Edit1", group, {16, 24, 465, 41}, QStringLiteral("知的・知覚的要求"), FaceGothic, 32, false, true, -1);
    // The memos start empty until ShowWalkthrough fills them.
    row("Memo1", group, {16, 80, 465, 73}, QString(), FacePGothic, 16, false, true, -1);
    row("Memo2", group, {16, 159, 465, 50}, QString(), FacePGothic, 15, true, false, -1);
    // The item names come from the sample configuration and are written into the boxes by DoReset.
    row("Item1Edit", group, {16, 224, 140, 23}, QStringLiteral("項目1"), FacePGothic, 15, false, true, -1);
    row("Item2Edit", group, {174, 224, 140, 23}, QStringLiteral("項目2"), FacePGothic, 15, false, true, -1);
    row("Item3Edit", group, {333, 224, 140, 23}, QStringLiteral("項目3"), FacePGothic, 15, false, true, -1);
    row("Item4Edit", group, {16, 253, 140, 23}, QStringLiteral("項目4"), FacePGothic, 15, false, true, -1);
    row("Item5Edit", group, {174, 253, 140, 23}, QStringLiteral("項目5"), FacePGothic, 15, false, true, -1);
    row("Item6Edit", group, {333, 253, 140, 23}, QStringLiteral("項目6"), FacePGothic, 15, false, true, -1);
    row("ListenButton", window, {24, 350, 156, 41}, QStringLiteral("説明を聞く"), FacePGothic, 15, false, false, -1);
    row("SortingButton", window, {198, 350, 140, 41}, QStringLiteral("順位決定..."), FacePGothic, 15, false, false,
        -1);
    // Tags 0 to 4 are the task numbers EvaluateButtonClick passes to the rating window.
    row("EvaluateButton", window, {360, 350, 153, 41}, QStringLiteral("評価リハーサル..."), FacePGothic, 15, false,
        false, 0);
    row("Button4", window, {24, 413, 77, 41}, QStringLiteral("評価A..."), FacePGothic, 15, false, false, 1);
    row("Button5", window, {107, 413, 78, 41}, QStringLiteral("評価B..."), FacePGothic, 15, false, false, 2);
    row("Button6", window, {191, 413, 77, 41}, QStringLiteral("評価C..."), FacePGothic, 15, false, false, 3);
    row("Button7", window, {274, 413, 77, 41}, QStringLiteral("評価D..."), FacePGothic, 15, false, false, 4);
    row("Button1", window, {408, 423, 105, 32}, QStringLiteral("保存して終了"), FacePGothic, 13, false, false, -1);
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, readOnly);
    QFETCH(int, tag);

    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    QCOMPARE(form->size(), QSize(540, 467));
    QCOMPARE(form->minimumSize(), form->maximumSize());  // not resizable

    auto *control = Control<QWidget>(form, name.toLatin1().constData());
    QWidget *expectedParent =
        parent == QStringLiteral("Form1") ? static_cast<QWidget *>(form) : Control<QWidget>(form, "GroupBox1");
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().family(), face);
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    // Each control type keeps its text behind a different accessor, so the check branches on the
    // type. A control of none of these types gets no text check.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->isReadOnly(), readOnly);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        QCOMPARE(memo->toPlainText(), text);
        QCOMPARE(memo->isReadOnly(), readOnly);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(box->title(), text);
    }
    if (tag >= 0)
        QCOMPARE(control->property("Tag").toInt(), tag);
}

void TestMainWindow::onlyTheButtonsTakeTabInTheirOrder()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    fixture.program->Show();
    // Key presses move the focus only in an active window, so the test waits for activation before
    // pressing Tab.
    QVERIFY(QTest::qWaitForWindowActive(form));

    QStringList order;
    QWidget *widget = form->focusWidget();
    QVERIFY(widget);
    // Eight presses visit each button once and should land back on Button4.
    for (int i = 0; i < 8; ++i) {
        order << widget->objectName();
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = form->focusWidget();
    }
    QCOMPARE(order, (QStringList{"Button4", "Button5", "Button6", "Button7", "EvaluateButton", "ListenButton",
                                 "SortingButton", "Button1"}));
    QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("Button4"));  // and round again
}

void TestMainWindow::startState()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    QCOMPARE(form->windowTitle(), QStringLiteral("NASA-TLX for ZEPU (101027)"));
    // No box has been coloured before the first step.
    QCOMPARE(ItemColors(form), QStringLiteral("------"));
    QCOMPARE(Control<QLabel>(form, "MessageLabel")->text(), QString());
    QCOMPARE(Control<QLabel>(form, "MessageLabel")->pos(), QPoint(32, 331));
    QCOMPARE(form->Data().GetScore(2, 4), 50);
    // Nothing plays until the explanation button is pressed.
    QVERIFY(fixture.sound.played.isEmpty());
}

void TestMainWindow::noConfigurationGivesEmptyBoxesAndAllButtons()
{
    FixtureProgram fixture;  // no configuration file at all
    TForm1 *form = MainWindow(fixture);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(ItemEdit(form, n)->text(), QString());
    // Edit1 keeps its designed text whatever the configuration says.
    QCOMPARE(Control<QLineEdit>(form, "Edit1")->text(), QStringLiteral("知的・知覚的要求"));
    for (const char *name : {"EvaluateButton", "Button4", "Button5", "Button6", "Button7"})
        QVERIFY2(Control<QWidget>(form, name)->isVisibleTo(form), name);
}

void TestMainWindow::ratingButtons_data()
{
    QTest::addColumn<int>("useReheasal");
    QTest::addColumn<int>("taskCount");
    QTest::addColumn<QString>("shown");  // R A B C D, '-' for hidden

    // Each of three UseReheasal values is crossed with TaskCount -1 to 9, which covers both edges
    // of the 1 to 3 range. Example: UseReheasal 2 with TaskCount 2 expects "RAB--". UseReheasal 0
    // with TaskCount 0 expects "-ABCD".
    for (int useReheasal : {0, 1, 2}) {
        for (int taskCount = -1; taskCount <= 9; ++taskCount) {
            QString shown = useReheasal == 0 ? QStringLiteral("-") : QStringLiteral("R");
            const int tasks = taskCount >= 1 && taskCount <= 3 ? taskCount : 4;
            shown += QStringLiteral("ABCD").left(tasks) + QString(4 - tasks, QLatin1Char('-'));
            QTest::addRow("UseReheasal=%d TaskCount=%d", useReheasal, taskCount)
                << useReheasal << taskCount << shown;
        }
    }
}

void TestMainWindow::ratingButtons()
{
    QFETCH(int, useReheasal);
    QFETCH(int, taskCount);
    QFETCH(QString, shown);

    FixtureProgram fixture(SampleIni(useReheasal, taskCount));
    TForm1 *form = MainWindow(fixture);
    // The window is shown first, because isVisible is false for every child of a hidden window.
    fixture.program->Show();
    QString actual;
    const char *names[] = {"EvaluateButton", "Button4", "Button5", "Button6", "Button7"};
    for (int i = 0; i < 5; ++i)
        actual += Control<QWidget>(form, names[i])->isVisible() ? QStringLiteral("RABCD")[i] : QLatin1Char('-');
    QCOMPARE(actual, shown);
    QCOMPARE(form->Data().UseReheasal, useReheasal);
    QCOMPARE(form->Data().TaskCount, taskCount);
    // Hidden buttons leave the others where they were.
    QCOMPARE(Control<QWidget>(form, "Button7")->geometry(), QRect(274, 413, 77, 41));
}

void TestMainWindow::firstStep()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    fixture.program->Show();
    QTest::mouseClick(Control<QPushButton>(form, "ListenButton"), Qt::LeftButton);

    QCOMPARE(ItemColors(form), QStringLiteral("R----W"));
    QCOMPARE(Control<QLineEdit>(form, "Edit1")->text(), QStringLiteral("項目1"));
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo1")->toPlainText(), QStringLiteral("説明1"));
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo2")->toPlainText(), QStringLiteral("補足1"));
    QCOMPARE(Control<QPushButton>(form, "ListenButton")->text(), QStringLiteral("次の説明"));
    QCOMPARE(Control<QLabel>(form, "MessageLabel")->text(), Prompt);
    // Sized to its text.
    QVERIFY(Control<QLabel>(form, "MessageLabel")->width() >= Control<QLabel>(form, "MessageLabel")->sizeHint().width());
    QCOMPARE(fixture.sound.played, QStringList{Sound(fixture, 1)});
}

void TestMainWindow::sixthStep()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    // No Show is needed here: Press clicks from code, and that works on a hidden window.
    Press(form, 6);
    // Each step reddens its own item and whitens the one before, and step 1 whitens item 6. After
    // six steps, only item 6 is red.
    QCOMPARE(ItemColors(form), QStringLiteral("WWWWWR"));
    QCOMPARE(Control<QLineEdit>(form, "Edit1")->text(), QStringLiteral("項目6"));
    QCOMPARE(Control<QLabel>(form, "MessageLabel")->text(), QString());
    QCOMPARE(fixture.sound.played.size(), 6);
    QCOMPARE(fixture.sound.played.last(), Sound(fixture, 6));
}

void TestMainWindow::seventhStepAsksFirstThenGoesSilent()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    fixture.program->Show();
    Press(form, 6);

    QString text, title, colorsDuring, nameDuring;
    // The modal box runs its own event loop inside Press, so this callback sees the window while
    // the box is open. The colours and name captured here prove the question comes before the
    // walkthrough moves on.
    AnswerNextModal([&](QWidget *modal) {
        colorsDuring = ItemColors(form);
        nameDuring = Control<QLineEdit>(form, "Edit1")->text();
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        box->accept();
    });
    // The seventh press asks first, then starts the next round at item 1 with no sound.
    Press(form, 1);

    QCOMPARE(text, QStringLiteral("順位決定に進んでください"));
    QCOMPARE(title, QStringLiteral("NASA-TLX for ZEPU"));
    QCOMPARE(colorsDuring, QStringLiteral("WWWWWR"));  // the box comes first
    QCOMPARE(nameDuring, QStringLiteral("項目6"));
    QCOMPARE(ItemColors(form), QStringLiteral("RWWWWW"));
    QCOMPARE(Control<QLineEdit>(form, "Edit1")->text(), QStringLiteral("項目1"));
    QCOMPARE(Control<QLabel>(form, "MessageLabel")->text(), Prompt);
    QCOMPARE(fixture.sound.played.size(), 6);  // silent from now on
}

void TestMainWindow::thirteenthStepAsksAgain()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    fixture.program->Show();
    Press(form, 6);
    // Set up before the seventh press, so the question box that press raises is answered.
    AcceptNextMessageBox();
    // Presses 7 to 12 run the second round silently up to item 6.
    Press(form, 6);
    QCOMPARE(ItemColors(form), QStringLiteral("WWWWWR"));

    QString text;
    AcceptNextMessageBox(&text);
    // The thirteenth press asks again, so the question ends every round, not only the first.
    Press(form, 1);
    QCOMPARE(text, QStringLiteral("順位決定に進んでください"));
    QCOMPARE(ItemColors(form), QStringLiteral("RWWWWW"));
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo2")->toPlainText(), QStringLiteral("補足1"));
    QCOMPARE(fixture.sound.played.size(), 6);
}

void TestMainWindow::resetInTheMiddleOfTheWalkthrough()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    Press(form, 3);
    // Changes a score, so the test can see the reset restore it.
    form->Data().SetScore(1, 2, 90);
    Control<QPlainTextEdit>(form, "Memo2")->setPlainText(QStringLiteral("typed"));

    form->DoReset();  // as the results window's reset does
    QCOMPARE(form->Data().GetScore(1, 2), 50);
    QCOMPARE(Control<QLabel>(form, "MessageLabel")->text(), QString());
    QCOMPARE(ItemColors(form), QStringLiteral("WWR--W"));  // the red box stays red
    QCOMPARE(Control<QLineEdit>(form, "Edit1")->text(), QStringLiteral("項目3"));
    // Typed Memo2 text survives the reset, because DoReset rewrites only the item names.
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo2")->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(Control<QPushButton>(form, "ListenButton")->text(), QStringLiteral("次の説明"));
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(ItemEdit(form, n)->text(), QStringLiteral("項目%1").arg(n));

    fixture.sound.played.clear();
    // After the reset the walkthrough restarts at item 1 with sound. Item 3 stays red, because
    // step 1 whitens only item 6.
    Press(form, 1);
    QCOMPARE(ItemColors(form), QStringLiteral("RWR--W"));
    QCOMPARE(fixture.sound.played, QStringList{Sound(fixture, 1)});
    // Steps 2 to 4 redden and whiten items 2 and 3 in turn, which leaves item 4 red.
    Press(form, 3);
    QCOMPARE(ItemColors(form), QStringLiteral("WWWR-W"));
}

void TestMainWindow::playWavePath_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("relativePath");

    // Backslashes become slashes, so Windows-style names from the configuration work. An empty
    // name gives the folder itself with a trailing slash.
    QTest::newRow("plain name") << "md.wav" << "WAV/md.wav";
    QTest::newRow("Windows subfolder") << "ja\\md.wav" << "WAV/ja/md.wav";
    QTest::newRow("Windows subfolders") << "ja\\female\\md.wav" << "WAV/ja/female/md.wav";
    QTest::newRow("slash subfolder") << "ja/md.wav" << "WAV/ja/md.wav";
    QTest::newRow("Japanese name") << "説明１.wav" << "WAV/説明１.wav";
    QTest::newRow("empty: the folder itself") << "" << "WAV/";
}

void TestMainWindow::playWavePath()
{
    QFETCH(QString, fileName);
    QFETCH(QString, relativePath);
    FixtureProgram fixture(SampleIni());
    MainWindow(fixture)->PlayWave(fileName);
    // PlayWave joins the fixture folder and a slash to the WAV-relative path, and each play adds
    // one entry to the recorded list.
    QCOMPARE(fixture.sound.played, QStringList{fixture.Folder() + QLatin1Char('/') + relativePath});
}

void TestMainWindow::buttonsOpenTheirWindows()
{
    FixtureProgram fixture(SampleIni());
    TForm1 *form = MainWindow(fixture);
    fixture.program->Show();
    const WindowSet &forms = fixture.Forms();

    // click runs the handler at once, so the window's visibility can be checked right after.
    Control<QPushButton>(form, "SortingButton")->click();
    QVERIFY(forms.Form2->isVisible());
    Control<QPushButton>(form, "Button6")->click();
    QVERIFY(forms.Form3->isVisible());
    Control<QPushButton>(form, "Button1")->click();
    QVERIFY(forms.Form4->isVisible());
    Control<QPushButton>(form, "Button1")->click();  // already open: stays open, still one window
    QVERIFY(forms.Form4->isVisible());
    QVERIFY(form->isVisible());
}

ZEPUWWL_WINDOW_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
