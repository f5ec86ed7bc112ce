#include <QTest>
class TestSoundPlayer : public QObject { Q_OBJECT };
QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
