/*
 * Drives the rating window (TForm3) through its real controls and checks what each action leaves
 * in the shared QuestionnaireData, which the main window (Form1) owns and Form3 reads and writes.
 * Each test builds a whole program from the sample configuration through Opened, opens the window
 * for one task, and then compares the widgets and stored scores. Tasks are numbered 0 to 4 for the
 * rows R and A to D, and every score starts at 50 on a scale from 0 to 100. Several tests store a
 * score first and then call SetTaskId again, because the window reads the data when the task is
 * set.
 */
#include "core/questionnairedata.h"
#include "explanation/mainwindow.h"
#include "rating/ratingwindow.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// The whole program from the sample configuration, with the rating window
// opened for one task as the main window's rating buttons open it.
struct Opened {
    // useReheasal is handed to SampleIni: 1 is the default here, and panelStaysWithNoRows passes 2
    // to open task R without its history row.
    explicit Opened(int task, int useReheasal = 1) : fixture(SampleIni(useReheasal))
    {
        form = fixture.Forms().Form3;
        form->SetTaskId(task);
        form->show();
    }
    // Scores live in the main window's data and not in the rating window, so every check of a
    // stored value goes through Form1.
    QuestionnaireData &Data() { return fixture.Forms().Form1->Data(); }
    template <typename T>
    T *Get(const char *name) { return Control<T>(form, name); }
    QScrollBar *Slider() { return Get<QScrollBar>("CurrValueScrollBar"); }
    bool Activate()
    {
        form->activateWindow();
        // Focus tests need the window to be really active; otherwise setFocus and focusWidget can
        // report nothing, and the tests would pass or fail for the wrong reason.
        return QTest::qWaitForWindowActive(form);
    }

    FixtureProgram fixture;
    // Points into the fixture's window set; the fixture keeps ownership of the window.
    TForm3 *form;
};

// Indexed by task number: entry 0 is the R row and entries 1 to 4 are A to D, so BarNames[task] is
// that task's history bar.
const char *const BarNames[] = {"ValueRScrollBar", "ValueAScrollBar", "ValueBScrollBar", "ValueCScrollBar",
                                "ValueDScrollBar"};
const char *const NumberNames[] = {"ValueREdit", "ValueAEdit", "ValueBEdit", "ValueCEdit", "ValueDEdit"};

// A point inside one part of a scroll bar (arrow, track, thumb) as the
// style draws it.
QPoint PointIn(QScrollBar *bar, QStyle::SubControl part)
{
    // Taking the centre of the rect the style computes keeps each click inside the intended part,
    // whatever the style's arrow and thumb sizes are.
    return ScrollBarPartRect(bar, part).center();
}

}  // namespace

class TestRatingWindow : public QObject {
    Q_OBJECT
private slots:
    void sliderKeysMoveByOneAndToTheEnds_data();
    void sliderKeysMoveByOneAndToTheEnds();
    void sliderArrowsAndTrackMoveByOne_data();
    void sliderArrowsAndTrackMoveByOne();
    void historyBarMovedByKeysSnapsBack_data();
    void historyBarMovedByKeysSnapsBack();
    void numberBoxesCanNeitherTakeFocusNorBeEdited();
    void tabGoesThroughTheControlsInTheirOrder();
    void nextItemGivesTheSliderTheFocusPreviousKeepsIt();
    void lastItemShowsTheClosingMessageThenHides();
    void closeButtonAndTitleBarCloseOnlyHide();
    void typedTextStaysUntilTheNextItemStep();
    void switchingTaskWhileOpenKeepsTheItem();
    void panelStaysWithNoRows();
    void mainWindowButtonsOpenAndSwitchTheTask();
    void screenshot();
};

void TestRatingWindow::sliderKeysMoveByOneAndToTheEnds_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    // The slider treats Page Up/Down like the arrow keys, one step each; only Home and End jump,
    // to 0 and 100.
    QTest::newRow("Left") << int(Qt::Key_Left) << 50 << 49;
    QTest::newRow("Up") << int(Qt::Key_Up) << 50 << 49;
    QTest::newRow("Right") << int(Qt::Key_Right) << 50 << 51;
    QTest::newRow("Down") << int(Qt::Key_Down) << 50 << 51;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 50 << 49;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 50 << 51;
    QTest::newRow("Home") << int(Qt::Key_Home) << 50 << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 50 << 100;
    // These two rows check the clamping: at 0 a further step left stays 0, and at 100 a further
    // page down stays 100.
    QTest::newRow("Left at the left end") << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("Page Down at the right end") << int(Qt::Key_PageDown) << 100 << 100;
}

