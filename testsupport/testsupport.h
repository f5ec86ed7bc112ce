#pragma once

#include "core/program.h"
#include "explanation/soundplayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Records which sound files would play, instead of playing them.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void Play(const QString &path) override { played << path; }
    QStringList played;
};

// Calls answer with the active modal window (a message box, the save
// dialog ...) from inside its event loop, as soon as there is one, and again
// every few milliseconds as long as answer returns false (not the window it
// waits for). Gives up after timeoutMs.
void AnswerModalWhen(std::function<bool(QWidget *)> answer, int timeoutMs = 10000);

// Calls answer with the next modal window that opens, whatever it is.
void AnswerNextModal(std::function<void(QWidget *)> answer, int timeoutMs = 10000);

// Closes the next modal message box with its default button; its title and
// text go to *title and *text when given.
void AcceptNextMessageBox(QString *text = nullptr, QString *title = nullptr);

// Answers the next save dialog: choose gets the file name the dialog
// proposes and returns the path to type in and confirm with Enter, or an
// empty text to cancel the dialog.
void AnswerSaveDialog(std::function<QString(const QString &proposed)> choose);

// Answers the next modal message box with the given button.
void AnswerNextMessageBox(QMessageBox::StandardButton button, QString *text = nullptr);

// The program started from a temporary folder that holds a configuration
// written from iniText (no file at all when iniText is null), with sounds
// recorded instead of played. Nothing is shown until Show().
class FixtureProgram {
public:
    explicit FixtureProgram(const QString &iniText = QString(), const QByteArray &iniBytes = QByteArray());

    const WindowSet &Forms() const { return program->Forms(); }
    QString Folder() const { return dir.path(); }

    QTemporaryDir dir;
    QString programFilePath;
    RecordingSoundPlayer sound;
    std::unique_ptr<Program> program;
};

// A configuration with six named items and every other text filled in, so
// that a test sees which item a window shows.
QString SampleIni(int useReheasal = 1, int taskCount = 4);

// Finds a control of a window by its objectName, failing the test when it is
// missing.
template <typename T>
T *Control(QWidget *window, const char *name)
{
    T *control = window->findChild<T *>(QString::fromLatin1(name));
    if (!control)
        qFatal("control %s not found", name);
    return control;
}

// The objectNames of the controls that the Tab key visits in window, in
// order, starting with the first after the window itself.
QStringList TabOrder(QWidget *window);

// A scroll bar's state as its style sees it, and where the style draws one
// of its parts (an arrow, the track left or right of the thumb, the thumb).
QStyleOptionSlider ScrollBarStyleOption(QScrollBar *bar);
QRect ScrollBarPartRect(QScrollBar *bar, QStyle::SubControl part);

// A test main for window tests: offscreen unless a platform is asked for,
// and the application prepared as the program prepares it.
int RunWindowTest(int argc, char **argv, QObject *test);

#define ZEPUWWL_WINDOW_TEST_MAIN(TestClass)  \
    int main(int argc, char **argv)          \
    {                                        \
        TestClass test;                      \
        return RunWindowTest(argc, argv, &test); \
    }
