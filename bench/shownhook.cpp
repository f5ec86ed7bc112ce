// Preloaded into a Qt program (LD_PRELOAD) so that the unmodified program
// reports the moment its first top-level window has been exposed and painted,
// and then ends. The program needs no option of its own for the benchmark,
// and the bare program and zepuwwl are timed by exactly the same means.
//
// What it reports, on the file descriptor named by ZEPUWWL_BENCH_FD (stderr
// when unset), as CLOCK_MONOTONIC nanoseconds:
//   app <ns>     the application object is being constructed (libraries
//                loaded, static initialisers run)
//   shown <ns>   the first window is on screen: its expose event and the
//                paint it triggers are done
// The process then ends at once with _exit(0): tearing the program down is
// not part of its start-up, and the peak memory is already reached.
// With ZEPUWWL_BENCH_SMAPS=FILE it first copies /proc/self/smaps to FILE, to
// see where the memory went (libraries, fonts, heap); with
// ZEPUWWL_BENCH_GRAB=FILE.png it saves what the screen shows of the window at
// that moment, to check that "shown" means painted.

#include "bench/benchreport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

void SaveMemoryMap()
{
    const QByteArray target = qgetenv("ZEPUWWL_BENCH_SMAPS");
    if (target.isEmpty())
        return;
    QFile maps(QStringLiteral("/proc/self/smaps"));
    QFile out(QString::fromLocal8Bit(target));
    if (maps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(maps.readAll());
}

void SaveScreenshot(QWindow *window)
{
    const QString target = qEnvironmentVariable("ZEPUWWL_BENCH_GRAB");
    if (target.isEmpty() || !window)
        return;
    window->screen()->grabWindow(window->winId()).save(target);
}

class ShownWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                m_done = true;
                // Queued behind the expose event itself, which paints the
                // window and flushes it to the screen synchronously.
                QTimer::singleShot(0, [shown = QPointer<QWindow>(window)] {
                    bench::ReportPoint("shown");
                    SaveMemoryMap();
                    SaveScreenshot(shown);
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_done = false;
};

void InstallWatcher()
{
    bench::ReportPoint("app");
    QCoreApplication::instance()->installEventFilter(new ShownWatcher(QCoreApplication::instance()));
}

}  // namespace

// Runs while the application object is constructed, before main() can do
// anything with it.
Q_COREAPP_STARTUP_FUNCTION(InstallWatcher)
