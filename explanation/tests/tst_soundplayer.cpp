/*
 * Tests how QtSoundPlayer picks its source. Play is given a path, and CurrentSource must become
 * that file's URL when the file is a playable WAV, or AlertSource otherwise, including a later
 * fallback when the player itself rejects a file. Wave builds small RIFF files in memory, and
 * WriteFile puts them in a temporary directory laid out like the program's, with a WAV folder
 * reached through WavePath. realSoundComesOut runs only under a test sound server. There
 * SinkRecorder records the null sink's monitor with sox while the player plays, and Rms measures
 * the recordings to show that sound came out and later stopped.
 */
#include "explanation/qtsoundplayer.h"
#include "explanation/wavefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// Empty when the variable is unset; realSoundComesOut skips in that case.
QString SourceDir()
{
    return qEnvironmentVariable("ZEPUWWL_SOURCE_DIR");
}

// The bundled explanation of item 1, found as the program finds it.
QString BundledExplanation()
{
    // WavePath uses only the folder of its first argument, so this is SourceDir()/WAV/md.wav.
    return WavePath(SourceDir() + QStringLiteral("/zepuwwl"), QStringLiteral("md.wav"));
}

// Builds a mono 16 kHz WAV with a 16-byte fmt chunk and dataBytes bytes of 0x20. Byte rate and
// block align come from bits / 8, so 24 bits gives 48000 and 3.
QByteArray Wave(quint16 format, quint16 bits, int dataBytes)
{
    auto le16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    auto le32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    const quint32 rate = 16000;
    const QByteArray fmt =
        le16(format) + le16(1) + le32(rate) + le32(rate * bits / 8) + le16(bits / 8) + le16(bits);
    const QByteArray body = "WAVE" + QByteArray("fmt ") + le32(fmt.size()) + fmt + "data" + le32(dataBytes)
                            + QByteArray(dataBytes, '\x20');
    // The RIFF size counts everything after its own 8-byte header, which is the body.
    return "RIFF" + le32(body.size()) + body;
}

// A failed QVERIFY or QCOMPARE returns from this helper only; the calling test runs on but is
// already marked as failed.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Records the test sound server's null output through its monitor, as the
// platform notes describe: a silent stream keeps the sink running, and one
// short warm-up capture flushes what the monitor held before.
class SinkRecorder {
public:
    // Order matters. The silent pacat stream, fed endless zeros from /dev/zero, starts first. Then
    // a blocking 0.1 s sox capture drains the monitor, so later recordings begin with fresh
    // output.
    explicit SinkRecorder(const QString &sink) : m_monitor(sink + QStringLiteral(".monitor"))
    {
        m_keepAlive.setStandardInputFile(QStringLiteral("/dev/zero"));
        m_keepAlive.start(QStringLiteral("pacat"), {"--playback", "--latency-msec=20", "--raw", "--format=s16le",
                                                    "--rate=44100", "--channels=2"});
        m_keepAlive.waitForStarted();
        QProcess::execute(QStringLiteral("sox"), {"-q", "-t", "pulseaudio", m_monitor, "-n", "trim", "0", "0.1"});
    }
    // Kills the silent stream and waits for it, so no pacat outlives the test.
    ~SinkRecorder()
    {
        m_keepAlive.kill();
        m_keepAlive.waitForFinished();
    }

    // Starts recording seconds of output into path; returns once sox runs.
    bool Start(const QString &path, double seconds)
    {
        // sox stops by itself after the trim length; Finish does the waiting.
        m_recording.start(QStringLiteral("sox"), {"-q", "-t", "pulseaudio", m_monitor, path, "trim", "0",
                                                  QString::number(seconds)});
        return m_recording.waitForStarted();
    }
    // Keeps the event loop running (the player needs it) until sox is done.
    bool Finish()
    {
        // A 20 s cap makes a stuck sox fail the test instead of hanging it.
        QDeadlineTimer deadline(20000);
        while (m_recording.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        // Both a timeout and a nonzero exit code count as failure.
        return m_recording.state() == QProcess::NotRunning && m_recording.exitCode() == 0;
    }

private:
    // The PulseAudio source name: the sink name plus ".monitor".
    QString m_monitor;
    QProcess m_keepAlive;
    QProcess m_recording;
};

// The RMS amplitude of part of a recording (0 = silence), or -1 when sox
// cannot tell.
double Rms(const QString &path, double from, double length)
{
    // sox's stat effect reports on standard error. A report without an RMS line, for example for a
    // missing file, gives -1.
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {path, "-n", "trim", QString::number(from), QString::number(length), "stat"});
    sox.waitForFinished();
    const QString report = QString::fromLocal8Bit(sox.readAllStandardError());
    const auto match = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.eE+-]+)")).match(report);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}
}  // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT
private slots:
    void alertIsShippedInsideTheProgram();
    void chosenSound_data();
    void chosenSound();
    void unplayableFileFallsBackOnError();
    void realSoundComesOut();
};

