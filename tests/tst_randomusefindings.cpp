// What the random-use test found, each kept as a short reproduction through
// the real controls. A case marked with QEXPECT_FAIL shows a fault that is
// still there: once it is mended, the mark comes off.
#include "explanation/mainwindow.h"
#include "rating/ratingwindow.h"
#include "results/resultswindow.h"
#include "testsupport/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

void Click(QWidget *window, const char *name)
{
    QPushButton *button = Control<QPushButton>(window, name);
    QVERIFY2(button->isVisible() && button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class TestRandomUseFindings : public QObject {
    Q_OBJECT
private slots:
    void sliderAfterResetStoresWhatTheWindowShows();
};

// Found by the first runs of the random-use test (seed 20261215): "初期化"
// rewound the rating sequence to task R, item 1 but left the open rating
// window showing the task and item it showed before, so the next slider
// movement stored the participant's rating of the item on screen as task R's
// score for item 1. The reset now closes the rating window; the next opening
// shows the task chosen, from item 1, and stores what it shows.
void TestRandomUseFindings::sliderAfterResetStoresWhatTheWindowShows()
{
    FixtureProgram fixture(SampleIni(1, 4));
    fixture.program->Show();
    const WindowSet &forms = fixture.Forms();

    Click(forms.Form1, "Button4");  // task A
    for (int step = 0; step < 3; ++step)
        Click(forms.Form3, "NextItemButton");  // item 4
    Click(forms.Form1, "Button1");
    Click(forms.Form4, "ResetButton");
    QVERIFY(!forms.Form3->isVisible());

    Click(forms.Form1, "Button5");  // task B
    const QString shown = Control<QLabel>(forms.Form3, "Label6")->text() + QLatin1Char(' ') +
                          Control<QLineEdit>(forms.Form3, "ItemNameEdit")->text();
    QCOMPARE(shown, QStringLiteral("B 項目1"));
    QTest::keyClick(Control<QScrollBar>(forms.Form3, "CurrValueScrollBar"), Qt::Key_Right);

    const QuestionnaireData &data = forms.Form1->Data();
    QStringList changed;
    const char *const letters[] = {"R", "A", "B", "C", "D"};
    for (int task = 0; task <= 4; ++task) {
        for (int item = 1; item <= 6; ++item) {
            if (data.GetScore(task, item) != 50)
                changed << QStringLiteral("%1 %2").arg(QLatin1String(letters[task]), data.GetTitle(item));
        }
    }
    QCOMPARE(changed, QStringList{shown});
}

ZEPUWWL_WINDOW_TEST_MAIN(TestRandomUseFindings)
#include "tst_randomusefindings.moc"