void TestRatingWindow::sliderKeysMoveByOneAndToTheEnds()
{
    QFETCH(int, key);
    QFETCH(int, start);
    QFETCH(int, expected);
    Opened w(2);
    // Setting task 2's item-1 score and then calling SetTaskId(2) again makes the window reload,
    // so the slider starts from start instead of 50.
    w.Data().SetScore(2, 1, start);
    w.form->SetTaskId(2);
    QCOMPARE(w.Slider()->value(), start);

    QTest::keyClick(w.Slider(), Qt::Key(key));

    QCOMPARE(w.Slider()->value(), expected);
    QCOMPARE(w.Data().GetScore(2, 1), expected);
    QCOMPARE(w.Get<QLineEdit>("CurrValueEdit")->text(), QString::number(expected));
    // Task 2 is B, so the current change must also appear in the B history row (its number and its
    // bar), while task A's score stays 50.
    QCOMPARE(w.Get<QLineEdit>("ValueBEdit")->text(), QString::number(expected));
    QCOMPARE(w.Get<QScrollBar>("ValueBScrollBar")->value(), expected);
    QCOMPARE(w.Data().GetScore(1, 1), 50);
}

void TestRatingWindow::sliderArrowsAndTrackMoveByOne_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");
    QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 49;
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 51;
    QTest::newRow("track left of the thumb") << int(QStyle::SC_ScrollBarSubPage) << 49;
    QTest::newRow("track right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << 51;
}

void TestRatingWindow::sliderArrowsAndTrackMoveByOne()
{
    QFETCH(int, part);
    QFETCH(int, expected);
    Opened w(1);
    QScrollBar *slider = w.Slider();

    // Each arrow or track click moves the value by exactly one step from the default 50, to 49 or
    // 51, just like the keys.
    QTest::mouseClick(slider, Qt::LeftButton, {}, PointIn(slider, QStyle::SubControl(part)));

    QCOMPARE(slider->value(), expected);
    QCOMPARE(w.Data().GetScore(1, 1), expected);
    QCOMPARE(w.Get<QLineEdit>("ValueAEdit")->text(), QString::number(expected));
}

void TestRatingWindow::historyBarMovedByKeysSnapsBack_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::newRow("R, Right") << 0 << int(Qt::Key_Right);
    QTest::newRow("A, End") << 1 << int(Qt::Key_End);
    QTest::newRow("C, Home") << 3 << int(Qt::Key_Home);
    QTest::newRow("D, Page Up") << 4 << int(Qt::Key_PageUp);
}

void TestRatingWindow::historyBarMovedByKeysSnapsBack()
{
    QFETCH(int, row);
    QFETCH(int, key);
    Opened w(4);
    // Gives row r the score 30 + r (R = 30 ... D = 34) so that a snap-back is told apart from the
    // default 50.
    w.Data().SetScore(row, 1, 30 + row);
    w.form->SetTaskId(4);
    QScrollBar *bar = w.Get<QScrollBar>(BarNames[row]);
    // The forbidden cursor marks the history bars as not operable.
    QCOMPARE(bar->cursor().shape(), Qt::ForbiddenCursor);
    QCOMPARE(bar->value(), 30 + row);

    QTest::keyClick(bar, Qt::Key(key));

    QCOMPARE(bar->value(), 30 + row);
    QCOMPARE(w.Get<QLineEdit>(NumberNames[row])->text(), QString::number(30 + row));
    QCOMPARE(w.Data().GetScore(row, 1), 30 + row);
    // Only when row is 4 does the bar belong to the current task D, so the slider shows 34; for
    // any other row the slider keeps D's default 50.
    QCOMPARE(w.Slider()->value(), row == 4 ? 34 : 50);
}

