// A seeded run of thousands of random clicks and keys through the real
// controls of the four windows. After every event the windows and the
// questionnaire data are checked twice over: against invariants that hold
// whatever happened (every item once on the ranking board, every history bar
// at its number, every score within 0 to 100 ...), and against a small model
// of what the event should have done (which score a slider step changes, when
// the ranks change, what the result table shows).
//
// The seed is printed at the start and in every failure. To repeat a run:
//   ZEPUWWL_RANDOM_SEED=<seed> ZEPUWWL_RANDOM_EVENTS=<events> tst_randomuse randomUse:<configuration>
// ZEPUWWL_RANDOM_EVENTS is the number of events per configuration.
#include "core/questionnairedata.h"
#include "core/uisupport.h"
#include "explanation/mainwindow.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resulttable.h"
#include "results/resultswindow.h"
#include "testsupport/testsupport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <functional>

namespace {

// Used when ZEPUWWL_RANDOM_SEED is missing or is not an unsigned number, so a plain run repeats
// the same events every time.
constexpr quint32 DefaultSeed = 20261215;
// Events per configuration when ZEPUWWL_RANDOM_EVENTS is missing, not a number, zero or negative.
constexpr int DefaultEvents = 1000;

quint32 SeedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("ZEPUWWL_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : DefaultSeed;
}

int EventsFromEnvironment()
{
    bool ok = false;
    const int events = qEnvironmentVariable("ZEPUWWL_RANDOM_EVENTS").toInt(&ok);
    return ok && events > 0 ? events : DefaultEvents;
}

// The item texts of the fixture configuration: those of SampleIni, or none
// at all when there is no configuration file.
struct ItemTextTable {
    // False for the row without a configuration file. Every text, the wave file name included, is
    // then empty.
    bool configured = true;
    // Fills the item number into the pattern: Text("item%1.wav", 3) gives item3.wav. When not
    // configured, it returns an empty string whatever the number.
    QString Text(const char *format, int n) const { return configured ? QString::fromUtf8(format).arg(n) : QString(); }
    QString Title(int n) const { return Text("項目%1", n); }
    QString Description(int n) const { return Text("説明%1", n); }
    QString Comment(int n) const { return Text("補足%1", n); }
    QString LeftDesc(int n) const { return Text("左%1", n); }
    QString RightDesc(int n) const { return Text("右%1", n); }
    QString WaveFile(int n) const { return Text("item%1.wav", n); }
};

// The caption an empty ranking slot shows.
const QString Empty = QStringLiteral("-");
// These are the texts the windows show at fixed points. The first is the prompt under walkthrough
// items 1 to 5. The second is the message box after the walkthrough wraps past item 6. The third
// is the message box after the last item of a rating.
const QString Prompt = QStringLiteral("聞き終わったら「次の説明」を押してください。");
const QString GoToRanking = QStringLiteral("順位決定に進んでください");
const QString EndOfItems = QStringLiteral("お疲れさまでした");
// Index t of these tables is task t: 0 is the rehearsal R, and 1 to 4 are the tasks A to D.
const char *const TaskLetters[] = {"R", "A", "B", "C", "D"};
const char *const BarNames[] = {"ValueRScrollBar", "ValueAScrollBar", "ValueBScrollBar", "ValueCScrollBar",
                                "ValueDScrollBar"};
const char *const NumberNames[] = {"ValueREdit", "ValueAEdit", "ValueBEdit", "ValueCEdit", "ValueDEdit"};
const char *const LabelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};

// Joins values with spaces for failure messages; for example, 6, 5, 4 gives "6 5 4".
QString Join(const int *values, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(values[i]);
    return list.join(QLatin1Char(' '));
}

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The step a click at `at` gives a scroll bar as it stands: -1 on the left
// arrow or the track left of the thumb, +1 right of it, 0 on the thumb.
int StepAt(QScrollBar *bar, const QPoint &at)
{
    // The option describes the bar as it stands now, so the answer follows the thumb's current
    // place.
    const QStyleOptionSlider option = ScrollBarStyleOption(bar);
    switch (bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, bar)) {
    case QStyle::SC_ScrollBarSubLine:
    case QStyle::SC_ScrollBarSubPage:
        return -1;
    case QStyle::SC_ScrollBarAddLine:
    case QStyle::SC_ScrollBarAddPage:
        return 1;
    default:
        return 0;
    }
}

// Every modal window that opens during one event is answered from inside its
// own event loop: message boxes with OK, the save dialog by cancelling, a
// pop-up menu with the entry asked for, anything else by closing it (and the
// check reports it as unexpected).
struct AnsweredModal {
    QString kind;  // "message", "save dialog" or the class name
    QString text;  // the message, or the file name the dialog proposes
    QString title;
    QString mainNameWhileOpen;  // Edit1 of the main window
    // Whether the rating window was still visible while the modal was open.
    bool ratingShownWhileOpen = false;
};

class ModalAnswerer {
public:
    // An interval of 0 makes the timer fire whenever an event loop is idle, including a modal's
    // own. So Answer runs while the modal still blocks the click that opened it.
    ModalAnswerer(QWidget *mainWindow, QWidget *ratingWindow) : m_main(mainWindow), m_rating(ratingWindow)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
    }
    // Armed just before each event and disarmed after it, so the answers collected belong to
    // exactly that event.
    void Arm()
    {
        answered.clear();
        m_timer.start();
    }
    void Disarm() { m_timer.stop(); }

    // Every modal or menu answered since the last Arm, in the order they opened.
    QList<AnsweredModal> answered;
    // The entry to choose in a pop-up menu, counting only the entries
    // between the separators; -1 leaves the menu with Escape.
    int menuChoice = -1;

private:
    void Answer()
    {
        // A pop-up menu is found through activePopupWidget rather than activeModalWidget, so it is
        // looked for first.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            AnsweredModal a;
            a.kind = QStringLiteral("menu");
            QList<QAction *> entries;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries << action;
            }
            // Any entry out of range, -1 included, closes the menu with Escape. Either way the
            // menu is recorded as answered.
            if (menuChoice >= 0 && menuChoice < entries.size()) {
                a.text = entries.at(menuChoice)->text();
                menu->setActiveAction(entries.at(menuChoice));
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
            answered << a;
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        // With nothing open the timer simply fires again at the next idle moment.
        if (!modal)
            return;
        AnsweredModal a;
        a.title = modal->windowTitle();
        // Read before answering, while the modal still blocks, so the checks can see what the main
        // window showed in the meantime.
        a.mainNameWhileOpen = Control<QLineEdit>(m_main, "Edit1")->text();
        a.ratingShownWhileOpen = m_rating->isVisible();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            a.kind = QStringLiteral("message");
            a.text = box->text();
            box->accept();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            a.kind = QStringLiteral("save dialog");
            // The proposed name is read from the dialog's name box when that child exists. The
            // dialog is then cancelled, so no file is written.
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                a.text = edit->text();
            dialog->reject();
        } else {
            // Any other modal is recorded under its class name. No expected modal has such a kind,
            // so CheckModals reports it as unexpected.
            a.kind = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
        answered << a;
    }

    QWidget *m_main;
    QWidget *m_rating;
    QTimer m_timer;
};

// Font(-1), outside these three, stands for a button that is bold and struck out at once.
enum class Font { None, Bold, StrikeOut };

// What the ranking board should hold, worked out from the rules of the
// board: the participant's clicks reach it only through enabled buttons.
struct BoardModel {
    ItemTextTable texts;
    std::array<int, 7> left{0, 1, 2, 3, 4, 5, 6};  // index 0 unused
    // right[p] is the item placed at rank position p, or 0 while the position is empty. left[k]
    // likewise holds the item in left slot k, starting with items 1 to 6 in order.
    std::array<int, 7> right{};
    // The left slot picked for placing, or 0 for none.
    int selected = 0;
    // Left slots start enabled because all are filled. Right slots start disabled because all are
    // empty.
    std::array<bool, 7> leftEnabled{false, true, true, true, true, true, true};
    std::array<bool, 7> rightEnabled{};
    std::array<Font, 7> leftFont{};
    std::array<Font, 7> rightFont{};
    QString description;
    QString comment;
    // The close button's caption: asterisks until all six positions are filled, then the finish
    // caption.
    QString closeCaption = QStringLiteral("*****");
    bool cancelEnabled = false;

