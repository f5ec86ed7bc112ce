/*
 * Drives the ranking window the way a participant does, with mouse clicks and Tab presses, and
 * checks the result through a one-line picture of its twelve slot buttons. Each test builds its
 * own FixtureProgram from SampleIni and takes Form2 from it. Where clicks or focus matter, the
 * test shows the form and waits until it is exposed first. The helpers in the anonymous namespace
 * find buttons by object name, turn a token string into clicks and read the ranks stored in
 * Form1's data. That way the board, the memos and the stored ranks can each be compared as plain
 * strings.
 */
#include "core/uisupport.h"
#include "explanation/mainwindow.h"
#include "ranking/rankingwindow.h"
#include "testsupport/testsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// The window's slots are read as one picture, as in the board's test: the
// left buttons, "|", the position buttons; "*" before a caption marks a bold
// font, "~" a struck-out one, and brackets a disabled button.
namespace {

// Six enabled left captions and six disabled empty positions: the board before any click, and
// again after a reset or after every placed item is taken back.
const QString StartPicture =
    QStringLiteral("項目1 項目2 項目3 項目4 項目5 項目6 | [-] [-] [-] [-] [-] [-]");

QPushButton *Slot(QWidget *form, char column, int n)
{
    // Builds object names such as L3Button or R1Button; column is 'L' or 'R' and n runs from 1 to
    // 6.
    return Control<QPushButton>(form, QStringLiteral("%1%2Button").arg(QLatin1Char(column)).arg(n).toLatin1().constData());
}

QString WindowPicture(QWidget *form)
{
    QStringList columns;
    for (char column : {'L', 'R'}) {
        QStringList cells;
        for (int n = 1; n <= 6; ++n) {
            const QPushButton *button = Slot(form, column, n);
            QString text = button->text();
            if (button->font().bold())
                text.prepend(QLatin1Char('*'));
            // '~' is prepended after '*', so a caption that is both bold and struck out would read
            // ~*.
            if (button->font().strikeOut())
                text.prepend(QLatin1Char('~'));
            // A disabled, struck-out item 4 therefore reads [~項目4], and an empty disabled position
            // reads [-].
            cells << (button->isEnabled() ? text : QLatin1Char('[') + text + QLatin1Char(']'));
        }
        columns << cells.join(QLatin1Char(' '));
    }
    return columns.join(QStringLiteral(" | "));
}

// Clicks with the mouse, as the participant does: L3 = left slot 3, R1 =
// position 1, C = the cancel button, X = the close button.
void Click(QWidget *form, const QString &actions)
{
    for (const QString &token : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QPushButton *button = nullptr;
        if (token == QLatin1String("C"))
            button = Control<QPushButton>(form, "CancelLeftButton");
        else if (token == QLatin1String("X"))
            button = Control<QPushButton>(form, "CloseButton");
        else
            button = Slot(form, token.at(0).toLatin1(), token.mid(1).toInt());
        // A real mouse click: a disabled button receives no mouse event, so its clicked signal
        // does not fire and the board is left untouched.
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

QString Ranks(const FixtureProgram &fixture)
{
    QStringList list;
    for (int n = 1; n <= 6; ++n)
        list << QString::number(fixture.Forms().Form1->Data().GetRank(n));
    return list.join(QLatin1Char(' '));
}

QString Text(QWidget *form, const char *memo)
{
    return Control<QPlainTextEdit>(form, memo)->toPlainText();
}

}  // namespace

// QtTest runs each private slot as a separate test; layout runs once for every row that
// layout_data adds.
class TestRankingWindow : public QObject {
    Q_OBJECT
private slots:
    void startPicture();
    void layout_data();
    void layout();
    void rankingWithTheMouse();
    void disabledSlotsCannotBeClicked();
    void closingKeepsTheSelection();
    void resetWhileHiddenShowsTheResetBoard();
    void onlyCloseAndCancelTakeTheFocusByTab();
    void failedCheckIsShownAndTheWindowGoesOn();
};

void TestRankingWindow::startPicture()
{
    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QCOMPARE(form->windowTitle(), QStringLiteral("順位付け"));
    QCOMPARE(WindowPicture(form), StartPicture);
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(Slot(form, 'L', n)->property("Tag").toInt(), n);
        // Left slots carry tags 1 to 6 and positions carry 11 to 16, so no button has tag 10,
        // which the last test relies on.
        QCOMPARE(Slot(form, 'R', n)->property("Tag").toInt(), 10 + n);
    }
    QCOMPARE(Text(form, "DescMemo"), QString());
    QCOMPARE(Text(form, "CommentMemo"), QString());
    // The help text has exactly five lines.
    QCOMPARE(Text(form, "HelpMemo").split(QLatin1Char('\n')).size(), 5);
    QVERIFY(Text(form, "HelpMemo").startsWith(QStringLiteral("やり方：左列の負荷名")));
    QVERIFY(!Control<QPushButton>(form, "CancelLeftButton")->isEnabled());
    QCOMPARE(Control<QPushButton>(form, "CloseButton")->text(), QStringLiteral("*****"));
    QVERIFY(Control<QPushButton>(form, "CloseButton")->isEnabled());

    // A fixed dialog frame.
    QCOMPARE(form->size(), QSize(537, 516));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(Control<QPlainTextEdit>(form, "DescMemo")->palette().color(QPalette::Base), ColorSkyBlue);
}

void TestRankingWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    const QString box = QStringLiteral("GroupBox1");
    const QString form = QStringLiteral("Form2");
    QTest::newRow("GroupBox1") << box << form << QRect(8, 8, 519, 385) << "重要性による並べ替え";
    QTest::newRow("HelpMemo") << "HelpMemo" << form << QRect(8, 399, 513, 74) << "";
    QTest::newRow("Label7") << "Label7" << form << QRect(24, 479, 269, 13)
                            << "すべての負荷名に順位をつけたら終了できます→";
    QTest::newRow("CloseButton") << "CloseButton" << form << QRect(328, 479, 170, 25) << "*****";
    QTest::newRow("DescMemo") << "DescMemo" << box << QRect(16, 16, 481, 74) << "";
    QTest::newRow("CommentMemo") << "CommentMemo" << box << QRect(16, 96, 481, 41) << "";
    const char *const numbers[] = {"①", "②", "③", "④", "⑤", "⑥"};
    for (int n = 1; n <= 6; ++n) {
        const QString left = QStringLiteral("L%1Button").arg(n);
        const QString right = QStringLiteral("R%1Button").arg(n);
        const QString label = QStringLiteral("Label%1").arg(n);
        // Left buttons step 31 pixels down from 147, so slot 6 sits at 147 + 31 * 5 = 302.
        QTest::newRow(qPrintable(left)) << left << box << QRect(16, 147 + 31 * (n - 1), 163, 25)
                                        << QStringLiteral("項目%1").arg(n);
        // Positions and their number labels step 40 pixels from 143, so position 6 sits at 143 +
        // 40 * 5 = 343.
        QTest::newRow(qPrintable(right)) << right << box << QRect(320, 143 + 40 * (n - 1), 170, 34) << "-";
        QTest::newRow(qPrintable(label)) << label << box << QRect(287, 143 + 40 * (n - 1), 31, 29)
                                         << QString::fromUtf8(numbers[n - 1]);
    }
    QTest::newRow("Label8") << "Label8" << box << QRect(219, 153, 62, 13) << "最も重要→";
    QTest::newRow("Label9") << "Label9" << box << QRect(183, 353, 98, 13) << "最も重要でない→";
    QTest::newRow("CancelLeftButton") << "CancelLeftButton" << box << QRect(16, 348, 81, 26) << "選択を解除";
}

void TestRankingWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    QWidget *control = Control<QWidget>(form, name.toLatin1().constData());
    // "Form2" stands for the form itself; any other parent is looked up by its object name with
    // Control.
    QWidget *expectedParent = parent == QLatin1String("Form2") ? form : Control<QWidget>(form, qPrintable(parent));
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(control->geometry(), geometry);
    // Only buttons, labels and the group box have their caption compared; for the memos the text
    // column is not checked.
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        QCOMPARE(group->title(), text);
}

void TestRankingWindow::rankingWithTheMouse()
{
    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Item 4 goes to position 1 and item 2 is selected. Its caption turns bold, its memos fill,
    // and every free position is enabled to receive it.
    Click(form, QStringLiteral("L4 R1 L2"));
    QCOMPARE(WindowPicture(form), QStringLiteral("項目1 *項目2 項目3 [-] 項目5 項目6 | [~項目4] - - - - -"));
    QCOMPARE(Text(form, "DescMemo"), QStringLiteral("説明2"));
    QCOMPARE(Text(form, "CommentMemo"), QStringLiteral("補足2"));
    QVERIFY(Control<QPushButton>(form, "CancelLeftButton")->isEnabled());

    // R2 takes item 2, then items 6, 1, 3 and 5 go to positions 3 to 6, so every left slot ends
    // empty.
    Click(form, QStringLiteral("R2 L6 R3 L1 R4 L3 R5 L5 R6"));
    QCOMPARE(WindowPicture(form), QStringLiteral("[-] [-] [-] [-] [-] [-] | 項目4 項目2 項目6 項目1 項目3 項目5"));
    QCOMPARE(Control<QPushButton>(form, "CloseButton")->text(), QStringLiteral("終了"));
    // Item 1 sits at position 4, item 2 at 2, item 3 at 5, item 4 at 1, item 5 at 6 and item 6 at
    // 3, giving "4 2 5 1 6 3".
    QCOMPARE(Ranks(fixture), QStringLiteral("4 2 5 1 6 3"));

    // Taking one back: the caption says so at once, the ranks stay.
    Click(form, QStringLiteral("R3"));
    // Item 6 comes back into left slot 1 and position 3 is emptied, while the other positions keep
    // their items.
    QCOMPARE(WindowPicture(form), QStringLiteral("項目6 [-] [-] [-] [-] [-] | 項目4 項目2 [-] 項目1 項目3 項目5"));
    QCOMPARE(Text(form, "DescMemo"), QString());
    QCOMPARE(Control<QPushButton>(form, "CloseButton")->text(), QStringLiteral("*****"));
    QCOMPARE(Ranks(fixture), QStringLiteral("4 2 5 1 6 3"));

    // The close button closes whatever its caption says.
    Click(form, QStringLiteral("X"));
    QVERIFY(!form->isVisible());
}