void TestRatingWindow::numberBoxesCanNeitherTakeFocusNorBeEdited()
{
    Opened w(4);
    QVERIFY(w.Activate());
    QStringList names = {"CurrValueEdit"};
    for (const char *name : NumberNames)
        names << QString::fromLatin1(name);
    for (const QString &name : names) {
        auto *box = Control<QLineEdit>(w.form, name.toLatin1().constData());
        box->setFocus();
        QVERIFY2(!box->hasFocus(), qPrintable(name));
        // Typing a digit, Backspace and a double-click must all leave the text at the default 50;
        // a box that took any of them would fail here.
        QTest::keyClicks(box, "7");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::mouseDClick(box, Qt::LeftButton);
        QVERIFY2(box->text() == QStringLiteral("50"), qPrintable(name + " reads " + box->text()));
    }
    // Passes if focus ended outside the window, or on any widget that is not one of the number
    // boxes.
    QVERIFY(!w.form->isAncestorOf(QApplication::focusWidget()) ||
            !names.contains(QApplication::focusWidget()->objectName()));
}

void TestRatingWindow::tabGoesThroughTheControlsInTheirOrder()
{
    Opened w(4);
    QVERIFY(w.Activate());
    w.Slider()->setFocus();
    QStringList visited;
    // The focus is recorded before each Tab, so the list starts with the slider that was focused
    // by hand.
    for (int i = 0; i < 10; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The disabled numbers and the two anchors (no tab stops) are skipped.
    const QStringList expected = {"CurrValueScrollBar", "ValueRScrollBar", "ValueAScrollBar", "ValueBScrollBar",
                                  "ValueCScrollBar",    "ValueDScrollBar", "ItemNameEdit",    "NextItemButton",
                                  "CloseButton",        "PrevItemButton"};
    QCOMPARE(visited, expected);
    QStringList rest;
    for (int i = 0; i < 3; ++i) {
        rest << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Three more Tabs reach the two text edits and come back round to the slider.
    QCOMPARE(rest, (QStringList{"DescEdit", "CommentEdit", "CurrValueScrollBar"}));
    // Tabbing through the description must not insert a tab character into it.
    QCOMPARE(w.Get<QPlainTextEdit>("DescEdit")->toPlainText(), QStringLiteral("説明1"));
}

void TestRatingWindow::nextItemGivesTheSliderTheFocusPreviousKeepsIt()
{
    Opened w(1);
    QVERIFY(w.Activate());
    auto *next = w.Get<QPushButton>("NextItemButton");
    auto *previous = w.Get<QPushButton>("PrevItemButton");
    // Next runs from item 1 to item 6, and after every step the focus must be on the slider, ready
    // for the next rating.
    for (int item = 2; item <= 6; ++item) {
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.Slider());
        QCOMPARE(w.Get<QLineEdit>("ItemNameEdit")->text(), QStringLiteral("項目%1").arg(item));
    }
    QTest::mouseClick(previous, Qt::LeftButton);
    // Unlike Next, Previous leaves the focus on its own button.
    QCOMPARE(QApplication::focusWidget(), previous);
    QCOMPARE(w.Get<QLineEdit>("ItemNameEdit")->text(), QStringLiteral("項目5"));
}

void TestRatingWindow::lastItemShowsTheClosingMessageThenHides()
{
    Opened w(3);
    w.Data().SetScore(3, 1, 77);
    // Previous from item 1 goes round to the last item, 6, which is where the closing sequence can
    // start.
    QTest::mouseClick(w.Get<QPushButton>("PrevItemButton"), Qt::LeftButton);
    QCOMPARE(w.Get<QLineEdit>("ItemNameEdit")->text(), QStringLiteral("項目6"));
    QVERIFY(w.form->isVisible());

    QString text, title;
    bool visibleDuringMessage = false;
    bool answered = false;
    // The handler is registered before the click because the message box runs modally inside the
    // click; any modal that is not a QMessageBox is ignored.
    AnswerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        answered = true;
        text = box->text();
        title = box->windowTitle();
        visibleDuringMessage = w.form->isVisible();
        box->accept();
    });
    QTest::mouseClick(w.Get<QPushButton>("NextItemButton"), Qt::LeftButton);

    QVERIFY(answered);
    QCOMPARE(text, QStringLiteral("お疲れさまでした"));
    QCOMPARE(title, QStringLiteral("NASA-TLX for ZEPU"));
    // The message must appear while the window is still shown; the window hides only after it is
    // answered.
    QVERIFY(visibleDuringMessage);
    QVERIFY(!w.form->isVisible());
    // The hidden window already holds item 1 for its next opening.
    QCOMPARE(w.form->Sequence().GetCurrentItem(), 1);
    QCOMPARE(w.Get<QLineEdit>("ItemNameEdit")->text(), QStringLiteral("項目1"));
    // 77 was stored for task 3 (C), item 1, so after going back to item 1 the slider and the C
    // history number show it.
    QCOMPARE(w.Slider()->value(), 77);
    QCOMPARE(w.Get<QLineEdit>("ValueCEdit")->text(), QStringLiteral("77"));
}