    // True once all six positions hold an item. Slot 0 is never read.
    bool Complete() const
    {
        for (int p = 1; p <= 6; ++p) {
            if (right[p] == 0)
                return false;
        }
        return true;
    }
    // Every slot enabled exactly when filled.
    void EnableFilled()
    {
        for (int k = 1; k <= 6; ++k) {
            leftEnabled[k] = left[k] != 0;
            rightEnabled[k] = right[k] != 0;
        }
    }
    void Reset()
    {
        selected = 0;
        // The board also drops the bold and struck-out marks: a mark left
        // over from before the reset would show a selection that no longer
        // exists.
        leftFont.fill(Font::None);
        rightFont.fill(Font::None);
        for (int k = 1; k <= 6; ++k) {
            left[k] = k;
            right[k] = 0;
        }
        EnableFilled();
    }
    // A click on a left slot first drops any earlier selection. Picking a filled slot makes it
    // bold, enables exactly the empty positions, strikes out the filled ones and shows the item's
    // texts. Cancel becomes enabled in every case.
    void ClickLeft(int k)
    {
        if (selected != 0) {
            leftFont[selected] = Font::None;
            selected = 0;
        }
        if (left[k] != 0) {
            selected = k;
            leftFont[k] = Font::Bold;
            for (int q = 1; q <= 6; ++q) {
                leftEnabled[q] = left[q] != 0;
                rightEnabled[q] = right[q] == 0;
                rightFont[q] = right[q] != 0 ? Font::StrikeOut : Font::None;
            }
            description = texts.Description(left[k]);
            comment = texts.Comment(left[k]);
        }
        cancelEnabled = true;
    }
    // Returns true when the click completed the ranking.
    bool ClickRight(int p)
    {
        if (selected != 0) {
            right[p] = left[selected];
            left[selected] = 0;
            leftFont[selected] = Font::None;
            selected = 0;
            EnableFilled();
        } else if (right[p] != 0) {
            // Each item sits in exactly one slot, so with right[p] filled at least one left slot
            // is empty. The search therefore stops by slot 6 and fills the first gap.
            int f = 1;
            while (left[f] != 0)
                ++f;
            left[f] = right[p];
            right[p] = 0;
            EnableFilled();
            description.clear();
        }
        rightFont.fill(Font::None);
        closeCaption = Complete() ? QStringLiteral("終了") : QStringLiteral("*****");
        cancelEnabled = false;
        return Complete();
    }
    // Cancel drops the selection but, unlike a placement, enables every position, filled or not.
    void Cancel()
    {
        if (selected != 0) {
            leftFont[selected] = Font::None;
            selected = 0;
        }
        rightEnabled.fill(true);
        rightFont.fill(Font::None);
        cancelEnabled = false;
    }
};

// What the rating window should show; "fresh" while the display belongs to
// the current task and item (a reset rewinds the task and item but leaves
// the display until the next opening, item step or slider movement).
struct RatingModel {
    // Task 0 is the rehearsal R, and items run from 1 to 6.
    int task = 0;
    int item = 1;
    // The letter Label6 shows for the current task.
    QString label = QStringLiteral("R");
    // Whether each history row R to D is shown. A rating button sets these when it opens the
    // window.
    std::array<bool, 5> rowVisible{true, true, true, true, true};
    // The numbers the history rows R to D show for the current item.
    std::array<int, 5> numbers{50, 50, 50, 50, 50};
    int slider = 50;
    bool fresh = false;
    // The item whose texts are shown, and whether they are still as the data
    // gives them (nothing typed over them since). A slider movement refreshes
    // only the values: after a reset the texts stay those of the old item.
    int textItem = 0;
    bool textsFromData = false;
};

struct WalkthroughModel {
    // The item the walkthrough shows, 0 before the first ListenButton press. After 6 it wraps to
    // 1.
    int pos = 0;
    // Set once the walkthrough has wrapped. From then on no further sound is expected.
    bool done = false;
    std::array<char, 7> colors{'-', '-', '-', '-', '-', '-', '-'};  // '-' untouched, 'W', 'R'
    QString name = QStringLiteral("知的・知覚的要求");
    QString description;
    QString comment;
    QString caption = QStringLiteral("説明を聞く");
    QString message;
    // Full paths of the wave files expected to have been played, in order.
    QStringList sounds;
};

struct Configuration {
    int useReheasal;
    int taskCount;
    bool file;  // false: no configuration file at all (the defaults 1 and 4)
};

class RandomUse {
public:
    // Each configuration draws its own events from the seed and its row
    // number, so that configurations with the same buttons do not repeat
    // one another.
    RandomUse(quint32 seed, int row, const QString &configurationName, const Configuration &configuration)
        : m_configurationName(configurationName),
          m_configuration(configuration),
          m_seed(seed),
          m_random(std::array<quint32, 2>{seed, quint32(row)}.data(), 2),
          m_fixture(configuration.file ? SampleIni(configuration.useReheasal, configuration.taskCount) : QString())
    {
        m_texts.configured = configuration.file;
        m_board.texts = m_texts;
        // Check at the start of Run requires Form2 to Form4 to be hidden, matching m_shown, which
        // starts all false.
        m_fixture.program->Show();
        m_form1 = m_fixture.Forms().Form1;
        m_form2 = m_fixture.Forms().Form2;
        m_form3 = m_fixture.Forms().Form3;
        m_form4 = m_fixture.Forms().Form4;
        // The answerer reads Edit1 of the main window and whether the rating window is visible,
        // both while a modal is open.
        m_answerer = std::make_unique<ModalAnswerer>(m_form1, m_form3);
        // Ctrl+V pastes what an earlier run cut: start every run alike, so
        // that one configuration run alone repeats exactly.
        QGuiApplication::clipboard()->clear();
        // The model starts with every score at 50. The first Check compares this with the data.
        for (auto &row : m_scores)
            row.fill(50);
    }

    // Runs that many random events; returns the first failure, or an empty
    // text.
    QString Run(int events)
    {
        // The start state is checked too, so a failure before any event is reported as event 0.
        Check();
        if (!m_failure.isEmpty())
            return Failure(0, QStringLiteral("(start)"));
        for (int n = 1; n <= events; ++n) {
            // The list depends on which windows are open, and building it draws the random parts
            // of each action. The sequence of draws therefore follows the run exactly, and a seed
            // repeats it.
            const QList<Action> actions = Available();
            int total = 0;
            for (const Action &action : actions)
                total += action.weight;
            // Weighted pick. With weights 8, 6, 1 and a draw of 10, the first action is skipped
            // (10 - 8 = 2) and the second is chosen, since 2 < 6.
            int pick = m_random.bounded(total);
            const Action *chosen = &actions.first();
            for (const Action &action : actions) {
                if (pick < action.weight) {
                    chosen = &action;
                    break;
                }
                pick -= action.weight;
            }
            const QString description = chosen->description;
            // Expectations are cleared before the action. Its model steps then add the modals and
            // the slider focus it must produce.
            m_expectedModals.clear();
            m_expectSliderFocus = false;
            m_answerer->Arm();
            chosen->run();
            m_answerer->Disarm();
            CheckModals();
            Check();
            m_trail << description;
            // Only the last twelve descriptions are kept for the failure report.
            if (m_trail.size() > 12)
                m_trail.removeFirst();
            // The run stops at the first failure, since later events would build on a state that
            // already differs from the model.
            if (!m_failure.isEmpty())
                return Failure(n, description);
        }
        return QString();
    }

    // How often each kind of event ran: a run that never completes a ranking
    // or never reaches the end of the items proves little.
    QMap<QString, int> counts;

private:
    struct Action {
        int weight;
        QString description;
        std::function<void()> run;
    };

    // The report names the seed, the configuration and the event number. Its repeat command uses
    // that event number as the event count, so the repeated run ends at the failing event.
    QString Failure(int n, const QString &description) const
    {
        return QStringLiteral("seed %1, configuration \"%2\", event %3 (%4): %5\n"
                              "   the events before it, oldest first: %6\n"
                              "   repeat with: ZEPUWWL_RANDOM_SEED=%1 ZEPUWWL_RANDOM_EVENTS=%3 "
                              "tst_randomuse randomUse:\"%2\"")
            .arg(m_seed)
            .arg(m_configurationName)
            .arg(n)
            .arg(description, m_failure, m_trail.join(QStringLiteral("; ")));
    }

    // Only the first failed expectation of an event is kept. Later ones are ignored.
    void Expect(bool ok, const QString &what)
    {
        if (!ok && m_failure.isEmpty())
            m_failure = what;
    }

    template <typename T>
    T *Get(QWidget *window, const char *name) const
    {
        return Control<T>(window, name);
    }
    QPushButton *Button(QWidget *window, const QString &name) const
    {
        return Get<QPushButton>(window, qPrintable(name));
    }

    void Count(const QString &kind) { ++counts[kind]; }

    // ---- the events -------------------------------------------------------

    QList<Action> Available()
    {
        // The main window is always offered, since Check requires it to stay visible. The other
        // windows are offered only while they are shown.
        QList<Action> actions;
        AddMainWindowActions(actions);
        if (m_form2->isVisible())
            AddRankingActions(actions);
        if (m_form3->isVisible())
            AddRatingActions(actions);
        if (m_form4->isVisible())
            AddResultsActions(actions);
        return actions;
    }