void TestRankingWindow::disabledSlotsCannotBeClicked()
{
    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // An empty position at the start: the board would have written
    // "*****" again and left cancel disabled either way, so look at the
    // board itself as well.
    Click(form, QStringLiteral("R1"));
    QCOMPARE(WindowPicture(form), StartPicture);

    // An empty left slot would enable cancel if the click got through.
    Click(form, QStringLiteral("L3 R1 L3"));
    QCOMPARE(WindowPicture(form), QStringLiteral("項目1 項目2 [-] 項目4 項目5 項目6 | 項目3 [-] [-] [-] [-] [-]"));
    QVERIFY(!Control<QPushButton>(form, "CancelLeftButton")->isEnabled());

    // A taken position while an item is selected: a click would drop the
    // selection.
    Click(form, QStringLiteral("L1 R1"));
    QCOMPARE(WindowPicture(form), QStringLiteral("*項目1 項目2 [-] 項目4 項目5 項目6 | [~項目3] - - - - -"));
    // The selection and the placed item both survive: SelectedTag stays at left slot 1's tag and
    // RightItems[1] still holds item 3.
    QCOMPARE(form->Board().SelectedTag, 1);
    QCOMPARE(form->Board().RightItems[1], 3);
}

void TestRankingWindow::closingKeepsTheSelection()
{
    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Item 5 is placed, item 2 is selected, then the close button hides the window with that
    // selection pending.
    Click(form, QStringLiteral("L5 R1 L2 X"));
    QVERIFY(!form->isVisible());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QString selected = QStringLiteral("項目1 *項目2 項目3 項目4 [-] 項目6 | [~項目5] - - - - -");
    QCOMPARE(WindowPicture(form), selected);
    QCOMPARE(Text(form, "DescMemo"), QStringLiteral("説明2"));
    QVERIFY(Control<QPushButton>(form, "CancelLeftButton")->isEnabled());

    // The title-bar close keeps it just as well.
    QVERIFY(form->close());
    form->show();
    QCOMPARE(WindowPicture(form), selected);

    // And the kept selection is a real one: the next position takes it.
    Click(form, QStringLiteral("R4"));
    // Item 2 lands in position 4 and the selection ends, so the free positions are disabled again.
    QCOMPARE(WindowPicture(form), QStringLiteral("項目1 [-] 項目3 項目4 [-] 項目6 | 項目5 [-] [-] 項目2 [-] [-]"));
}

