/*
 * Builds the main window's fixed layout and routes its buttons. The explanation button advances
 * the walkthrough and copies its view onto the name, description, comment and item boxes. The
 * ranking, rating and results buttons show the other windows through the shared window set.
 * FormCreate reads the configuration beside the program, hides the rating buttons it does not ask
 * for and then resets. Each button handler runs inside RunHandler, so a thrown error appears in an
 * error box and the window stays usable. Closing this window quits the application.
 */
#include "explanation/mainwindow.h"

#include "core/configuration.h"
#include "core/profilereader.h"
#include "core/uisupport.h"
#include "explanation/ratingbuttons.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resultswindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The rating buttons tell their task by this property.
const char *const TagProperty = "Tag";

QLineEdit *MakeEdit(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setFont(font);
    edit->setReadOnly(true);
    // Only the buttons take the focus by Tab.
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

QPlainTextEdit *MakeMemo(QWidget *parent, const char *name, const QRect &geometry, const QFont &font, bool readOnly)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(geometry);
    memo->setFont(font);
    memo->setReadOnly(readOnly);
    memo->setFocusPolicy(Qt::ClickFocus);
    // Tab moves the focus on instead of typing a tab, so the editable Memo2 cannot trap the
    // keyboard.
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Japanese has no spaces to break at.
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long description must stay readable to its end.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return memo;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                        const QFont &font)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    return button;
}

// Shows a secondary window, or brings it to the front when it is open.
void ShowWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

// The walkthrough gets a callback that raises a modal message over this window. m_data is declared
// before m_walkthrough, so it is already constructed when the walkthrough receives it.
TForm1::TForm1(WindowSet &forms, const QString &programFilePath, SoundPlayer &sound)
    : m_forms(forms),
      m_programFilePath(programFilePath),
      m_walkthrough(m_data, sound, programFilePath, [this](const QString &text) { ShowMessage(this, text); })
{
    // A fixed size makes the minimum and maximum sizes equal, so the window cannot be resized.
    setFixedSize(540, 467);
    setFont(DesignFont(FaceTahoma, 11));
    CreateControls();
}

void TForm1::CreateControls()
{
    const QFont itemFont = DesignFont(FacePGothic, 15);

    GroupBox1 = new QGroupBox(QStringLiteral("尺度の説明"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(24, 24, 489, 289);

    Edit1 = MakeEdit(GroupBox1, "Edit1", {16, 24, 465, 41}, DesignFont(FaceGothic, 32));
    Edit1->setText(QStringLiteral("知的・知覚的要求"));
    Memo1 = MakeMemo(GroupBox1, "Memo1", {16, 80, 465, 73}, DesignFont(FacePGothic, 16), true);
    // The participant may type into Memo2; it is kept nowhere.
    Memo2 = MakeMemo(GroupBox1, "Memo2", {16, 159, 465, 50}, DesignFont(FacePGothic, 15, true), false);

    Item1Edit = MakeEdit(GroupBox1, "Item1Edit", {16, 224, 140, 23}, itemFont);
    Item2Edit = MakeEdit(GroupBox1, "Item2Edit", {174, 224, 140, 23}, itemFont);
    Item3Edit = MakeEdit(GroupBox1, "Item3Edit", {333, 224, 140, 23}, itemFont);
    Item4Edit = MakeEdit(GroupBox1, "Item4Edit", {16, 253, 140, 23}, itemFont);
    Item5Edit = MakeEdit(GroupBox1, "Item5Edit", {174, 253, 140, 23}, itemFont);
    Item6Edit = MakeEdit(GroupBox1, "Item6Edit", {333, 253, 140, 23}, itemFont);
    // Index 0 stays empty, so ItemEdit(n) takes the 1-based item numbers of QuestionnaireData
    // directly. ItemEdit(0) returns nullptr.
    m_itemEdits = {nullptr, Item1Edit, Item2Edit, Item3Edit, Item4Edit, Item5Edit, Item6Edit};

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->move(32, 331);
    ShowMessageLabel(QString());

    ListenButton = MakeButton(this, "ListenButton", {24, 350, 156, 41}, QStringLiteral("説明を聞く"), itemFont);
    SortingButton = MakeButton(this, "SortingButton", {198, 350, 140, 41}, QStringLiteral("順位決定..."), itemFont);
    EvaluateButton =
        MakeButton(this, "EvaluateButton", {360, 350, 153, 41}, QStringLiteral("評価リハーサル..."), itemFont);
    Button4 = MakeButton(this, "Button4", {24, 413, 77, 41}, QStringLiteral("評価A..."), itemFont);
    Button5 = MakeButton(this, "Button5", {107, 413, 78, 41}, QStringLiteral("評価B..."), itemFont);
    Button6 = MakeButton(this, "Button6", {191, 413, 77, 41}, QStringLiteral("評価C..."), itemFont);
    Button7 = MakeButton(this, "Button7", {274, 413, 77, 41}, QStringLiteral("評価D..."), itemFont);
    Button1 = MakeButton(this, "Button1", {408, 423, 105, 32}, QStringLiteral("保存して終了"),
                         DesignFont(FacePGothic, 13));

    // The Tag tells EvaluateButtonClick which task the rating window opens: 0 for the rehearsal, 1
    // to 4 for A to D.
    EvaluateButton->setProperty(TagProperty, 0);
    Button4->setProperty(TagProperty, 1);
    Button5->setProperty(TagProperty, 2);
    Button6->setProperty(TagProperty, 3);
    Button7->setProperty(TagProperty, 4);

    // Tab goes A, B, C, D, rehearsal, step, ranking, results.
    QWidget *const tabOrder[] = {Button4,        Button5,      Button6,       Button7,
                                 EvaluateButton, ListenButton, SortingButton, Button1};
    // The condition i + 1 < size stops at the last pair, so eight widgets give seven links and no
    // index runs past the end.
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    Button4->setFocus();

    connect(ListenButton, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { ListenButtonClick(); }); });
    connect(SortingButton, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { SortingButtonClick(); }); });
    // Each lambda captures its own button, so one handler serves all five buttons and reads the
    // task from that button's Tag.
    for (QPushButton *button : {EvaluateButton, Button4, Button5, Button6, Button7}) {
        connect(button, &QPushButton::clicked, this,
                [this, button] { RunHandler(this, [this, button] { EvaluateButtonClick(button); }); });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { Button1Click(); }); });
}

