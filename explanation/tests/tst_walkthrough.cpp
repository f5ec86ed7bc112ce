/*
 * Tests Walkthrough's stepping and the WAV header check without real audio. Recorder implements
 * SoundPlayer by listing each path it is asked to play. Fixture connects a Walkthrough to it, to
 * six items of sample texts and to a message callback that logs every text. Press clicks the step
 * button a number of times, and Colors turns the six item boxes into a string such as "WR---W".
 * The step table follows one walkthrough from the first press into the silent second pass. Further
 * tests cover the order of message and step, resets, an empty configuration, and IsPlayableWave on
 * buffers and files.
 */
#include "core/questionnairedata.h"
#include "explanation/soundplayer.h"
#include "explanation/walkthrough.h"
#include "explanation/wavefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

#include <functional>

namespace {
class Recorder : public SoundPlayer {
public:
    // Nothing is checked or played, so the walkthrough's exact paths can be compared.
    void Play(const QString &path) override { played << path; }
    QStringList played;
};

// WavePath takes this path's folder, /opt/q, so every sound lands in /opt/q/WAV, as SoundOf
// expects.
const QString ProgramFile = QStringLiteral("/opt/q/zepuwwl");
// Must match the prompt in walkthrough.cpp exactly.
const QString Prompt = QStringLiteral("聞き終わったら「次の説明」を押してください。");
const QString GoToRanking = QStringLiteral("順位決定に進んでください");

// Each item n gets texts ending in n and the sound itemn.wav, so every view field shows which item
// it came from.
QuestionnaireData SampleData()
{
    QuestionnaireData data;
    for (int n = 1; n <= 6; ++n) {
        ItemTexts texts;
        texts.Title = QStringLiteral("項目%1").arg(n);
        texts.Description = QStringLiteral("説明%1").arg(n);
        texts.Comment = QStringLiteral("補足%1").arg(n);
        texts.WaveFile = QStringLiteral("item%1.wav").arg(n);
        data.SetItemTexts(n, texts);
    }
    return data;
}

QString SoundOf(int item)
{
    return QStringLiteral("/opt/q/WAV/item%1.wav").arg(item);
}

// A walkthrough over the sample data whose messages and sounds are recorded.
struct Fixture {
    QuestionnaireData data = SampleData();
    Recorder sound;
    QStringList messages;
    // Optional hook run inside the message callback, so a test can look at the state while the box
    // would be open.
    std::function<void()> duringMessage;
    // Declared last, so data, sound and the callback's targets exist before Walkthrough is built.
    // The lambda captures this, so a copied Fixture would still write into the original's members.
    Walkthrough walk{data, sound, ProgramFile, [this](const QString &text) {
                         messages << text;
                         if (duringMessage)
                             duringMessage();
                     }};

    void Press(int times)
    {
        for (int i = 0; i < times; ++i)
            walk.ListenButtonClick();
    }
    // Index 0 of ItemColors is skipped. A box reads '-' until a step first marks it.
    QString Colors() const
    {
        QString colors;
        for (int n = 1; n <= 6; ++n) {
            switch (walk.View().ItemColors[n]) {
            case ItemBoxColor::Default: colors += QLatin1Char('-'); break;
            case ItemBoxColor::White: colors += QLatin1Char('W'); break;
            case ItemBoxColor::Red: colors += QLatin1Char('R'); break;
            }
        }
        return colors;
    }
};

// A WAV file in memory: format tag, channels, bits, then the data chunk.
QByteArray Wave(quint16 format, quint16 channels, quint16 bits, int dataBytes, const QByteArray &before = {})
{
    auto le16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    auto le32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    const quint32 rate = 16000;
    // Byte rate and block align follow channels and bits; for example, 8-bit stereo gives 32000
    // and 2.
    QByteArray fmt = le16(format) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8)
                     + le16(channels * bits / 8) + le16(bits);
    // before is placed ahead of the fmt chunk, so the check's skipping of other chunks can be
    // tested.
    QByteArray body = "WAVE" + before + "fmt " + le32(fmt.size()) + fmt + "data" + le32(dataBytes)
                      + QByteArray(dataBytes, '\x10');
    return "RIFF" + le32(body.size()) + body;
}
}  // namespace

class TestWalkthrough : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void messageComesBeforeTheStepTakesPlace();
    void resetInTheMiddleKeepsTheMarks();
    void resetAfterTheFirstPassPlaysAgain();
    void emptyConfigurationStillSteps();
    void playableWave_data();
    void playableWave();
    void playableWaveFromFile();
};