void TestRankingWindow::resetWhileHiddenShowsTheResetBoard()
{
    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // A full ranking, then R2 takes item 2 back, L1 selects it and X closes, so the hidden window
    // holds a selection when the reset arrives.
    Click(form, QStringLiteral("L4 R1 L2 R2 L6 R3 L1 R4 L3 R5 L5 R6 R2 L1 X"));
    QVERIFY(!form->isVisible());
    form->DoReset();
    // DoReset must leave a hidden window hidden.
    QVERIFY(!form->isVisible());
    form->show();
    QCOMPARE(WindowPicture(form), StartPicture);
    // The ranks of the complete ranking stay until the next one.
    QCOMPARE(Ranks(fixture), QStringLiteral("4 2 5 1 6 3"));

    // The reset board works from the start: left slot 2 holds item 2 again.
    Click(form, QStringLiteral("L2"));
    QCOMPARE(Text(form, "DescMemo"), QStringLiteral("説明2"));
}

void TestRankingWindow::onlyCloseAndCancelTakeTheFocusByTab()
{
    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));

    auto *close = Control<QPushButton>(form, "CloseButton");
    auto *cancel = Control<QPushButton>(form, "CancelLeftButton");
    // The close button has the focus as soon as the window is active.
    QCOMPARE(QApplication::focusWidget(), close);  // first in the tab order
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);  // cancel is disabled

    // Selecting an item enables cancel, which makes it reachable by Tab.
    Click(form, QStringLiteral("L1"));
    close->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);

    // Every other child, the slots and memos included, must refuse Tab focus; a failure reports
    // that widget's object name.
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (widget != close && widget != cancel)
            QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), qPrintable(widget->objectName()));
    }
}

void TestRankingWindow::failedCheckIsShownAndTheWindowGoesOn()
{
    FixtureProgram fixture(SampleIni());
    TForm2 *form = fixture.Forms().Form2;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Item 3 goes to position 1, so the board holds state that the failed check must leave intact.
    Click(form, QStringLiteral("L3 R1"));
    const QString picture = WindowPicture(form);

    // No button of the window has slot number 10; a stray one stands in for
    // a wrongly numbered slot.
    QPushButton stray;
    stray.setProperty("Tag", 10);
    QString text, title;
    // Arranged before the call because the message box appears during RightButtonClick; text and
    // title then hold what the box showed.
    AcceptNextMessageBox(&text, &title);
    form->RightButtonClick(&stray);
    // The message text is passed to QVERIFY2 so that a failure shows what actually appeared.
    QVERIFY2(text.startsWith(QStringLiteral("アサートの失敗")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("rankingboard.cpp")));
    QCOMPARE(title, ApplicationTitle);
    // The failed check leaves every slot's caption, font and enabled state as they were.
    QCOMPARE(WindowPicture(form), picture);

    // The window still responds: taking item 3 back from position 1 restores the start picture.
    Click(form, QStringLiteral("R1"));
    QCOMPARE(WindowPicture(form), StartPicture);
}

ZEPUWWL_WINDOW_TEST_MAIN(TestRankingWindow)
#include "tst_rankingwindow.moc"