void TForm1::FormCreate()
{
    setWindowTitle(QStringLiteral("NASA-TLX for ZEPU (101027)"));
    // The configuration path is derived from the program's path, and LoadConfiguration fills
    // m_data. The tests show that with no file at all the item names come out empty and every
    // rating button shows.
    LoadConfiguration(ConfigurationPath(m_programFilePath), m_data);

    // The buttons keep their places when some are hidden.
    EvaluateButton->setVisible(RehearsalButtonVisible(m_data.UseReheasal));
    // Example: TaskCount 2 shows A and B and hides C and D, while 0 or 5 shows all four.
    Button4->setVisible(TaskButtonVisible(m_data.TaskCount, 1));
    Button5->setVisible(TaskButtonVisible(m_data.TaskCount, 2));
    Button6->setVisible(TaskButtonVisible(m_data.TaskCount, 3));
    Button7->setVisible(TaskButtonVisible(m_data.TaskCount, 4));

    // The reset comes last, so the item boxes receive the names from the configuration just read.
    DoReset();
}

void TForm1::DoReset()
{
    // Scores go back to their start value (50 in the tests) before the walkthrough resets. The
    // label then shows the walkthrough's message, which is blank right after a reset.
    m_data.ResetScores();
    m_walkthrough.DoReset();
    ShowMessageLabel(m_walkthrough.View().Message);
    // Marks and the texts shown stay as they are; only the names are
    // rewritten.
    for (int n = 1; n <= QuestionnaireData::ItemCount; ++n)
        ItemEdit(n)->setText(m_data.GetTitle(n));
}

void TForm1::PlayWave(const QString &Filename)
{
    m_walkthrough.PlayWave(Filename);
}

void TForm1::ListenButtonClick()
{
    m_walkthrough.ListenButtonClick();
    ShowWalkthrough();
}

void TForm1::SortingButtonClick()
{
    ShowWindow(m_forms.Form2);
}

void TForm1::EvaluateButtonClick(QObject *Sender)
{
    // The rating window is given the task before it is shown, so it opens for the button pressed.
    m_forms.Form3->SetTaskId(Sender->property(TagProperty).toInt());
    ShowWindow(m_forms.Form3);
}

void TForm1::Button1Click()
{
    // The results are recomputed from the current data on every press, even when the window is
    // already open.
    m_forms.Form4->UpdateResult();
    ShowWindow(m_forms.Form4);
}

void TForm1::ShowWalkthrough()
{
    const WalkthroughView &view = m_walkthrough.View();
    for (int n = 1; n <= QuestionnaireData::ItemCount; ++n) {
        // A box the walkthrough has not touched keeps the style's background.
        if (view.ItemColors[n] == ItemBoxColor::Default)
            continue;
        // Only the Base role is changed, so the rest of the style's palette is kept.
        QPalette palette = ItemEdit(n)->palette();
        palette.setColor(QPalette::Base, view.ItemColors[n] == ItemBoxColor::Red ? ColorRed : ColorWhite);
        ItemEdit(n)->setPalette(palette);
    }
    Edit1->setText(view.Name);
    // Both memos are replaced outright at each step, so text typed into Memo2 lasts only until the
    // next step.
    Memo1->setPlainText(view.Description);
    Memo2->setPlainText(view.Comment);
    ListenButton->setText(view.ListenCaption);
    ShowMessageLabel(view.Message);
}

void TForm1::ShowMessageLabel(const QString &text)
{
    // The label is sized to its text, as designed.
    MessageLabel->setText(text);
    MessageLabel->adjustSize();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    // quit makes the running exec return 0 even while other windows are shown, as the start-up
    // test checks.
    QCoreApplication::quit();
}