void TestWalkthrough::steps_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("messageBoxes");
    QTest::addColumn<QStringList>("sounds");

    // Item 6 is white from the first press, because the box before item 1 is taken to be item 6.
    QTest::newRow("first press") << 1 << 1 << false << "R----W" << Prompt << 0 << QStringList{SoundOf(1)};
    QTest::newRow("second press") << 2 << 2 << false << "WR---W" << Prompt << 0
                                  << QStringList{SoundOf(1), SoundOf(2)};
    QTest::newRow("fifth press keeps the prompt") << 5 << 5 << false << "WWWWRW" << Prompt << 0
                                                  << QStringList{SoundOf(1), SoundOf(2), SoundOf(3), SoundOf(4),
                                                                 SoundOf(5)};
    // Only items 1 to 5 show the prompt.
    QTest::newRow("sixth press clears the prompt")
        << 6 << 6 << false << "WWWWWR" << QString() << 0
        << QStringList{SoundOf(1), SoundOf(2), SoundOf(3), SoundOf(4), SoundOf(5), SoundOf(6)};
    // Press seven wraps to item 1, sets done and shows the first message. No further sound plays,
    // so the list stays at six.
    QTest::newRow("seventh press starts the silent pass")
        << 7 << 1 << true << "RWWWWW" << Prompt << 1
        << QStringList{SoundOf(1), SoundOf(2), SoundOf(3), SoundOf(4), SoundOf(5), SoundOf(6)};
    QTest::newRow("twelfth press, silent") << 12 << 6 << true << "WWWWWR" << QString() << 1
                                           << QStringList{SoundOf(1), SoundOf(2), SoundOf(3), SoundOf(4),
                                                          SoundOf(5), SoundOf(6)};
    // The second wrap opens a second box.
    QTest::newRow("thirteenth press, message again")
        << 13 << 1 << true << "RWWWWW" << Prompt << 2
        << QStringList{SoundOf(1), SoundOf(2), SoundOf(3), SoundOf(4), SoundOf(5), SoundOf(6)};
}

void TestWalkthrough::steps()
{
    QFETCH(int, presses);
    QFETCH(int, item);
    QFETCH(bool, done);
    QFETCH(QString, colors);
    QFETCH(QString, message);
    QFETCH(int, messageBoxes);
    QFETCH(QStringList, sounds);

    Fixture f;
    f.Press(presses);
    QCOMPARE(f.walk.ListenPos, item);
    QCOMPARE(f.walk.ExplanationDone, done);
    QCOMPARE(f.Colors(), colors);
    const WalkthroughView &view = f.walk.View();
    QCOMPARE(view.Name, QStringLiteral("項目%1").arg(item));
    QCOMPARE(view.Description, QStringLiteral("説明%1").arg(item));
    QCOMPARE(view.Comment, QStringLiteral("補足%1").arg(item));
    QCOMPARE(view.ListenCaption, QStringLiteral("次の説明"));
    QCOMPARE(view.Message, message);
    // QStringList(n, text) holds n copies, one for each message box expected.
    QCOMPARE(f.messages, QStringList(messageBoxes, GoToRanking));
    QCOMPARE(f.sound.played, sounds);
}

void TestWalkthrough::messageComesBeforeTheStepTakesPlace()
{
    Fixture f;
    f.Press(6);
    // prompt starts as "unset" and sounds as -1, so values left unchanged reveal a hook that never
    // ran.
    QString colors, name, prompt = QStringLiteral("unset");
    qsizetype sounds = -1;
    f.duringMessage = [&] {
        colors = f.Colors();
        name = f.walk.View().Name;
        prompt = f.walk.View().Message;
        sounds = f.sound.played.size();
    };
    f.Press(1);
    // While the box is open, item 6 is still what is shown.
    QCOMPARE(colors, QStringLiteral("WWWWWR"));
    QCOMPARE(name, QStringLiteral("項目6"));
    QCOMPARE(prompt, QString());
    QCOMPARE(sounds, 6);
    // Once the callback returns, the step finishes and item 1 is marked.
    QCOMPARE(f.Colors(), QStringLiteral("RWWWWW"));
    QCOMPARE(f.walk.View().Name, QStringLiteral("項目1"));
}