    // A press of a button, as the participant makes it: mostly a click,
    // sometimes a double click (two clicks, as the platform delivers them),
    // and on a button that the Tab key reaches sometimes the space bar.
    // `step` tells the model what one click does; it runs before each click
    // that reaches the button, and reads the button's state itself (a click
    // on a disabled button must do nothing).
    void AddPress(QList<Action> &actions, int weight, QPushButton *button, const QString &window,
                  const std::function<void()> &step)
    {
        enum { Click, DoubleClick, SpaceBar } how = Click;
        // Out of 100: below 12 is a double click; 12 to 19 is the space bar, when the button is
        // enabled and reachable by Tab; everything else is a single click.
        const int dice = m_random.bounded(100);
        if (dice < 12)
            how = DoubleClick;
        else if (dice < 20 && (button->focusPolicy() & Qt::TabFocus) && button->isEnabled())
            how = SpaceBar;
        const QString description =
            QStringLiteral("%1: %2 %3%4")
                .arg(window,
                     how == Click         ? QStringLiteral("click")
                     : how == DoubleClick ? QStringLiteral("double-click")
                                          : QStringLiteral("space bar on"),
                     button->objectName() +
                         (button->text().isEmpty() ? QString() : QStringLiteral(" ") + Quoted(button->text())),
                     button->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        actions << Action{weight, description, [button, how, step] {
                              const QPoint at = button->rect().center();
                              // The model step runs before the click, so it reads the button's
                              // state as the click finds it. The click itself may disable or hide
                              // the button.
                              step();
                              if (how == SpaceBar) {
                                  // As after reaching the button with Tab.
                                  button->setFocus();
                                  QTest::keyClick(button, Qt::Key_Space);
                                  return;
                              }
                              QTest::mouseClick(button, Qt::LeftButton, {}, at);
                              // The second click of a double click reaches
                              // the button only if the first left it on
                              // screen.
                              if (how != DoubleClick || !button->isVisible())
                                  return;
                              step();
                              QMouseEvent second(QEvent::MouseButtonDblClick, at, button->mapToGlobal(at),
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                              // The second press is delivered as a double-click event and then
                              // released, as the platform sends it.
                              QApplication::sendEvent(button, &second);
                              QTest::mouseRelease(button, Qt::LeftButton, {}, at);
                          }};
    }

    void AddMainWindowActions(QList<Action> &actions)
    {
        const QString main = QStringLiteral("main");
        AddPress(actions, 8, Button(m_form1, QStringLiteral("ListenButton")), main, [this] { ListenStep(); });
        // Weighted 1 while the ranking window is already open and 6 while it is not. The model
        // only records that the window is shown; the board is untouched.
        AddPress(actions, m_form2->isVisible() ? 1 : 6, Button(m_form1, QStringLiteral("SortingButton")), main, [this] {
            Count(QStringLiteral("open ranking"));
            m_shown[2] = true;
        });
        const char *const ratingButtons[] = {"EvaluateButton", "Button4", "Button5", "Button6", "Button7"};
        for (int task = 0; task <= 4; ++task) {
            QPushButton *button = Button(m_form1, QString::fromLatin1(ratingButtons[task]));
            // Rating buttons hidden by the settings are not offered.
            if (!button->isVisible())
                continue;
            AddPress(actions, m_form3->isVisible() ? 1 : 3, button, main, [this, task] {
                Count(QStringLiteral("open rating"));
                m_shown[3] = true;
                // Each button opens the rating window for its own task and shows that task's
                // values for the current item.
                RatingSetTask(task);
            });
        }
        // Opening the results window rebuilds the table from the current name and data.
        AddPress(actions, m_form4->isVisible() ? 1 : 5, Button(m_form1, QStringLiteral("Button1")), main, [this] {
            Count(QStringLiteral("open results"));
            m_shown[4] = true;
            // The click changes neither the name nor the answers.
            m_table = Table();
        });
        // Draws one of Edit1 and Item1Edit to Item6Edit. Typing into a read-only box and deleting
        // again must change nothing the checks see.
        const int box = m_random.bounded(7);
        const QString boxName = box == 0 ? QStringLiteral("Edit1") : QStringLiteral("Item%1Edit").arg(box);
        actions << Action{1, QStringLiteral("main: type into %1 (read-only)").arg(boxName), [this, boxName] {
                              auto *edit = Get<QLineEdit>(m_form1, qPrintable(boxName));
                              QTest::keyClicks(edit, QStringLiteral("x"));
                              QTest::keyClick(edit, Qt::Key_Backspace);
                          }};
        // Memo2 accepts typing, so the model takes over whatever text it now holds for later
        // comparisons.
        actions << Action{1, QStringLiteral("main: type into Memo2"), [this] {
                              auto *memo = Get<QPlainTextEdit>(m_form1, "Memo2");
                              QTest::keyClicks(memo, QStringLiteral("memo"));
                              m_walk.comment = memo->toPlainText();
                          }};
    }

    void ListenStep()
    {
        Count(QStringLiteral("walkthrough step"));
        WalkthroughModel &w = m_walk;
        // For example, from pos 6 a press wraps to 1 and marks the walkthrough done. The message
        // box then opens, and item 1 becomes red again.
        ++w.pos;
        if (w.pos > 6) {
            w.pos = 1;
            w.done = true;
            // While the box is open the main window still shows item 6.
            m_expectedModals << AnsweredModal{QStringLiteral("message"), GoToRanking, ApplicationTitle, w.name, false};
        }
        const int p = w.pos;
        // The item just left turns white and the new one red. At item 1 the one left is item 6,
        // which also turns white at the very first press.
        w.colors[p == 1 ? 6 : p - 1] = 'W';
        w.colors[p] = 'R';
        w.name = m_texts.Title(p);
        w.description = m_texts.Description(p);
        w.comment = m_texts.Comment(p);
        w.caption = QStringLiteral("次の説明");
        if (!w.done)
            w.sounds << m_fixture.Folder() + QStringLiteral("/WAV/") + m_texts.WaveFile(p);
        // The prompt shows under items 1 to 5 and is empty at item 6.
        w.message = p <= 5 ? Prompt : QString();
    }

    void AddRankingActions(QList<Action> &actions)
    {
        const QString ranking = QStringLiteral("ranking");
        for (int k = 1; k <= 6; ++k) {
            for (const bool left : {true, false}) {
                // There are twelve slot buttons: L1 to L6 hold the items still to place, and R1 to
                // R6 are rank positions 1 to 6.
                QPushButton *button = Button(m_form2, QStringLiteral("%1%2Button").arg(left ? 'L' : 'R').arg(k));
                // Leaning towards placing items, so that rankings get
                // completed now and then.
                const int weight = !button->isEnabled() ? 1 : left ? 6 : m_form2->Board().SelectedTag != 0 ? 8 : 2;
                AddPress(actions, weight, button, ranking, [this, button, left, k] { SlotStep(button, left, k); });
            }
        }
        // The step reads the enabled state before the click, since a disabled Cancel must leave
        // the model unchanged.
        QPushButton *cancel = Button(m_form2, QStringLiteral("CancelLeftButton"));
        AddPress(actions, 3, cancel, ranking, [this, cancel] {
            Count(QStringLiteral("ranking cancel"));
            if (cancel->isEnabled())
                m_board.Cancel();
        });
        // CloseButton and close() both only hide the window. The board model stays as it is.
        AddPress(actions, 1, Button(m_form2, QStringLiteral("CloseButton")), ranking, [this] { m_shown[2] = false; });
        actions << Action{1, QStringLiteral("ranking: close()"), [this] {
                              m_form2->close();
                              m_shown[2] = false;
                          }};
    }

    void SlotStep(const QPushButton *button, bool left, int k)
    {
        if (!button->isEnabled()) {
            Count(QStringLiteral("ranking slot, disabled"));
            return;  // nothing may change
        }
        Count(QStringLiteral("ranking slot"));
        if (left) {
            m_board.ClickLeft(k);
        } else if (m_board.ClickRight(k)) {
            Count(QStringLiteral("ranking completed"));
            // A completed ranking gives item right[p] rank p. For example, positions 3, 1, 2, 6,
            // 5, 4 give item 3 rank 1 and item 4 rank 6.
            for (int p = 1; p <= 6; ++p)
                m_ranks[m_board.right[p]] = p;
        }
    }

    void AddRatingActions(QList<Action> &actions)
    {
        QScrollBar *slider = Get<QScrollBar>(m_form3, "CurrValueScrollBar");
        struct Key {
            Qt::Key key;
            const char *name;
            int delta;  // 0: Home/End
        };
        // Left, Up and PageUp lower the value by one, and Right, Down and PageDown raise it by
        // one, the page keys included. Home and End jump to 0 and 100.
        static const Key keys[] = {{Qt::Key_Left, "Left", -1},     {Qt::Key_Right, "Right", 1},
                                   {Qt::Key_Up, "Up", -1},         {Qt::Key_Down, "Down", 1},
                                   {Qt::Key_PageUp, "PageUp", -1}, {Qt::Key_PageDown, "PageDown", 1},
                                   {Qt::Key_Home, "Home", 0},      {Qt::Key_End, "End", 0}};
        const int key = m_random.bounded(int(std::size(keys)));
        const Key chosenKey = keys[key];
        actions << Action{8,
                          QStringLiteral("rating: key %1 on the slider at %2").arg(chosenKey.name).arg(slider->value()),
                          [this, slider, chosenKey] {
                              const int v = slider->value();
                              // For example, at 100 Right stays at 100, and at 37 PageUp gives 36.
                              const int expected = chosenKey.delta != 0            ? qBound(0, v + chosenKey.delta, 100)
                                                   : chosenKey.key == Qt::Key_Home ? 0
                                                                                   : 100;
                              QTest::keyClick(slider, chosenKey.key);
                              SliderMoved(v, expected);
                          }};
        const int part = m_random.bounded(4);
        static const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                                   QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
        static const char *const partNames[] = {"left arrow", "right arrow", "track left of the thumb",
                                                "track right of the thumb"};
        // One draw in five makes it a double click.
        const int clicks = m_random.bounded(5) == 0 ? 2 : 1;
        actions << Action{6,
                          QStringLiteral("rating: %1 the slider's %2 at %3")
                              .arg(clicks == 2 ? "double-click" : "click", partNames[part])
                              .arg(slider->value()),
                          [this, slider, part, clicks] {
                              const int v = slider->value();
                              const QPoint at = ScrollBarPartRect(slider, parts[part]).center();
                              // Every click moves it by one, on the track
                              // as on the arrows. The second click of a
                              // double click may find the thumb under the
                              // mouse, now that the first has moved it.
                              int expected = qBound(0, v + StepAt(slider, at), 100);
                              Click(slider, at, 1);
                              if (clicks == 2) {
                                  SliderMoved(v, expected);
                                  const int between = slider->value();
                                  expected = qBound(0, between + StepAt(slider, at), 100);
                                  Click(slider, at, 2, false);
                                  SliderMoved(between, expected);
                              } else {
                                  SliderMoved(v, expected);
                              }
                          }};
        // The target can lie up to 20 pixels beyond either end, so the thumb is also dragged past
        // its range.
        const int dragTo = m_random.bounded(-20, slider->width() + 20);
        actions << Action{
            2, QStringLiteral("rating: drag the slider's thumb to x %1").arg(dragTo), [this, slider, dragTo] {
                const int v = slider->value();
                // The score and the history row follow the
                // drag live.
                Drag(slider, dragTo, [this, slider, v] {
                    if (slider->value() == v)
                        return;  // not moved (yet): nothing stored
                    const RatingSequence &sequence = m_form3->Sequence();
                    const int task = sequence.GetCurrentTask();
                    const int score = m_form1->Data().GetScore(task, sequence.GetCurrentItem());
                    const QString number = Get<QLineEdit>(m_form3, NumberNames[task])->text();
                    Expect(score == slider->value() && number == QString::number(score),
                           QStringLiteral("while the thumb is held at %1 the score is %2 and row %3 reads %4")
                               .arg(slider->value())
                               .arg(score)
                               .arg(TaskLetters[task], number));
                });
                // Only the bar knows where a drag ends, so the final value is accepted as it is
                // and then stored in the model.
                SliderMoved(v, -1);
            }};
        // The scroll bar's own menu (right button): "Scroll here", left and
        // right edge, page left and right, scroll left and right.
        const int entry = m_random.bounded(-1, 7);
        const int menuX = m_random.bounded(slider->width());
        actions << Action{1,
                          QStringLiteral("rating: right-click the slider at x %1, menu entry %2").arg(menuX).arg(entry),
                          [this, slider, entry, menuX] {
                              const int v = slider->value();
                              static const int steps[] = {0, 0, 0, -1, 1, -1, 1};
                              // Scroll here (0) lands where the mouse was, which only the bar
                              // knows. The edges give 0 and 100, and the page and step entries
                              // move by one; for example, entry 5 at 0 stays at 0.
                              const int expected = entry < 0    ? v
                                                   : entry == 0 ? -1
                                                   : entry == 1 ? 0
                                                   : entry == 2 ? 100
                                                                : qBound(0, v + steps[entry], 100);
                              OpenMenu(slider, menuX, entry);
                              SliderMoved(v, expected);
                          }};
        const bool up = m_random.bounded(2) == 0;
        actions << Action{1, QStringLiteral("rating: wheel %1 on the slider").arg(up ? "up" : "down"),
                          [this, slider, up] {
                              const int v = slider->value();
                              // One notch of 120 units. The resulting value is left to the bar.
                              Wheel(slider, up);
                              SliderMoved(v, -1);
                          }};

        // The history bars must snap back whatever is done to them.
        QList<int> rows;
        // Only rows shown in the window are offered, so a hidden rehearsal row or task row is
        // never touched.
        for (int task = 0; task <= 4; ++task) {
            if (Get<QScrollBar>(m_form3, BarNames[task])->isVisible())
                rows << task;
        }
        if (!rows.isEmpty()) {
            const int row = rows.at(m_random.bounded(int(rows.size())));
            QScrollBar *bar = Get<QScrollBar>(m_form3, BarNames[row]);
            // All random parts are drawn now, whichever kind is chosen, so the number of draws for
            // this action stays the same.
            const int how = m_random.bounded(5);
            const Key barKey = keys[m_random.bounded(int(std::size(keys)))];
            const int barPart = m_random.bounded(4);
            const int barDragTo = m_random.bounded(-20, bar->width() + 20);
            QString what;
            switch (how) {
            case 0:
                what = QStringLiteral("key %1").arg(barKey.name);
                break;
            case 1:
                what = QStringLiteral("click on the %1").arg(partNames[barPart]);
                break;
            case 2:
                what = QStringLiteral("drag of the thumb to x %1").arg(barDragTo);
                break;
            case 3:
                // The entry is barPart + 2 × delta, which runs from -2 to 5. A negative entry
                // closes the menu with Escape.
                what = QStringLiteral("menu entry %1 at x %2").arg(barPart + 2 * barKey.delta).arg(barDragTo);
                break;
            default:
                what = QStringLiteral("wheel");
                break;
            }
            actions << Action{6, QStringLiteral("rating: %1 on %2").arg(what, bar->objectName()),
                              [this, bar, row, how, barKey, barPart, barDragTo] {
                                  Count(QStringLiteral("history bar"));
                                  switch (how) {
                                  case 0:
                                      QTest::keyClick(bar, barKey.key);
                                      break;
                                  case 1:
                                      // Parts 1 and 3, the right arrow and the track right of the
                                      // thumb, get a double click; parts 0 and 2 a single click.
                                      Click(bar, ScrollBarPartRect(bar, parts[barPart]).center(), 1 + barPart % 2);
                                      break;
                                  case 2:
                                      // The thumb goes back at once, not
                                      // only when it is let go.
                                      Drag(bar, barDragTo, [this, bar, row] {
                                          const QString number = Get<QLineEdit>(m_form3, NumberNames[row])->text();
                                          // sliderPosition is where the thumb is drawn during the
                                          // drag, unlike value. It must already equal the row's
                                          // number.
                                          Expect(bar->sliderPosition() == number.toInt(),
                                                 QStringLiteral("while held, %1's thumb stands at %2, its number is %3")
                                                     .arg(bar->objectName())
                                                     .arg(bar->sliderPosition())
                                                     .arg(number));
                                      });
                                      break;
                                  case 3:
                                      OpenMenu(bar, barDragTo, barPart + 2 * barKey.delta);
                                      break;
                                  default:
                                      // The drawn x is reused for the direction: an even x turns
                                      // the wheel up.
                                      Wheel(bar, barDragTo % 2 == 0);
                                      break;
                                  }
                              }};
        }

        const QString rating = QStringLiteral("rating");
        AddPress(actions, 3, Button(m_form3, QStringLiteral("PrevItemButton")), rating, [this] {
            Count(QStringLiteral("previous item"));
            // Previous from item 1 wraps to 6, and texts and values follow the new item.
            m_rating.item = m_rating.item == 1 ? 6 : m_rating.item - 1;
            RatingShowItem();
            RatingShowValues();
        });
        AddPress(actions, 6, Button(m_form3, QStringLiteral("NextItemButton")), rating, [this] {
            Count(QStringLiteral("next item"));
            // Next from item 6 ends the rating. The end message must open while the window is
            // still shown, the window hides after it, and the item wraps to 1.
            if (m_rating.item == 6) {
                Count(QStringLiteral("end of items"));
                m_rating.item = 1;
                m_shown[3] = false;
                m_expectedModals << AnsweredModal{QStringLiteral("message"), EndOfItems, ApplicationTitle, m_walk.name,
                                                  true};
                m_expectSliderFocus = false;
            } else {
                ++m_rating.item;
                // Any other step keeps the window open and must give the slider the keyboard
                // focus.
                m_expectSliderFocus = true;
            }
            RatingShowItem();
            RatingShowValues();
        });
        AddPress(actions, 1, Button(m_form3, QStringLiteral("CloseButton")), rating, [this] { m_shown[3] = false; });
        actions << Action{1, QStringLiteral("rating: close()"), [this] {
                              m_form3->close();
                              m_shown[3] = false;
                          }};
        const bool intoName = m_random.bounded(2) == 0;
        actions << Action{1, QStringLiteral("rating: type into %1").arg(intoName ? "ItemNameEdit" : "DescEdit"),
                          [this, intoName] {
                              if (intoName)
                                  QTest::keyClicks(Get<QLineEdit>(m_form3, "ItemNameEdit"), QStringLiteral("x"));
                              else
                                  QTest::keyClicks(Get<QPlainTextEdit>(m_form3, "DescEdit"), QStringLiteral("y"));
                              // Typed-over texts no longer match the data, so the text check is
                              // off until an item is shown again.
                              m_rating.textsFromData = false;
                          }};
    }

    // One click, or the two of a double click, as the platform delivers
    // them; first false sends only the second half.
    static void Click(QWidget *widget, const QPoint &at, int clicks, bool first = true)
    {
        if (first)
            QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        if (clicks < 2)
            return;
        QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(widget, &second);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // Right-clicks a scroll bar at x and chooses the menu entry (-1: none).
    void OpenMenu(QScrollBar *bar, int x, int entry)
    {
        Count(QStringLiteral("scroll bar menu"));
        // x is clamped into the bar, and the right-click lands at the bar's vertical middle.
        const QPoint at(qBound(0, x, bar->width() - 1), bar->height() / 2);
        // A menu's text is not compared, so an empty expectation is enough.
        m_expectedModals << AnsweredModal{QStringLiteral("menu"), QString(), QString(), QString(), false};
        m_answerer->menuChoice = entry;
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        // The scroll bar runs its menu inside sendEvent, and the answerer's timer picks the entry
        // meanwhile.
        QApplication::sendEvent(bar, &event);
    }

    // Drags the thumb to x in two steps; whileHeld runs after each step,
    // with the mouse button still down.
    static void Drag(QScrollBar *bar, int toX, const std::function<void()> &whileHeld = {})
    {
        const QPoint from = ScrollBarPartRect(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        // Two moves: halfway, then to the target. For example, from x 100 to x 20 the mouse passes
        // 60, then 20.
        for (const int x : {(from.x() + toX) / 2, toX}) {
            const QPoint at(x, from.y());
            // No button changed, the left button held: a move during the drag.
            QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            if (whileHeld)
                whileHeld();
        }
        // Released at the target, so the bar ends the drag there.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(toX, from.y()));
    }

    static void Wheel(QScrollBar *bar, bool up)
    {
        const QPoint at = bar->rect().center();
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    }

    // A user's movement of the slider from `before`; expected is the
    // position the movement must give, or -1 when only the bar knows (a drag,
    // the wheel).
    void SliderMoved(int before, int expected)
    {
        Count(QStringLiteral("slider"));
        const int now = Get<QScrollBar>(m_form3, "CurrValueScrollBar")->value();
        if (expected < 0)
            expected = now;
        Expect(now == expected,
               QStringLiteral("the slider moved from %1 to %2, expected %3").arg(before).arg(now).arg(expected));
        // When nothing changed, no score is stored and the display model is left as it was, the
        // fresh flag included.
        if (expected == before)
            return;  // no change, no change event: the display stays as it is
        Count(QStringLiteral("slider moved"));
        // Only the current task and item get the new value.
        m_scores[m_rating.task][m_rating.item] = expected;
        RatingShowValues();
    }

    void RatingSetTask(int task)
    {
        // The rehearsal row shows only when UseReheasal is exactly 1, though its button shows for
        // any non-zero value. Task rows show up to the task opened; for example, opening B shows
        // rows A and B.
        m_rating.rowVisible[0] = m_configuration.useReheasal == 1;
        m_rating.task = task;
        m_rating.label = QString::fromLatin1(TaskLetters[task]);
        for (int t = 1; t <= 4; ++t)
            m_rating.rowVisible[t] = t <= task;
        RatingShowItem();
        RatingShowValues();
    }

    void RatingShowItem()
    {
        m_rating.textItem = m_rating.item;
        m_rating.textsFromData = true;
    }

    void RatingShowValues()
    {
        // Each row shows its task's score for the current item, and the slider shows the current
        // task's score.
        for (int t = 0; t <= 4; ++t)
            m_rating.numbers[t] = m_scores[t][m_rating.item];
        m_rating.slider = m_scores[m_rating.task][m_rating.item];
        m_rating.fresh = true;
    }

    void AddResultsActions(QList<Action> &actions)
    {
        auto *name = Get<QLineEdit>(m_form4, "NameEdit");
        // The pieces include a comma and a double quote, which the table must quote, and P01,
        // which lengthens the name quickly.
        static const QStringList pieces = {QStringLiteral("a"), QStringLiteral("Z"),  QStringLiteral("7"),
                                           QStringLiteral(" "), QStringLiteral(","),  QStringLiteral("\""),
                                           QStringLiteral("-"), QStringLiteral("P01")};
        // These arrive as committed input method text rather than key presses.
        static const QStringList committed = {QStringLiteral("山"), QStringLiteral("田"), QStringLiteral("ｱ"),
                                              QStringLiteral("é"), QStringLiteral("～")};
        // Past 16 characters, typing drops to weight 1 and the editing keys rise to 6, which keeps
        // the name from growing without end.
        const bool longName = name->text().size() > 16;
        const QString piece = pieces.at(m_random.bounded(int(pieces.size())));
        actions << Action{longName ? 1 : 5, QStringLiteral("results: type %1 into NameEdit").arg(Quoted(piece)),
                          [this, name, piece] { EditName([&] { QTest::keyClicks(name, piece); }); }};
        const QString kanji = committed.at(m_random.bounded(int(committed.size())));
        actions << Action{longName ? 1 : 2, QStringLiteral("results: input method commits %1 into NameEdit").arg(kanji),
                          [this, name, kanji] {
                              EditName([&] {
                                  QInputMethodEvent commit;
                                  commit.setCommitString(kanji);
                                  QApplication::sendEvent(name, &commit);
                              });
                          }};
        static const Qt::Key editKeys[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
                                           Qt::Key_Home,      Qt::Key_End,       Qt::Key_Left};
        const Qt::Key editKey = editKeys[m_random.bounded(int(std::size(editKeys)))];
        actions << Action{longName ? 6 : 3,
                          QStringLiteral("results: key %1 in NameEdit").arg(QKeySequence(editKey).toString()),
                          [this, name, editKey] { EditName([&] { QTest::keyClick(name, editKey); }); }};
        actions << Action{1, QStringLiteral("results: select all and delete in NameEdit"), [this, name] {
                              EditName([&] {
                                  name->selectAll();
                                  QTest::keyClick(name, Qt::Key_Backspace);
                              });
                          }};
        // Editing with the mouse and the editing keys: every way the text
        // can change must rebuild the table.
        static const char *const shortcuts[] = {"Ctrl+A", "Ctrl+X", "Ctrl+V", "Ctrl+Z", "Ctrl+Y", "Shift+Left"};
        // Ctrl+V pastes what an earlier Ctrl+X cut in this run. The constructor emptied the
        // clipboard first.
        const QKeySequence shortcut(QString::fromLatin1(shortcuts[m_random.bounded(int(std::size(shortcuts)))]));
        actions << Action{2, QStringLiteral("results: %1 in NameEdit").arg(shortcut.toString()),
                          [this, name, shortcut] {
                              const QString before = name->text();
                              EditName([&] { QTest::keySequence(name, shortcut); });
                              if (name->text() != before)
                                  Count(QStringLiteral("name changed by ") + shortcut.toString());
                          }};
        const int x = m_random.bounded(name->width());
        const int clicks = 1 + m_random.bounded(2);
        actions << Action{
            1, QStringLiteral("results: %1 NameEdit at x %2").arg(clicks == 2 ? "double-click" : "click").arg(x),
            [this, name, x, clicks] { EditName([&] { Click(name, QPoint(x, name->height() / 2), clicks); }); }};
        actions << Action{1, QStringLiteral("results: type into ResultMemo (read-only)"), [this] {
                              auto *memo = Get<QPlainTextEdit>(m_form4, "ResultMemo");
                              QTest::keyClicks(memo, QStringLiteral("x"));
                              QTest::keyClick(memo, Qt::Key_Backspace);
                          }};
        const QString results = QStringLiteral("results");
        // The answerer always cancels the save dialog, so the model expects only the dialog,
        // proposing wwl- plus the name plus .csv, and no other change.
        AddPress(actions, 1, Button(m_form4, QStringLiteral("SaveButton")), results, [this, name] {
            Count(QStringLiteral("save cancelled"));
            m_expectedModals << AnsweredModal{QStringLiteral("save dialog"),
                                              QStringLiteral("wwl-") + name->text() + QStringLiteral(".csv"), QString(),
                                              m_walk.name, m_form3->isVisible()};
        });
        // Reset puts every score back to 50, rewinds the walkthrough, board and rating, and closes
        // the rating window. It keeps the ranks, the walkthrough's texts and colours, and the
        // table until the next rebuild.
        AddPress(actions, 2, Button(m_form4, QStringLiteral("ResetButton")), results, [this] {
            Count(QStringLiteral("reset"));
            for (auto &row : m_scores)
                row.fill(50);
            m_walk.message.clear();
            m_walk.pos = 0;
            m_walk.done = false;
            m_board.Reset();
            m_rating.task = 0;
            m_rating.item = 1;
            m_rating.fresh = false;
            m_shown[3] = false;  // the rating window closes
        });
        AddPress(actions, 1, Button(m_form4, QStringLiteral("CloseButton")), results, [this] { m_shown[4] = false; });
        actions << Action{1, QStringLiteral("results: close()"), [this] {
                              m_form4->close();
                              m_shown[4] = false;
                          }};
    }

    // An edit of the name: every change of the text rebuilds the table. An
    // edit that leaves the text as it was (a selected "a" typed over with
    // "a") may rebuild it or not: the box reports such an edit as a change,
    // and a rebuild then only brings the table up to date.
    void EditName(const std::function<void()> &edit)
    {
        Count(QStringLiteral("name edit"));
        auto *name = Get<QLineEdit>(m_form4, "NameEdit");
        const QString before = name->text();
        edit();
        if (name->text() != before) {
            Count(QStringLiteral("name changed"));
            m_table = Table();
        } else if (Get<QPlainTextEdit>(m_form4, "ResultMemo")->toPlainText() != m_table) {
            Count(QStringLiteral("name kept, table rebuilt"));
            m_table = Table();
        }
    }

    QString Table() const
    {
        // The same builder the window uses, joined with newlines as the memo shows it.
        return BuildResultLines(Get<QLineEdit>(m_form4, "NameEdit")->text(), m_form1->Data()).join(u'\n');
    }

    // ---- the checks ---------------------------------------------------------

    void CheckModals()
    {
        const QList<AnsweredModal> &got = m_answerer->answered;
        // Counts must match first. Then each pair is compared in order by kind and, except for
        // menus, by text.
        Expect(got.size() == m_expectedModals.size(),
               QStringLiteral("%1 modal window(s) opened, expected %2%3")
                   .arg(got.size())
                   .arg(m_expectedModals.size())
                   .arg(got.isEmpty()
                            ? QString()
                            : QStringLiteral(": the first a %1 %2").arg(got.first().kind, Quoted(got.first().text))));
        for (int i = 0; i < std::min(got.size(), m_expectedModals.size()); ++i) {
            const AnsweredModal &a = got.at(i);
            const AnsweredModal &e = m_expectedModals.at(i);
            Expect(
                a.kind == e.kind && (a.text == e.text || e.kind == QLatin1String("menu")),
                QStringLiteral("a %1 %2 opened, expected a %3 %4").arg(a.kind, Quoted(a.text), e.kind, Quoted(e.text)));
            // The title and the while-open states are checked only for message boxes.
            if (e.kind != QLatin1String("message"))
                continue;
            Expect(a.title == e.title, QStringLiteral("the message box is titled %1").arg(Quoted(a.title)));
            if (e.text == GoToRanking)
                Expect(a.mainNameWhileOpen == e.mainNameWhileOpen,
                       QStringLiteral("while %1 is open the main window shows %2, expected %3")
                           .arg(Quoted(e.text), Quoted(a.mainNameWhileOpen), Quoted(e.mainNameWhileOpen)));
            if (e.text == EndOfItems)
                Expect(a.ratingShownWhileOpen,
                       QStringLiteral("the rating window was hidden before %1 was answered").arg(Quoted(e.text)));
        }
        // Every modal must have been answered before the event returns.
        Expect(QApplication::activeModalWidget() == nullptr, QStringLiteral("a modal window is still open"));
    }

    void Check()
    {
        // Invariants are checked before the model comparisons. Since only the first failure is
        // kept, a report then names the broken rule rather than a difference that follows from it.
        CheckData();
        CheckBoardInvariants();
        CheckRatingInvariants();
        CheckBoard();
        CheckRating();
        CheckWalkthrough();
        CheckResults();
        for (int w = 2; w <= 4; ++w) {
            QWidget *window = w == 2 ? m_form2 : w == 3 ? static_cast<QWidget *>(m_form3) : m_form4;
            Expect(window->isVisible() == m_shown[w],
                   QStringLiteral("window Form%1 is %2, expected %3")
                       .arg(w)
                       .arg(window->isVisible() ? "shown" : "hidden", m_shown[w] ? "shown" : "hidden"));
        }
        Expect(m_form1->isVisible(), QStringLiteral("the main window was hidden"));
        // The settings decide the rating buttons once, at start-up.
        const int count = m_configuration.taskCount;
        // A task button shows when the count reaches it or when the count is outside 1 to 3. For
        // example, a count of 2 shows A and B, while 0 or 9 shows all four.
        const bool shown[] = {m_configuration.useReheasal != 0, true, count < 1 || count > 3 || count >= 2,
                              count < 1 || count > 3 || count >= 3, count < 1 || count > 3};
        const char *const ratingButtons[] = {"EvaluateButton", "Button4", "Button5", "Button6", "Button7"};
        for (int task = 0; task <= 4; ++task) {
            Expect(Button(m_form1, QString::fromLatin1(ratingButtons[task]))->isVisible() == shown[task],
                   QStringLiteral("main: %1 is %2").arg(ratingButtons[task], shown[task] ? "hidden" : "shown"));
        }
    }

    void CheckData()
    {
        const QuestionnaireData &data = m_form1->Data();
        for (int n = 1; n <= 6; ++n) {
            // Item texts never change, whatever is typed into the windows' text boxes.
            Expect(data.GetTitle(n) == m_texts.Title(n) && data.GetDescription(n) == m_texts.Description(n) &&
                       data.GetComment(n) == m_texts.Comment(n) && data.GetLeftDesc(n) == m_texts.LeftDesc(n) &&
                       data.GetRightDesc(n) == m_texts.RightDesc(n),
                   QStringLiteral("the texts of item %1 changed").arg(n));
        }
        for (int t = 0; t <= 4; ++t) {
            for (int i = 1; i <= 6; ++i) {
                const int score = data.GetScore(t, i);
                Expect(score >= 0 && score <= 100, QStringLiteral("score of task %1, item %2 is %3, outside 0 to 100")
                                                       .arg(TaskLetters[t])
                                                       .arg(i)
                                                       .arg(score));
                Expect(score == m_scores[t][i],
                       QStringLiteral("score of task %1, item %2 is %3, expected %4 (only a slider movement changes a "
                                      "score, only that of the current task and item; a reset sets all to 50)")
                           .arg(TaskLetters[t])
                           .arg(i)
                           .arg(score)
                           .arg(m_scores[t][i]));
            }
        }
        // m_ranks is indexed by item number 1 to 6, and index 0 is unused.
        int ranks[6], expected[6];
        for (int i = 1; i <= 6; ++i) {
            ranks[i - 1] = data.GetRank(i);
            expected[i - 1] = m_ranks[i];
        }
        Expect(std::equal(ranks, ranks + 6, expected),
               QStringLiteral("ranks are %1, expected %2 (ranks change only when a ranking is completed, and then "
                              "item RightItems[p] has rank p)")
                   .arg(Join(ranks, 6), Join(expected, 6)));
    }

    static Font FontOf(const QPushButton *button)
    {
        // A button can carry both marks, which no slot font describes; it gets its own value so
        // the comparison fails.
        if (button->font().bold() && button->font().strikeOut())
            return Font(-1);
        return button->font().bold() ? Font::Bold : button->font().strikeOut() ? Font::StrikeOut : Font::None;
    }
    static Font FontOf(SlotFont font)
    {
        return font == SlotFont::Bold ? Font::Bold : font == SlotFont::StrikeOut ? Font::StrikeOut : Font::None;
    }
    static const char *FontName(Font font)
    {
        return font == Font::Bold        ? "bold"
               : font == Font::StrikeOut ? "struck out"
               : font == Font::None      ? "plain"
                                         : "bold and struck out";
    }

    // What holds whatever the clicks were.
    void CheckBoardInvariants()
    {
        const RankingBoard &board = m_form2->Board();
        const QString arrays = QStringLiteral(" (LeftItems %1, RightItems %2)")
                                   .arg(Join(board.LeftItems.data() + 1, 6), Join(board.RightItems.data() + 1, 6));
        // Every item number must occur exactly once among the twelve slots, left and right
        // together.
        std::array<int, 7> seen{};
        for (int k = 1; k <= 6; ++k) {
            for (const int item : {board.LeftItems[k], board.RightItems[k]}) {
                Expect(item >= 0 && item <= 6, QStringLiteral("board: entry %1 is no item number").arg(item) + arrays);
                if (item >= 1 && item <= 6)
                    ++seen[item];
            }
        }
        for (int item = 1; item <= 6; ++item)
            Expect(seen[item] == 1,
                   QStringLiteral("board: item %1 occurs %2 times").arg(item).arg(seen[item]) + arrays);

        // Six items in twelve slots leave exactly six captions that read as empty.
        int empty = 0;
        for (int k = 1; k <= 6; ++k) {
            for (const bool left : {true, false}) {
                const RankingSlot &slot = left ? board.LeftSlot(k) : board.RightSlot(k);
                const int item = left ? board.LeftItems[k] : board.RightItems[k];
                const QString expected = item >= 1 && item <= 6 ? m_texts.Title(item) : Empty;
                const QString name = QStringLiteral("%1%2Button").arg(left ? 'L' : 'R').arg(k);
                Expect(slot.Caption == expected, QStringLiteral("board: slot %1 reads %2, its array entry is %3")
                                                         .arg(name, Quoted(slot.Caption))
                                                         .arg(item) +
                                                     arrays);
                if (slot.Caption == Empty)
                    ++empty;
                const QPushButton *button = Button(m_form2, name);
                Expect(button->text() == slot.Caption && button->isEnabled() == slot.Enabled &&
                           FontOf(button) == FontOf(slot.Font),
                       QStringLiteral("%1 shows %2, %3, %4; the board has %5, %6, %7")
                           .arg(name, Quoted(button->text()), button->isEnabled() ? "enabled" : "disabled",
                                FontName(FontOf(button)), Quoted(slot.Caption), slot.Enabled ? "enabled" : "disabled",
                                FontName(FontOf(slot.Font))));
            }
        }
        Expect(empty == 6, QStringLiteral("board: %1 empty slots, expected 6").arg(empty) + arrays);

        // The selection is held both as a number and as a slot pointer. Both must be set, or both
        // cleared.
        Expect((board.SelectedTag == 0) == (board.SelectedButton == nullptr),
               QStringLiteral("board: SelectedTag %1 and SelectedButton disagree").arg(board.SelectedTag));
        if (board.SelectedTag != 0) {
            const int s = board.SelectedTag;
            Expect(s >= 1 && s <= 6 && board.SelectedButton == &board.LeftSlot(s) && board.LeftItems[s] != 0 &&
                       !board.LeftSlot(s).IsEmpty(),
                   QStringLiteral("board: the selection %1 is not a filled left slot").arg(s) + arrays);
            // While a left slot is selected, no filled position may be clickable.
            for (int p = 1; p <= 6; ++p) {
                Expect(board.RightSlot(p).IsEmpty() || !board.RightSlot(p).Enabled,
                       QStringLiteral("board: position %1 is filled and enabled while left slot %2 is selected")
                           .arg(p)
                           .arg(s));
            }
        }

        Expect(Get<QPlainTextEdit>(m_form2, "DescMemo")->toPlainText() == board.Description &&
                   Get<QPlainTextEdit>(m_form2, "CommentMemo")->toPlainText() == board.Comment,
               QStringLiteral("the ranking window's texts differ from the board's"));
        Expect(Button(m_form2, QStringLiteral("CloseButton"))->text() == board.CloseCaption,
               QStringLiteral("the ranking window's close button reads %1, the board %2")
                   .arg(Quoted(Button(m_form2, QStringLiteral("CloseButton"))->text()), Quoted(board.CloseCaption)));
        Expect(Button(m_form2, QStringLiteral("CancelLeftButton"))->isEnabled() == board.CancelEnabled,
               QStringLiteral("the cancel button's enabled state differs from the board's"));
        // The product of the six positions is non-zero only when every position is filled.
        if (board.RightItems[1] * board.RightItems[2] * board.RightItems[3] * board.RightItems[4] *
                board.RightItems[5] * board.RightItems[6] !=
            0)
            Expect(board.CloseCaption == QStringLiteral("終了"),
                   QStringLiteral("board: complete, but the close button reads %1").arg(Quoted(board.CloseCaption)));
    }

    void CheckRatingInvariants()
    {
        const RatingSequence &sequence = m_form3->Sequence();
        const RatingDisplay &display = sequence.Display();
        for (int t = 0; t <= 4; ++t) {
            const HistoryRow &row = display.Rows[t];
            const QScrollBar *bar = Get<QScrollBar>(m_form3, BarNames[t]);
            const QString number = Get<QLineEdit>(m_form3, NumberNames[t])->text();
            // Each history row's bar stands at its number, both in the widgets and in the display
            // model, and widget and model agree.
            Expect(
                row.Bar.Position() == row.Number.toInt() && bar->value() == number.toInt() && number == row.Number &&
                    bar->value() == row.Bar.Position(),
                QStringLiteral("history row %1: bar at %2 (model %3), number %4 (model %5); a bar stands at its number")
                    .arg(TaskLetters[t])
                    .arg(bar->value())
                    .arg(row.Bar.Position())
                    .arg(Quoted(number), Quoted(row.Number)));
        }
        const QScrollBar *slider = Get<QScrollBar>(m_form3, "CurrValueScrollBar");
        Expect(slider->value() == display.CurrValueScrollBar.Position() &&
                   Get<QLineEdit>(m_form3, "CurrValueEdit")->text() == QString::number(slider->value()),
               QStringLiteral("the slider is at %1, its model at %2, CurrValueEdit reads %3")
                   .arg(slider->value())
                   .arg(display.CurrValueScrollBar.Position())
                   .arg(Quoted(Get<QLineEdit>(m_form3, "CurrValueEdit")->text())));
        // The current task's row must equal the slider only while the display is fresh. After a
        // reset it may still show the old values.
        if (m_rating.fresh) {
            const int task = sequence.GetCurrentTask();
            Expect(display.Rows[task].Number == QString::number(slider->value()),
                   QStringLiteral("the current task's row %1 reads %2, the slider is at %3")
                       .arg(TaskLetters[task], Quoted(display.Rows[task].Number))
                       .arg(slider->value()));
        }
    }

    void CheckBoard()
    {
        const RankingBoard &board = m_form2->Board();
        const BoardModel &m = m_board;
        const auto state = [](const std::array<int, 7> &left, const std::array<int, 7> &right, int selected) {
            return QStringLiteral("LeftItems %1, RightItems %2, selection %3")
                .arg(Join(left.data() + 1, 6), Join(right.data() + 1, 6))
                .arg(selected);
        };
        const QString actual = state(board.LeftItems, board.RightItems, board.SelectedTag);
        const QString expected = state(m.left, m.right, m.selected);
        Expect(actual == expected, QStringLiteral("board: %1, expected %2").arg(actual, expected));
        for (int k = 1; k <= 6; ++k) {
            Expect(board.LeftSlot(k).Enabled == m.leftEnabled[k] && board.RightSlot(k).Enabled == m.rightEnabled[k],
                   QStringLiteral("board: slot L%1/R%1 enabled %2/%3, expected %4/%5")
                       .arg(k)
                       .arg(board.LeftSlot(k).Enabled)
                       .arg(board.RightSlot(k).Enabled)
                       .arg(m.leftEnabled[k])
                       .arg(m.rightEnabled[k]));
            Expect(FontOf(board.LeftSlot(k).Font) == m.leftFont[k] && FontOf(board.RightSlot(k).Font) == m.rightFont[k],
                   QStringLiteral("board: slot L%1/R%1 %2/%3, expected %4/%5")
                       .arg(k)
                       .arg(FontName(FontOf(board.LeftSlot(k).Font)), FontName(FontOf(board.RightSlot(k).Font)),
                            FontName(m.leftFont[k]), FontName(m.rightFont[k])));
        }
        Expect(board.Description == m.description && board.Comment == m.comment,
               QStringLiteral("board: texts %1 / %2, expected %3 / %4")
                   .arg(Quoted(board.Description), Quoted(board.Comment), Quoted(m.description), Quoted(m.comment)));
        Expect(board.CloseCaption == m.closeCaption, QStringLiteral("board: close caption %1, expected %2")
                                                         .arg(Quoted(board.CloseCaption), Quoted(m.closeCaption)));
        Expect(board.CancelEnabled == m.cancelEnabled,
               QStringLiteral("board: cancel %1, expected %2").arg(board.CancelEnabled).arg(m.cancelEnabled));
    }

    void CheckRating()
    {
        const RatingSequence &sequence = m_form3->Sequence();
        const RatingModel &m = m_rating;
        Expect(sequence.GetCurrentTask() == m.task && sequence.GetCurrentItem() == m.item,
               QStringLiteral("rating: task %1, item %2, expected task %3, item %4")
                   .arg(sequence.GetCurrentTask())
                   .arg(sequence.GetCurrentItem())
                   .arg(m.task)
                   .arg(m.item));
        // Focus is checked only after a NextItem press that kept the window open.
        if (m_expectSliderFocus && m_form3->isVisible()) {
            Expect(m_form3->focusWidget() == Get<QScrollBar>(m_form3, "CurrValueScrollBar"),
                   QStringLiteral("rating: after 次の項目 the focus is on %1, not on the slider")
                       .arg(m_form3->focusWidget() ? m_form3->focusWidget()->objectName() : QStringLiteral("nothing")));
        }
        // Number boxes stay disabled and labels keep their letters, however the window was used.
        Expect(!Get<QLineEdit>(m_form3, "CurrValueEdit")->isEnabled(),
               QStringLiteral("rating: CurrValueEdit can be edited"));
        for (int t = 0; t <= 4; ++t) {
            Expect(Get<QLabel>(m_form3, LabelNames[t])->text() == QLatin1String(TaskLetters[t]) &&
                       !Get<QLineEdit>(m_form3, NumberNames[t])->isEnabled(),
                   QStringLiteral("rating: row %1's label or number changed its kind").arg(TaskLetters[t]));
        }
        Expect(Get<QScrollBar>(m_form3, "CurrValueScrollBar")->value() == m.slider,
               QStringLiteral("rating: the slider is at %1, expected %2")
                   .arg(Get<QScrollBar>(m_form3, "CurrValueScrollBar")->value())
                   .arg(m.slider));
        Expect(Get<QLabel>(m_form3, "Label6")->text() == m.label,
               QStringLiteral("rating: Label6 reads %1, expected %2")
                   .arg(Quoted(Get<QLabel>(m_form3, "Label6")->text()), m.label));
        for (int t = 0; t <= 4; ++t) {
            const QString number = Get<QLineEdit>(m_form3, NumberNames[t])->text();
            Expect(number == QString::number(m.numbers[t]), QStringLiteral("rating: row %1 reads %2, expected %3")
                                                                .arg(TaskLetters[t], Quoted(number))
                                                                .arg(m.numbers[t]));
            // isHidden, unlike isVisible, reflects the row's own state, so rows can be checked
            // while the window itself is hidden.
            const bool shown = !Get<QScrollBar>(m_form3, BarNames[t])->isHidden();
            Expect(shown == m.rowVisible[t] && !Get<QLineEdit>(m_form3, NumberNames[t])->isHidden() == shown &&
                       !Get<QLabel>(m_form3, LabelNames[t])->isHidden() == shown,
                   QStringLiteral("rating: row %1 is %2, expected %3")
                       .arg(TaskLetters[t], shown ? "shown" : "hidden", m.rowVisible[t] ? "shown" : "hidden"));
        }
        // Texts are compared only while they still come from the data.
        if (m.textsFromData) {
            const int item = m.textItem;
            Expect(Get<QLineEdit>(m_form3, "ItemNameEdit")->text() == m_texts.Title(item) &&
                       Get<QLineEdit>(m_form3, "DescLeftEdit")->text() == m_texts.LeftDesc(item) &&
                       Get<QLineEdit>(m_form3, "DescRightEdit")->text() == m_texts.RightDesc(item) &&
                       Get<QPlainTextEdit>(m_form3, "DescEdit")->toPlainText() == m_texts.Description(item) &&
                       Get<QPlainTextEdit>(m_form3, "CommentEdit")->toPlainText() == m_texts.Comment(item),
                   QStringLiteral("rating: the texts shown are not those of item %1 (name %2)")
                       .arg(item)
                       .arg(Quoted(Get<QLineEdit>(m_form3, "ItemNameEdit")->text())));
        }
    }

    void CheckWalkthrough()
    {
        const WalkthroughModel &w = m_walk;
        Expect(Get<QLineEdit>(m_form1, "Edit1")->text() == w.name &&
                   Get<QPlainTextEdit>(m_form1, "Memo1")->toPlainText() == w.description &&
                   Get<QPlainTextEdit>(m_form1, "Memo2")->toPlainText() == w.comment,
               QStringLiteral("walkthrough: the main window shows %1, expected %2")
                   .arg(Quoted(Get<QLineEdit>(m_form1, "Edit1")->text()), Quoted(w.name)));
        Expect(Button(m_form1, QStringLiteral("ListenButton"))->text() == w.caption,
               QStringLiteral("walkthrough: ListenButton reads %1")
                   .arg(Quoted(Button(m_form1, QStringLiteral("ListenButton"))->text())));
        Expect(Get<QLabel>(m_form1, "MessageLabel")->text() == w.message,
               QStringLiteral("walkthrough: MessageLabel reads %1, expected %2")
                   .arg(Quoted(Get<QLabel>(m_form1, "MessageLabel")->text()), Quoted(w.message)));
        QString colors, expectedColors;
        for (int n = 1; n <= 6; ++n) {
            auto *edit = Get<QLineEdit>(m_form1, qPrintable(QStringLiteral("Item%1Edit").arg(n)));
            Expect(edit->text() == m_texts.Title(n),
                   QStringLiteral("walkthrough: Item%1Edit reads %2").arg(n).arg(Quoted(edit->text())));
            const QColor base = edit->palette().color(QPalette::Base);
            // A box without a palette of its own reads '-', a red or white base reads 'R' or 'W',
            // and any other colour '?'. For example, after two presses items 1 to 6 read W R - - -
            // W.
            colors += !edit->testAttribute(Qt::WA_SetPalette) ? QLatin1Char('-')
                      : base == ColorRed                      ? QLatin1Char('R')
                      : base == ColorWhite                    ? QLatin1Char('W')
                                                              : QLatin1Char('?');
            expectedColors += QLatin1Char(w.colors[n]);
        }
        Expect(colors == expectedColors,
               QStringLiteral("walkthrough: item boxes %1, expected %2").arg(colors, expectedColors));
        // The fixture records every sound played, and the list must equal the first-pass list
        // exactly.
        Expect(m_fixture.sound.played == w.sounds,
               QStringLiteral("walkthrough: sounds played %1, expected %2")
                   .arg(m_fixture.sound.played.join(QLatin1Char(' ')), w.sounds.join(QLatin1Char(' '))));
    }

    void CheckResults()
    {
        const QString memo = Get<QPlainTextEdit>(m_form4, "ResultMemo")->toPlainText();
        // The memo must equal the table the model last built, so an unexpected rebuild or a
        // missing one both fail.
        Expect(memo == m_table,
               QStringLiteral("results: the table reads\n%1\n   expected (rebuilt only when the name changes or "
                              "保存して終了 is pressed)\n%2")
                   .arg(memo, m_table));
    }

    QString m_configurationName;
    Configuration m_configuration;
    quint32 m_seed;
    // Seeded from the seed and the row number, it makes every random choice of this configuration.
    QRandomGenerator m_random;
    FixtureProgram m_fixture;
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;
    TForm3 *m_form3 = nullptr;
    TForm4 *m_form4 = nullptr;
    // Created in the constructor once the windows exist, since it holds the main and rating
    // windows.
    std::unique_ptr<ModalAnswerer> m_answerer;
    ItemTextTable m_texts;

    // The model.
    std::array<std::array<int, 7>, 5> m_scores{};
    // m_ranks[i] is the expected rank of item i, 0 until a ranking is completed.
    std::array<int, 7> m_ranks{};
    BoardModel m_board;
    RatingModel m_rating;
    WalkthroughModel m_walk;
    QString m_table;                // the memo is empty until the first rebuild
    // Indices 2 to 4 are used; 0 and 1 are never read.
    std::array<bool, 5> m_shown{};  // Form2 to Form4

    QList<AnsweredModal> m_expectedModals;
    // "次の項目" gives the slider the keyboard focus while the window stays.
    bool m_expectSliderFocus = false;
    // The last twelve event descriptions, for the failure report.
    QStringList m_trail;
    QString m_failure;
};

}  // namespace

class TestRandomUse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomUse_data();
    void randomUse();
};

namespace {
// The handler in place before this one, which still receives every other message.
QtMessageHandler PreviousHandler = nullptr;

// The offscreen platform warns at every raise() and size hint; thousands of
// those lines would bury the one that matters.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    PreviousHandler(type, context, message);
}
}  // namespace

void TestRandomUse::initTestCase()
{
    // Installed once for the whole run, before any configuration starts.
    PreviousHandler = qInstallMessageHandler(DropPlatformNoise);
    qInfo("random use: seed %u, %d events per configuration (ZEPUWWL_RANDOM_SEED, ZEPUWWL_RANDOM_EVENTS)",
          SeedFromEnvironment(), EventsFromEnvironment());
}

void TestRandomUse::randomUse_data()
{
    QTest::addColumn<int>("useReheasal");
    QTest::addColumn<int>("taskCount");
    QTest::addColumn<bool>("file");
    QTest::addColumn<int>("row");
    // Row numbers differ, so each configuration draws its own stream from the same seed.
    QTest::newRow("rehearsal, four tasks") << 1 << 4 << true << 1;
    // The rehearsal button is shown but the rehearsal has no history row.
    QTest::newRow("rehearsal 2, two tasks") << 2 << 2 << true << 2;
    QTest::newRow("no rehearsal, one task") << 0 << 1 << true << 3;
    // All four task buttons; the table stops at D.
    QTest::newRow("rehearsal -1, nine tasks") << -1 << 9 << true << 4;
    // Empty item names and texts, no sound file names, the defaults 1 and 4.
    QTest::newRow("no configuration file") << 1 << 4 << false << 5;
}

void TestRandomUse::randomUse()
{
    QFETCH(int, useReheasal);
    QFETCH(int, taskCount);
    QFETCH(bool, file);
    QFETCH(int, row);
    // Every configuration gets the same seed, and the row number tells their streams apart.
    const quint32 seed = SeedFromEnvironment();
    // The data tag serves as the configuration name in the repeat command.
    RandomUse run(seed, row, QString::fromUtf8(QTest::currentDataTag()), {useReheasal, taskCount, file});
    const QString failure = run.Run(EventsFromEnvironment());
    QStringList counts;
    for (auto it = run.counts.cbegin(); it != run.counts.cend(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    // Counts are printed even when the run passes, so a run that never completed a ranking can be
    // spotted.
    qInfo("seed %u: %s", seed, qPrintable(counts.join(QStringLiteral(", "))));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

ZEPUWWL_WINDOW_TEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