void TestRatingWindow::closeButtonAndTitleBarCloseOnlyHide()
{
    Opened w(2);
    QTest::mouseClick(w.Get<QPushButton>("NextItemButton"), Qt::LeftButton);
    // End sets task 2's item-2 score to 100 before the close button is pressed.
    QTest::keyClick(w.Slider(), Qt::Key_End);
    QTest::mouseClick(w.Get<QPushButton>("CloseButton"), Qt::LeftButton);
    QVERIFY(!w.form->isVisible());
    QCOMPARE(w.Data().GetScore(2, 2), 100);

    w.form->show();
    // Hiding keeps the item and the value: when shown again the slider still reads 100.
    QCOMPARE(w.Slider()->value(), 100);
    QVERIFY(w.form->close());  // as the title-bar close does
    QVERIFY(!w.form->isVisible());
    // A title-bar close must neither quit the program nor delete the main window.
    QVERIFY(w.fixture.Forms().Form1 != nullptr);

    w.form->SetTaskId(1);
    w.form->show();
    // A new task is shown at the item the window held before (item 2), with the task letter
    // changed to A.
    QCOMPARE(w.Get<QLineEdit>("ItemNameEdit")->text(), QStringLiteral("項目2"));
    QCOMPARE(w.Get<QLabel>("Label6")->text(), QStringLiteral("A"));
}

void TestRatingWindow::typedTextStaysUntilTheNextItemStep()
{
    Opened w(1);
    auto *name = w.Get<QLineEdit>("ItemNameEdit");
    auto *description = w.Get<QPlainTextEdit>("DescEdit");
    name->selectAll();
    QTest::keyClicks(name, "typed");
    // The edits are plain text fields: what is typed here changes neither the stored title nor the
    // item shown.
    QTest::keyClicks(description, "more");
    QTest::keyClick(w.Slider(), Qt::Key_Right);
    QCOMPARE(name->text(), QStringLiteral("typed"));
    QVERIFY(description->toPlainText().contains(QStringLiteral("more")));
    QCOMPARE(w.Data().GetTitle(1), QStringLiteral("項目1"));

    QTest::mouseClick(w.Get<QPushButton>("NextItemButton"), Qt::LeftButton);
    QTest::mouseClick(w.Get<QPushButton>("PrevItemButton"), Qt::LeftButton);
    // An item step reloads the name and description from the data and drops the typed text.
    QCOMPARE(name->text(), QStringLiteral("項目1"));
    QCOMPARE(description->toPlainText(), QStringLiteral("説明1"));
}

void TestRatingWindow::switchingTaskWhileOpenKeepsTheItem()
{
    Opened w(4);
    QTest::mouseClick(w.Get<QPushButton>("NextItemButton"), Qt::LeftButton);
    QTest::mouseClick(w.Get<QPushButton>("NextItemButton"), Qt::LeftButton);
    // Two Next steps put the window on item 3; switching to task B while open keeps item 3.
    w.form->SetTaskId(2);
    w.form->show();
    QVERIFY(w.form->isVisible());
    QCOMPARE(w.Get<QLabel>("Label6")->text(), QStringLiteral("B"));
    QCOMPARE(w.Get<QLineEdit>("ItemNameEdit")->text(), QStringLiteral("項目3"));
    QCOMPARE(w.Get<QLineEdit>("DescRightEdit")->text(), QStringLiteral("右3"));
    // With B as the current task, the B row shows while the C and D rows, and the label for the
    // hidden row, stay hidden.
    QVERIFY(w.Get<QScrollBar>("ValueBScrollBar")->isVisible());
    QVERIFY(!w.Get<QScrollBar>("ValueCScrollBar")->isVisible());
    QVERIFY(!w.Get<QLineEdit>("ValueDEdit")->isVisible());
    QVERIFY(!w.Get<QLabel>("Label5")->isVisible());
}