void TestWalkthrough::resetInTheMiddleKeepsTheMarks()
{
    Fixture f;
    f.Press(3);
    // After three presses the boxes read WWR--W.
    f.walk.DoReset();
    QCOMPARE(f.walk.ListenPos, 0);
    QCOMPARE(f.walk.ExplanationDone, false);
    QCOMPARE(f.walk.View().Message, QString());
    // What was shown stays shown.
    QCOMPARE(f.Colors(), QStringLiteral("WWR--W"));
    QCOMPARE(f.walk.View().Name, QStringLiteral("項目3"));
    QCOMPARE(f.walk.View().Comment, QStringLiteral("補足3"));
    QCOMPARE(f.walk.View().ListenCaption, QStringLiteral("次の説明"));

    f.sound.played.clear();
    // The next press goes to item 1. Box 1 turns red and box 6 is set white again, while box 3
    // keeps its old red mark; item 1's sound plays.
    f.Press(1);
    QCOMPARE(f.Colors(), QStringLiteral("RWR--W"));
    QCOMPARE(f.sound.played, QStringList{SoundOf(1)});
    f.Press(3);
    // Three more presses move the mark to item 4 and whiten boxes 1 to 3 on the way.
    QCOMPARE(f.Colors(), QStringLiteral("WWWR-W"));
}

void TestWalkthrough::resetAfterTheFirstPassPlaysAgain()
{
    Fixture f;
    // Nine presses pass the first wrap, so sound is already off and one message has been shown.
    f.Press(9);
    f.walk.DoReset();
    f.sound.played.clear();
    // The reset cleared ExplanationDone, so items 1 to 6 play again, and the seventh press wraps
    // and shows the second message.
    f.Press(7);
    QCOMPARE(f.sound.played,
             (QStringList{SoundOf(1), SoundOf(2), SoundOf(3), SoundOf(4), SoundOf(5), SoundOf(6)}));
    QCOMPARE(f.messages.size(), 2);
}

void TestWalkthrough::emptyConfigurationStillSteps()
{
    QuestionnaireData data;  // no configuration: every text empty
    Recorder sound;
    // An empty showMessage is allowed; Walkthrough checks it before calling.
    Walkthrough walk(data, sound, ProgramFile, {});
    walk.ListenButtonClick();
    QCOMPARE(walk.View().Name, QString());
    QCOMPARE(walk.View().Message, Prompt);
    // The WAV folder itself: no sound file, so the player gives the alert.
    QCOMPARE(sound.played, QStringList{QStringLiteral("/opt/q/WAV/")});
}

void TestWalkthrough::playableWave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");

    QTest::newRow("16-bit mono") << Wave(1, 1, 16, 200) << true;
    QTest::newRow("8-bit stereo") << Wave(1, 2, 8, 200) << true;
    // A LIST chunk of odd size 5 and its pad byte come before fmt, so the check must skip 5 + 1
    // bytes.
    QTest::newRow("fmt after another chunk")
        << Wave(1, 1, 16, 200, QByteArray("LIST") + QByteArray("\x05\0\0\0abcde\0", 10)) << true;
    QTest::newRow("float") << Wave(3, 1, 32, 200) << false;
    QTest::newRow("24-bit") << Wave(1, 1, 24, 300) << false;
    QTest::newRow("mu-law") << Wave(7, 1, 8, 200) << false;
    QTest::newRow("no channels") << Wave(1, 0, 16, 200) << false;
    // A data chunk that declares zero bytes is rejected.
    QTest::newRow("empty data chunk") << Wave(1, 1, 16, 0) << false;
    // 12 bytes of RIFF header, 8 + 16 of fmt and 8 of data header make 44. The chunk promises 200
    // bytes, but none follow.
    QTest::newRow("data cut off after its header") << Wave(1, 1, 16, 200).left(44) << false;
    // 30 bytes stop 10 bytes into the 16-byte fmt body.
    QTest::newRow("header cut off") << Wave(1, 1, 16, 200).left(30) << false;
    // The copy is changed, so the temporary from Wave is left as it was.
    QTest::newRow("RIFF but not WAVE") << QByteArray(Wave(1, 1, 16, 200)).replace("WAVE", "AVI ") << false;
    QTest::newRow("text") << QByteArray("this is not a sound\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestWalkthrough::playableWave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(IsPlayableWave(buffer), playable);
}

void TestWalkthrough::playableWaveFromFile()
{
    const QString bundled = qEnvironmentVariable("ZEPUWWL_SOURCE_DIR") + QStringLiteral("/WAV/md.wav");
    if (qEnvironmentVariableIsEmpty("ZEPUWWL_SOURCE_DIR"))
        QSKIP("ZEPUWWL_SOURCE_DIR is not set (ctest sets it)");
    QVERIFY(IsPlayableWave(bundled));
    // The folder is refused by the isFile check before any read.
    QVERIFY(!IsPlayableWave(QFileInfo(bundled).absolutePath()));  // a folder
    QVERIFY(!IsPlayableWave(bundled + QStringLiteral(".missing")));
}

// GUILESS, since these tests never create a real player.
QTEST_GUILESS_MAIN(TestWalkthrough)
#include "tst_walkthrough.moc"
