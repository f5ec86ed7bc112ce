/*
 * Builds the fixed-size ranking dialog as a thin view over a RankingBoard. Each slot button
 * carries its board slot number in a "Tag" property. A click passes that number to the matching
 * board operation through RunBoardOperation, and ShowBoard then copies the board's slots, texts,
 * close caption and cancel state back onto the controls. The widgets keep no ranking state of
 * their own, so the screen can always be rebuilt from the board alone. CreateControls must run
 * before ShowBoard, because ShowBoard writes through the button pointers that CreateControls
 * fills.
 */
#include "ranking/rankingwindow.h"

#include "core/uisupport.h"
#include "explanation/mainwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString HelpText = QStringLiteral(
    "やり方：左列の負荷名のいずれかをクリックしてください。\n"
    "項目が選択されたら、その負荷の重要性を考え、右側の１番から６番のいずれかを\n"
    "クリックしてください。すると左側の選択された負荷名が右に移動します。\n"
    "もっとも重要なものが１番、もっとも重要でないものが６番です。\n"
    "訂正するときは、右列の負荷名をクリックすると、その負荷名は左列に戻ります。");

// Read-only fields without focus or scroll bars, so their text comes only from code.
QPlainTextEdit *CreateMemo(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(geometry);
    memo->setFont(font);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

QLabel *CreateLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                    const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

// Reads the slot number stored on the button when it was created. A null sender gives 0, which
// names no slot on either side (on the right it becomes position 0 - 10 = -10), so the board's
// check throws instead of acting on a wrong slot.
int TagOf(QObject *sender)
{
    return sender ? sender->property("Tag").toInt() : 0;
}

}  // namespace

// The board binds to Form1's questionnaire data here, so forms.Form1 must already exist when this
// window is built.
TForm2::TForm2(WindowSet &forms) : m_forms(forms), m_board(forms.Form1->Data())
{
    // A fixed dialog frame: no minimise or maximise box, not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing this dialog then does not count toward Qt's quit-on-last-window-closed rule.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("順位付け"));
    setFixedSize(537, 516);
    setFont(DesignFont(FaceTahoma, 11));
    CreateControls();
}

void TForm2::CreateControls()
{
    const QFont pGothic13 = DesignFont(FacePGothic, 13);
    const QFont pGothic15 = DesignFont(FacePGothic, 15);

    GroupBox1 = new QGroupBox(QStringLiteral("重要性による並べ替え"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 519, 385);
    // The caption sits on the frame line, as in the window's design: the
    // toolkit's default puts the frame under the caption, where the
    // description field would cover it.
    GroupBox1->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"));

    DescMemo = CreateMemo(GroupBox1, "DescMemo", QRect(16, 16, 481, 74), pGothic15);
    QPalette skyBlue = DescMemo->palette();
    skyBlue.setColor(QPalette::Base, ColorSkyBlue);
    DescMemo->setPalette(skyBlue);
    CommentMemo = CreateMemo(GroupBox1, "CommentMemo", QRect(16, 96, 481, 41), pGothic15);

    // Left slot k sits at y = 147 + 31(k-1), so the left slots run from 147 to 302. Position k
    // sits at y = 143 + 40(k-1), so position 6 spans 343 to 377, inside the 385-high group box.
    for (int k = 1; k <= RankingBoard::SlotsPerColumn; ++k) {
        auto *left = new QPushButton(GroupBox1);
        left->setObjectName(QStringLiteral("L%1Button").arg(k));
        left->setGeometry(16, 147 + 31 * (k - 1), 163, 25);
        left->setFont(pGothic15);
        left->setFocusPolicy(Qt::NoFocus);
        // The tag is the board's own slot number (k on the left, 11 to 16 for positions), which is
        // exactly what the click operations expect back.
        left->setProperty("Tag", m_board.LeftSlot(k).Tag);
        connect(left, &QPushButton::clicked, this, [this, left] { LeftButtonClick(left); });
        LeftButtons[k - 1] = left;

        // Each circled number label shares the top of its position button, so it lines up with it.
        const int top = 143 + 40 * (k - 1);
        auto *right = new QPushButton(GroupBox1);
        right->setObjectName(QStringLiteral("R%1Button").arg(k));
        right->setGeometry(320, top, 170, 34);
        right->setFont(pGothic15);
        right->setFocusPolicy(Qt::NoFocus);
        right->setProperty("Tag", m_board.RightSlot(k).Tag);
        connect(right, &QPushButton::clicked, this, [this, right] { RightButtonClick(right); });
        RightButtons[k - 1] = right;

        static const char *const numbers[] = {"①", "②", "③", "④", "⑤", "⑥"};
        CreateLabel(GroupBox1, QStringLiteral("Label%1").arg(k).toLatin1().constData(), QRect(287, top, 31, 29),
                    QString::fromUtf8(numbers[k - 1]), DesignFont(FaceGothic, 29, true));
    }

    // Label8 at y 153 sits beside position 1 (143 to 177), and Label9 at y 353 beside position 6
    // (343 to 377).
    CreateLabel(GroupBox1, "Label8", QRect(219, 153, 62, 13), QStringLiteral("最も重要→"), pGothic13,
                Qt::AlignRight | Qt::AlignVCenter);
    CreateLabel(GroupBox1, "Label9", QRect(183, 353, 98, 13), QStringLiteral("最も重要でない→"), pGothic13,
                Qt::AlignRight | Qt::AlignVCenter);

    CancelLeftButton = new QPushButton(QStringLiteral("選択を解除"), GroupBox1);
    CancelLeftButton->setObjectName(QStringLiteral("CancelLeftButton"));
    CancelLeftButton->setGeometry(16, 348, 81, 26);
    CancelLeftButton->setFocusPolicy(Qt::StrongFocus);
    connect(CancelLeftButton, &QPushButton::clicked, this, [this] { CancelLeftButtonClick(CancelLeftButton); });

    HelpMemo = CreateMemo(this, "HelpMemo", QRect(8, 399, 513, 74), pGothic13);
    HelpMemo->setPlainText(HelpText);

    CreateLabel(this, "Label7", QRect(24, 479, 269, 13), QStringLiteral("すべての負荷名に順位をつけたら終了できます→"),
                pGothic13, Qt::AlignCenter);

    // The caption is set only by ShowBoard from the board's close caption. The click closes the
    // window whatever the caption says.
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(328, 479, 170, 25);
    CloseButton->setFont(DesignFont(FacePGothic, 13, true));
    CloseButton->setFocusPolicy(Qt::StrongFocus);
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(CloseButton); });

    // Only the close and cancel buttons take the focus by Tab, the close
    // button first.
    setTabOrder(CloseButton, CancelLeftButton);

    // Fills every control from the board's starting state; until this runs, the slot buttons have
    // no text.
    ShowBoard();
}