void TestRatingWindow::panelStaysWithNoRows()
{
    // Task 0 (R) with useReheasal 2: no history row has a value to show, yet the panel itself must
    // stay.
    Opened w(0, 2);
    auto *panel = w.Get<QGroupBox>("GroupBox1");
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->title(), QStringLiteral("過去の評価 （操作できません）"));
    for (int row = 0; row < 5; ++row)
        QVERIFY(!w.Get<QScrollBar>(BarNames[row])->isVisible());
    QCOMPARE(w.Get<QLabel>("Label6")->text(), QStringLiteral("R"));
    QTest::keyClick(w.Slider(), Qt::Key_Left);
    // Even here the slider writes its value: Left from 50 stores 49 for task 0, item 1.
    QCOMPARE(w.Data().GetScore(0, 1), 49);
    QVERIFY(w.Get<QLineEdit>("DescRightEdit")->alignment() & Qt::AlignRight);
    // The window keeps this fixed size even when no history row is shown.
    QCOMPARE(w.form->size(), QSize(531, 531));
}

void TestRatingWindow::mainWindowButtonsOpenAndSwitchTheTask()
{
    FixtureProgram fixture(SampleIni());
    fixture.program->Show();
    QWidget *main = fixture.Forms().Form1;
    TForm3 *form = fixture.Forms().Form3;
    // Button4 opens the rating window for task A; Home then sets A's item-2 score to 0.
    QTest::mouseClick(Control<QPushButton>(main, "Button4"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(Control<QLabel>(form, "Label6")->text(), QStringLiteral("A"));
    QTest::mouseClick(Control<QPushButton>(form, "NextItemButton"), Qt::LeftButton);
    QTest::keyClick(Control<QScrollBar>(form, "CurrValueScrollBar"), Qt::Key_Home);

    // Pressed while the window is open: the task changes in place, at the
    // same item, with task A's new score in its history row.
    QTest::mouseClick(Control<QPushButton>(main, "Button7"), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(Control<QLabel>(form, "Label6")->text(), QStringLiteral("D"));
    QCOMPARE(Control<QLineEdit>(form, "ItemNameEdit")->text(), QStringLiteral("項目2"));
    // The A history row shows the 0 just stored, and the slider shows D's own score for item 2,
    // still the default 50.
    QCOMPARE(Control<QLineEdit>(form, "ValueAEdit")->text(), QStringLiteral("0"));
    QCOMPARE(Control<QScrollBar>(form, "CurrValueScrollBar")->value(), 50);
    QCOMPARE(fixture.Forms().Form1->Data().GetScore(1, 2), 0);

    QTest::mouseClick(Control<QPushButton>(main, "EvaluateButton"), Qt::LeftButton);
    // EvaluateButton switches to the rehearsal task R, where the A row belongs to a later task and
    // is hidden.
    QCOMPARE(Control<QLabel>(form, "Label6")->text(), QStringLiteral("R"));
    QVERIFY(!Control<QScrollBar>(form, "ValueAScrollBar")->isVisible());
}

// Saves a picture of the window for a look by eye, when asked to.
void TestRatingWindow::screenshot()
{
    // Runs only when this environment variable names a folder; otherwise the test is skipped so
    // that normal runs write no file.
    const QString folder = qEnvironmentVariable("ZEPUWWL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("set ZEPUWWL_SCREENSHOT_DIR to save a screenshot");
    Opened w(3);
    // End sets the slider to 100 so that the picture shows the thumb at the right end.
    QTest::keyClick(w.Slider(), Qt::Key_End);
    QVERIFY(w.form->grab().save(folder + QStringLiteral("/rating.png")));
}

// Provides the test program's main function for this window test class.
ZEPUWWL_WINDOW_TEST_MAIN(TestRatingWindow)
#include "tst_ratingwindow.moc"
