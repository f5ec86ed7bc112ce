#include "rating/ratingwindow.h"

#include "core/uisupport.h"
#include "explanation/mainwindow.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// A horizontal scroll bar that moves by 1 for every arrow, track click and
// key, as the rating scale was designed: Left, Up and Page Up decrease it,
// Right, Down and Page Down increase it, Home and End go to the ends. Qt
// inverts a horizontal bar's keys by default, and even uninverted it lets Up
// and Page Up increase, so the vertical keys are mapped here.
class RatingScrollBar : public QScrollBar {
public:
    explicit RatingScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
    {
        setRange(ScrollPosition::Min, ScrollPosition::Max);
        setSingleStep(1);
        setPageStep(1);
        setInvertedControls(false);
        // Scroll bars take no focus by default; these are tab stops.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
        }
        event->accept();
    }
};

QPalette WithBase(QPalette palette, const QColor &base)
{
    palette.setColor(QPalette::Base, base);  // every colour group, disabled too
    return palette;
}

// The read-only value boxes are disabled, so their text is greyed; the
// greyed text of the default style all but vanishes on the 3-D light
// background, and the participant must still read the past ratings. This is
// the grey that disabled edit boxes have on the system the window was
// designed for.
const QColor GreyedText(109, 109, 109);

QPalette ValueBoxPalette(QPalette palette, const QColor &base)
{
    palette = WithBase(palette, base);
    palette.setColor(QPalette::Disabled, QPalette::Text, GreyedText);
    return palette;
}

// The widest value, "100", fits the slider's value box in the designed face;
// its stand-in here is wider, so the font is narrowed just enough.
QFont FittedValueFont(QLineEdit *box, QFont font)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // QLineEdit keeps 2 pixels inside its frame on each side and 1 for the caret.
    const int room = box->width() - 2 * frame - 2 * 2 - 1;
    const int needed = QFontMetrics(font).horizontalAdvance(QStringLiteral("100"));
    if (needed > room)
        font.setStretch(std::max(50, 100 * room / needed));
    return font;
}

void SetLineText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

}  // namespace

TForm3::TForm3(WindowSet &forms) : m_forms(forms), m_sequence(forms.Form1->Data(), *this)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("負担評価"));
    setFont(DesignFont(FaceTahoma, 11));
    resize(531, 531);
    BuildControls();
    MirrorDisplay();
}