void TestSoundPlayer::alertIsShippedInsideTheProgram()
{
    QtSoundPlayer player;  // registers the resource
    QFile alert(QStringLiteral(":/zepuwwl/alert.wav"));
    QVERIFY(alert.open(QIODevice::ReadOnly));
    QVERIFY(IsPlayableWave(alert));
}

void TestSoundPlayer::chosenSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // null: no file written
    QTest::addColumn<bool>("alert");

    // Only 8- and 16-bit integer PCM must play as itself.
    QTest::newRow("16-bit PCM") << "ok.wav" << Wave(1, 16, 8000) << false;
    QTest::newRow("8-bit PCM") << "ok8.wav" << Wave(1, 8, 8000) << false;
    // From here on every row must give the alert: a file that does not exist, the WAV folder
    // itself, a RIFF file that is not WAVE, 32-bit float and 24-bit PCM.
    QTest::newRow("missing file") << "missing.wav" << QByteArray() << true;
    // An empty name makes WavePath return the WAV folder with a trailing slash. That folder
    // exists, because the test creates it, but it is not a file.
    QTest::newRow("empty name: the WAV folder") << "" << QByteArray() << true;
    QTest::newRow("junk") << "junk.wav" << QByteArray("RIFF\x10\0\0\0junk", 12) << true;
    QTest::newRow("float") << "float.wav" << Wave(3, 32, 8000) << true;
    QTest::newRow("24-bit") << "deep.wav" << Wave(1, 24, 8001) << true;
}

void TestSoundPlayer::chosenSound()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, alert);

    QTemporaryDir dir;
    // Without this folder the empty-name row would name nothing, and WriteFile could not create
    // the other rows' files.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("WAV")));
    const QString path = WavePath(dir.filePath(QStringLiteral("zepuwwl")), name);
    // A null QByteArray marks the rows where no file is written.
    if (!bytes.isNull())
        WriteFile(path, bytes);

    QtSoundPlayer player;
    player.Play(path);
    // Compared at once, without running the event loop, so the choice must already be made inside
    // Play.
    QCOMPARE(player.CurrentSource(), alert ? QtSoundPlayer::AlertSource() : QUrl::fromLocalFile(path));
}

void TestSoundPlayer::unplayableFileFallsBackOnError()
{
    // Passes the header check but the player rejects it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.wav"));
    // 0xFFFE is the extensible format tag, which the header check accepts. Its 16-byte fmt chunk
    // here has none of that format's extension fields.
    WriteFile(path, Wave(0xFFFE, 16, 8000));
    QtSoundPlayer player;
    player.Play(path);
    // The rejection arrives later, so the comparison is retried for up to 3 s while events run.
    QTRY_COMPARE_WITH_TIMEOUT(player.CurrentSource(), QtSoundPlayer::AlertSource(), 3000);
}

void TestSoundPlayer::realSoundComesOut()
{
    const QString sink = qEnvironmentVariable("ZEPUWWL_TEST_SINK");
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || sink.isEmpty())
        QSKIP("no test sound server: scripts/test.sh provides one");
    if (SourceDir().isEmpty())
        QSKIP("ZEPUWWL_SOURCE_DIR is not set (ctest sets it)");

    QTemporaryDir dir;
    // Built before the player, so the sink is kept running and flushed before anything plays.
    SinkRecorder recorder(sink);
    QtSoundPlayer player;

    // A bundled explanation.
    const QString spoken = dir.filePath(QStringLiteral("spoken.wav"));
    QVERIFY(recorder.Start(spoken, 2.5));
    // The 300 ms pause gives sox time to start capturing before the sound begins.
    QTest::qWait(300);
    player.Play(BundledExplanation());
    QVERIFY(recorder.Finish());
    QCOMPARE(player.CurrentSource(), QUrl::fromLocalFile(BundledExplanation()));
    QVERIFY2(Rms(spoken, 0, 2.5) > 0.001, "the explanation was not heard");

    // A missing file, while the explanation (about 30 s long) still plays:
    // the alert replaces it, and after the alert's short beeps all is quiet.
    const QString alert = dir.filePath(QStringLiteral("alert.wav"));
    QVERIFY(recorder.Start(alert, 2.5));
    QTest::qWait(300);
    // No file by that name exists in the temporary directory, so this Play must switch to the
    // alert.
    player.Play(dir.filePath(QStringLiteral("WAV/missing.wav")));
    QVERIFY(recorder.Finish());
    QCOMPARE(player.CurrentSource(), QtSoundPlayer::AlertSource());
    // 1.6 s plus 0.9 s reaches the 2.5 s end of the recording. That late stretch must be near
    // silence, showing that the explanation stopped instead of playing under the alert.
    QVERIFY2(Rms(alert, 0, 1.2) > 0.001, "the alert was not heard");
    QVERIFY2(Rms(alert, 1.6, 0.9) < 0.0005, "the explanation went on under the alert");
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
