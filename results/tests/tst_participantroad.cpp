// One participant's whole road through the real controls of the four
// windows, from the first explanation to the saved results file, compared
// byte for byte with a file worked out by hand (data/participant-road.csv):
//
// ranking, positions 1 to 6: items 4, 2, 6, 1, 3, 5
//   ranks of items 1..6:   4, 2, 5, 1, 6, 3   weights: 3, 5, 2, 6, 1, 4 (sum 21)
// R: 51..56   SUM 153+260+106+324+55+224 = 1122   WWL 53.43 (53.428...)
// A: 10..60   SUM 30+100+60+240+50+240   = 720    WWL 34.29 (34.285...)
// B: all 100  SUM 2100                            WWL 100.00
// C: all 0    SUM 0                               WWL 0.00
// D: all 43   SUM 43 x 21 = 903                   WWL 43.00
// name "山田P01": 山 and 田 two bytes each in code page 932.
#include "explanation/mainwindow.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resultswindow.h"
#include "testsupport/testsupport.h"

#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace {

void click(QWidget *window, const char *name)
{
    QPushButton *button = Control<QPushButton>(window, name);
    QVERIFY2(button->isVisible() && button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestParticipantRoad : public QObject {
    Q_OBJECT
private slots:
    void fromFirstExplanationToSavedFile();
};

void TestParticipantRoad::fromFirstExplanationToSavedFile()
{
    FixtureProgram fixture(SampleIni(1, 4));
    fixture.program->Show();
    const WindowSet &forms = fixture.Forms();
    QWidget *main = forms.Form1;

    // 1. Explanation: six steps with sound, the seventh announces the ranking.
    for (int step = 1; step <= 6; ++step)
        click(main, "ListenButton");
    QString message;
    AcceptNextMessageBox(&message);
    click(main, "ListenButton");
    QCOMPARE(message, QStringLiteral("順位決定に進んでください"));
    QCOMPARE(fixture.sound.played.size(), 6);

    // 2. Ranking.
    click(main, "SortingButton");
    QVERIFY(forms.Form2->isVisible());
    const char *left[] = {"L4Button", "L2Button", "L6Button", "L1Button", "L3Button", "L5Button"};
    const char *right[] = {"R1Button", "R2Button", "R3Button", "R4Button", "R5Button", "R6Button"};
    for (int p = 0; p < 6; ++p) {
        click(forms.Form2, left[p]);
        click(forms.Form2, right[p]);
    }
    QCOMPARE(Control<QPushButton>(forms.Form2, "CloseButton")->text(), QStringLiteral("終了"));
    click(forms.Form2, "CloseButton");
    QVERIFY(!forms.Form2->isVisible());

    // 3. Rating: the rehearsal and tasks A to D, six items each, with the keys.
    QScrollBar *slider = Control<QScrollBar>(forms.Form3, "CurrValueScrollBar");
    const auto rate = [&](const char *button, const std::function<void(int item)> &moveSlider) {
        click(main, button);
        QVERIFY(forms.Form3->isVisible());
        for (int item = 1; item <= 6; ++item) {
            moveSlider(item);
            if (item == 6)
                AcceptNextMessageBox(&message);
            click(forms.Form3, "NextItemButton");
        }
        QCOMPARE(message, QStringLiteral("お疲れさまでした"));
        QVERIFY(!forms.Form3->isVisible());
    };
    const auto keys = [&](Qt::Key key, int times) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider, key);
    };
    rate("EvaluateButton", [&](int item) { keys(Qt::Key_Right, item); });
    rate("Button4", [&](int item) {
        keys(Qt::Key_Home, 1);
        keys(Qt::Key_PageDown, 10 * item);
    });
    rate("Button5", [&](int) { keys(Qt::Key_End, 1); });
    rate("Button6", [&](int) { keys(Qt::Key_Home, 1); });
    rate("Button7", [&](int) { keys(Qt::Key_Left, 7); });

    // 4. Results: the name typed key by key, then saved through the dialog.
    click(main, "Button1");
    QVERIFY(forms.Form4->isVisible());
    QLineEdit *name = Control<QLineEdit>(forms.Form4, "NameEdit");
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    // Kanji arrive from the input method, committed one at a time.
    for (const QString &kanji : {QStringLiteral("山"), QStringLiteral("田")}) {
        QInputMethodEvent commit;
        commit.setCommitString(kanji);
        QApplication::sendEvent(name, &commit);
    }
    QTest::keyClicks(name, QStringLiteral("P01"));
    QCOMPARE(name->text(), QStringLiteral("山田P01"));

    const QString path = fixture.dir.filePath(QStringLiteral("saved/wwl-山田P01.csv"));
    QVERIFY(QDir(fixture.Folder()).mkdir(QStringLiteral("saved")));
    QString proposed;
    AnswerSaveDialog([&](const QString &offered) {
        proposed = offered;
        return path;
    });
    click(forms.Form4, "SaveButton");
    QCOMPARE(proposed, QStringLiteral("wwl-山田P01.csv"));

    QFile expected(QFINDTESTDATA("data/participant-road.csv"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(readAll(path), expected.readAll());
}

ZEPUWWL_WINDOW_TEST_MAIN(TestParticipantRoad)
#include "tst_participantroad.moc"