void TForm2::FormCreate()
{
    DoReset();
}

void TForm2::DoReset()
{
    // The board's reset clears the selection, fonts and slots but not its description, comment,
    // close caption or cancel flag, so those controls keep what they last showed.
    m_board.DoReset();
    ShowBoard();
}

void TForm2::LeftButtonClick(QObject *Sender)
{
    RunBoardOperation([this, Sender] { m_board.LeftButtonClick(TagOf(Sender)); });
}

void TForm2::RightButtonClick(QObject *Sender)
{
    RunBoardOperation([this, Sender] { m_board.RightButtonClick(TagOf(Sender)); });
}

void TForm2::CancelLeftButtonClick(QObject *)
{
    RunBoardOperation([this] { m_board.CancelLeftButtonClick(); });
}

void TForm2::CloseButtonClick(QObject *)
{
    close();
}

// ShowBoard runs once RunHandler returns and mirrors the whole board, so no click handler updates
// single controls itself.
template <typename Operation>
void TForm2::RunBoardOperation(Operation &&operation)
{
    RunHandler(this, std::forward<Operation>(operation));
    ShowBoard();
}

void TForm2::ShowBoard()
{
    // Bold and strike-out are both set on every call, so a mark left from an earlier state, such
    // as the bold of a dropped selection, goes away when the slot's font is None.
    const auto showSlot = [](QPushButton *button, const RankingSlot &slot) {
        button->setText(slot.Caption);
        button->setEnabled(slot.Enabled);
        QFont font = button->font();
        font.setBold(slot.Font == SlotFont::Bold);
        font.setStrikeOut(slot.Font == SlotFont::StrikeOut);
        button->setFont(font);
    };
    for (int k = 1; k <= RankingBoard::SlotsPerColumn; ++k) {
        showSlot(LeftButtons[k - 1], m_board.LeftSlot(k));
        showSlot(RightButtons[k - 1], m_board.RightSlot(k));
    }
    SetMemoText(DescMemo, m_board.Description);
    SetMemoText(CommentMemo, m_board.Comment);
    CloseButton->setText(m_board.CloseCaption);
    CancelLeftButton->setEnabled(m_board.CancelEnabled);
}
