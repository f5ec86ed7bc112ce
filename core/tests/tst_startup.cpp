/*
 * Checks how the program starts and how long its windows live. After Show only the main window is
 * visible, and each of the four windows carries its designed caption. The configuration is read
 * before the other windows exist. Closing the main window ends the event loop even while other
 * windows are open, and closing any other window only hides it, so it can be shown again. Each
 * test builds its own fixture from the sample configuration.
 */
#include "explanation/mainwindow.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resultswindow.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QTimer>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void onlyTheMainWindowIsShown();
    void closingTheMainWindowEndsTheProgram();
    void closingAnotherWindowOnlyHidesIt();
};

void TestStartup::onlyTheMainWindowIsShown()
{
    FixtureProgram fixture(SampleIni());
    fixture.program->Show();
    const WindowSet &forms = fixture.Forms();
    QVERIFY(forms.Form1->isVisible());
    QVERIFY(!forms.Form2->isVisible());
    QVERIFY(!forms.Form3->isVisible());
    QVERIFY(!forms.Form4->isVisible());
    QCOMPARE(forms.Form1->windowTitle(), QStringLiteral("NASA-TLX for ZEPU (101027)"));
    QCOMPARE(forms.Form2->windowTitle(), QStringLiteral("順位付け"));
    QCOMPARE(forms.Form3->windowTitle(), QStringLiteral("負担評価"));
    QCOMPARE(forms.Form4->windowTitle(), QStringLiteral("結果の表示と保存"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("NASA-TLX for ZEPU"));
    // The configuration was read before the other windows were created.
    QCOMPARE(forms.Form1->Data().GetTitle(3), QStringLiteral("項目3"));
    QCOMPARE(forms.Form1->Data().GetScore(4, 6), 50);
}

void TestStartup::closingTheMainWindowEndsTheProgram()
{
    FixtureProgram fixture(SampleIni());
    fixture.program->Show();
    fixture.Forms().Form2->show();
    fixture.Forms().Form4->show();
    // The close is queued with no delay, so it runs only after exec below has started the event
    // loop. The main window's closeEvent then calls quit, which makes exec return 0.
    QTimer::singleShot(0, fixture.Forms().Form1, &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });  // a hung program fails here
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestStartup::closingAnotherWindowOnlyHidesIt()
{
    FixtureProgram fixture(SampleIni());
    fixture.program->Show();
    QWidget *ranking = fixture.Forms().Form2;
    ranking->show();
    // The close is accepted, yet the same widget is shown again below, so closing hid it rather
    // than destroying it.
    QVERIFY(ranking->close());
    QVERIFY(!ranking->isVisible());
    QVERIFY(fixture.Forms().Form1->isVisible());
    ranking->show();
    QVERIFY(ranking->isVisible());
}

ZEPUWWL_WINDOW_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