void TForm3::BuildControls()
{
    const QFont itemFont = DesignFont(FacePGothic, 16, true);

    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(8, 8, 14, 21);
    Label6->setFont(DesignFont(FacePGothic, 21, true));

    auto makeMemo = [this](const char *name, int top, int height, QString RatingDisplay::*text) {
        auto *memo = new QPlainTextEdit(this);
        memo->setObjectName(QString::fromLatin1(name));
        memo->setGeometry(40, top, 401, height);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab leaves the box instead of typing a tab character.
        memo->setTabChangesFocus(true);
        // Typed text stays on display only; see makeItemEdit.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, text] {
            if (!m_mirroring)
                m_sequence.Display().*text = memo->toPlainText();
        });
        return memo;
    };
    DescEdit = makeMemo("DescEdit", 8, 68, &RatingDisplay::DescEdit);
    CommentEdit = makeMemo("CommentEdit", 89, 43, &RatingDisplay::CommentEdit);

    auto makeItemEdit = [this, &itemFont](const char *name, int left, int top, int width, QString RatingDisplay::*text) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(left, top, width, 24);
        edit->setFont(itemFont);
        edit->setPalette(WithBase(edit->palette(), ColorSkyBlue));
        // What the participant types here is only on display, until the next
        // item step or opening replaces it; it is kept until then.
        connect(edit, &QLineEdit::textEdited, this,
                [this, text](const QString &typed) { m_sequence.Display().*text = typed; });
        return edit;
    };
    ItemNameEdit = makeItemEdit("ItemNameEdit", 40, 138, 401, &RatingDisplay::ItemNameEdit);
    DescLeftEdit = makeItemEdit("DescLeftEdit", 40, 168, 193, &RatingDisplay::DescLeftEdit);
    DescRightEdit = makeItemEdit("DescRightEdit", 248, 168, 193, &RatingDisplay::DescRightEdit);
    // The anchors are reached with the mouse only.
    DescLeftEdit->setFocusPolicy(Qt::ClickFocus);
    DescRightEdit->setFocusPolicy(Qt::ClickFocus);

    CurrValueScrollBar = new RatingScrollBar(this);
    CurrValueScrollBar->setObjectName(QStringLiteral("CurrValueScrollBar"));
    CurrValueScrollBar->setGeometry(41, 198, 400, 65);
    connect(CurrValueScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
        if (!m_mirroring)
            Handle([&] { m_sequence.Display().CurrValueScrollBar.SetPosition(position); });
    });

    // Qt's palette role for the system's 3-D light colour.
    const QColor light3D = palette().color(QPalette::Midlight);

    CurrValueEdit = new QLineEdit(this);
    CurrValueEdit->setObjectName(QStringLiteral("CurrValueEdit"));
    CurrValueEdit->setGeometry(447, 206, 60, 45);
    CurrValueEdit->setFont(FittedValueFont(CurrValueEdit, DesignFont(FaceTahoma, 31, true)));
    CurrValueEdit->setPalette(ValueBoxPalette(CurrValueEdit->palette(), light3D));
    CurrValueEdit->setEnabled(false);

    Label7 = new QLabel(QStringLiteral("このスライダーを操作してください"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(160, 269, 168, 12);
    Label7->setFont(DesignFont(FacePGothic, 12));

    PrevItemButton = new QPushButton(QStringLiteral("前の項目"), this);
    PrevItemButton->setObjectName(QStringLiteral("PrevItemButton"));
    PrevItemButton->setGeometry(40, 287, 75, 38);
    connect(PrevItemButton, &QPushButton::clicked, this, [this] { Handle([&] { m_sequence.PrevItemButtonClick(); }); });

    NextItemButton = new QPushButton(QStringLiteral("次の項目"), this);
    NextItemButton->setObjectName(QStringLiteral("NextItemButton"));
    NextItemButton->setGeometry(144, 287, 249, 38);
    NextItemButton->setFont(DesignFont(FaceTahoma, 13, true));
    connect(NextItemButton, &QPushButton::clicked, this, [this] { Handle([&] { m_sequence.NextItemButtonClick(); }); });

    CloseButton = new QPushButton(QStringLiteral("評価終了"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(432, 287, 75, 38);
    connect(CloseButton, &QPushButton::clicked, this, [this] { Handle([&] { m_sequence.CloseButtonClick(); }); });

    GroupBox1 = new QGroupBox(QStringLiteral("過去の評価 （操作できません）"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 346, 499, 177);

    struct RowLayout {
        const char *label, *bar, *number;
        int labelTop, labelWidth, barTop, numberTop;
    };
    static constexpr std::array<RowLayout, 5> layout = {{
        {"Label1", "ValueRScrollBar", "ValueREdit", 30, 10, 32, 33},
        {"Label2", "ValueAScrollBar", "ValueAEdit", 57, 11, 59, 59},
        {"Label3", "ValueBScrollBar", "ValueBEdit", 85, 9, 86, 86},
        {"Label4", "ValueCScrollBar", "ValueCEdit", 112, 10, 113, 113},
        {"Label5", "ValueDScrollBar", "ValueDEdit", 140, 11, 140, 140},
    }};
    for (int task = 0; task <= RatingSequence::LastTask; ++task) {
        const RowLayout &at = layout[task];
        RowControls &row = m_rows[task];

        row.label = new QLabel(GroupBox1);
        row.label->setObjectName(QString::fromLatin1(at.label));
        row.label->setGeometry(17, at.labelTop, at.labelWidth, 19);
        row.label->setFont(DesignFont(FaceTahoma, 16));

        row.bar = new RatingScrollBar(GroupBox1);
        row.bar->setObjectName(QString::fromLatin1(at.bar));
        row.bar->setGeometry(32, at.barTop, 400, 21);
        row.bar->setCursor(Qt::ForbiddenCursor);
        connect(row.bar, &QScrollBar::valueChanged, this, [this, task](int position) {
            if (!m_mirroring)
                Handle([&] { m_sequence.Display().Rows[task].Bar.SetPosition(position); });
        });

        row.number = new QLineEdit(GroupBox1);
        row.number->setObjectName(QString::fromLatin1(at.number));
        row.number->setGeometry(439, at.numberTop, 42, 24);
        row.number->setFont(DesignFont(FaceTahoma, 13));
        row.number->setPalette(ValueBoxPalette(row.number->palette(), light3D));
        row.number->setEnabled(false);
    }
    Label1 = m_rows[0].label;
    Label2 = m_rows[1].label;
    Label3 = m_rows[2].label;
    Label4 = m_rows[3].label;
    Label5 = m_rows[4].label;
    ValueRScrollBar = m_rows[0].bar;
    ValueAScrollBar = m_rows[1].bar;
    ValueBScrollBar = m_rows[2].bar;
    ValueCScrollBar = m_rows[3].bar;
    ValueDScrollBar = m_rows[4].bar;
    ValueREdit = m_rows[0].number;
    ValueAEdit = m_rows[1].number;
    ValueBEdit = m_rows[2].number;
    ValueCEdit = m_rows[3].number;
    ValueDEdit = m_rows[4].number;

    // Slider, its value, the history panel (bars, then numbers), the item
    // name, the anchors, the buttons, then the two texts.
    QWidget *const order[] = {CurrValueScrollBar, CurrValueEdit,  ValueRScrollBar, ValueAScrollBar, ValueBScrollBar,
                              ValueCScrollBar,    ValueDScrollBar, ValueREdit,      ValueAEdit,      ValueBEdit,
                              ValueCEdit,         ValueDEdit,     ItemNameEdit,    DescRightEdit,   DescLeftEdit,
                              NextItemButton,     CloseButton,    PrevItemButton,  DescEdit,        CommentEdit};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm3::FormCreate()
{
    DoReset();
    // The right anchor ends under the right end of the slider, as the left
    // one begins under its left end.
    DescRightEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TForm3::DoReset()
{
    m_sequence.DoReset();
    // The sequence now stands at task R, item 1, whatever the window shows:
    // left open, its slider would store the next movement under R and item 1
    // while the participant sees another task and item. Closed, it is
    // refreshed as a whole at its next opening.
    hide();
}

void TForm3::SetTaskId(int n)
{
    Handle([&] { m_sequence.SetTaskId(n); });
}

template <typename Action>
void TForm3::Handle(Action &&action)
{
    RunHandler(this, std::forward<Action>(action));
    MirrorDisplay();
}

void TForm3::MirrorDisplay()
{
    const QScopedValueRollback guard(m_mirroring, true);
    const RatingDisplay &display = m_sequence.Display();

    if (Label6->text() != display.Label6) {
        Label6->setText(display.Label6);
        Label6->adjustSize();
    }
    SetLineText(ItemNameEdit, display.ItemNameEdit);
    SetLineText(DescLeftEdit, display.DescLeftEdit);
    SetLineText(DescRightEdit, display.DescRightEdit);
    SetMemoText(DescEdit, display.DescEdit);
    SetMemoText(CommentEdit, display.CommentEdit);
    CurrValueScrollBar->setValue(display.CurrValueScrollBar.Position());
    SetLineText(CurrValueEdit, display.CurrValueEdit);

    for (int task = 0; task <= RatingSequence::LastTask; ++task) {
        const HistoryRow &model = display.Rows[task];
        const RowControls &row = m_rows[task];
        if (row.label->text() != model.Caption)
            row.label->setText(model.Caption);
        row.label->setVisible(model.Visible);
        row.bar->setVisible(model.Visible);
        row.number->setVisible(model.Visible);
        row.bar->setValue(model.Bar.Position());
        SetLineText(row.number, model.Number);
    }
}

void TForm3::ShowEndOfItemsMessage(const QString &text)
{
    ShowMessage(this, text);
}

void TForm3::CloseWindow()
{
    close();
}

void TForm3::FocusCurrValueScrollBar()
{
    CurrValueScrollBar->setFocus();
}
