/*
 * Helpers that drive the program's windows from outside during tests. They answer modal dialogs by
 * polling for the active modal widget on a timer. They also build a program instance over a
 * generated configuration file in a fixture directory, read tab order and scroll bar part
 * geometry, and start a test on a headless platform by default. Call an Answer helper before the
 * action that opens the dialog: the dialog's event loop blocks the caller, and the timer then
 * fires inside that loop.
 */
#include "testsupport/testsupport.h"

#include "core/uisupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

// Ticks every 10 ms and stops once answer accepts the current modal widget or the summed intervals
// reach timeoutMs. With timeoutMs of 1000, it gives up after about 100 ticks.
void AnswerModalWhen(std::function<bool(QWidget *)> answer, int timeoutMs)
{
    auto *timer = new QTimer;
    // The counter sits behind a shared pointer because a value captured by this non-mutable lambda
    // is const and could not be incremented.
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, answer = std::move(answer), timeoutMs] {
        *waited += timer->interval();
        QWidget *modal = QApplication::activeModalWidget();
        const bool done = (modal && answer(modal)) || *waited >= timeoutMs;
        if (done) {
            timer->stop();
            // The timer is deleted later, not at once, because it is still emitting the signal
            // that runs this code.
            timer->deleteLater();
        }
    });
    timer->start(10);
}

void AnswerNextModal(std::function<void(QWidget *)> answer, int timeoutMs)
{
    AnswerModalWhen(
        [answer = std::move(answer)](QWidget *modal) {
            answer(modal);
            return true;
        },
        timeoutMs);
}

void AnswerSaveDialog(std::function<QString(const QString &proposed)> choose)
{
    AnswerModalWhen([choose = std::move(choose)](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Returning false keeps polling, so a different modal widget is passed over until a file
        // dialog appears or time runs out.
        if (!dialog)
            return false;
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // choose gets the proposed file name. An empty result cancels the dialog; any other path
        // is typed in and confirmed with Return.
        const QString path = choose(edit->text());
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        return true;
    });
}

void AnswerNextMessageBox(QMessageBox::StandardButton button, QString *text)
{
    AnswerModalWhen([button, text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        if (text)
            *text = box->text();
        box->button(button)->click();
        return true;
    });
}

void AcceptNextMessageBox(QString *text, QString *title)
{
    AnswerModalWhen([text, title](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        if (text)
            *text = box->text();
        if (title)
            *title = box->windowTitle();
        box->accept();
        return true;
    });
}

FixtureProgram::FixtureProgram(const QString &iniText, const QByteArray &iniBytes)
{
    programFilePath = dir.filePath(QStringLiteral("zepuwwl"));
    // Only when both arguments are null is no file written; an empty string still writes an empty
    // file, and iniText wins when both are given.
    if (!iniText.isNull() || !iniBytes.isNull()) {
        QFile ini(dir.filePath(QStringLiteral("zepuwwl.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture configuration");
        ini.write(iniText.isNull() ? iniBytes : iniText.toUtf8());
    }
    program = std::make_unique<Program>(programFilePath, sound);
}

QString SampleIni(int useReheasal, int taskCount)
{
    QString ini;
    for (int n = 1; n <= 6; ++n) {
        ini += QStringLiteral("[Item%1]\nTitle=項目%1\nDescription=説明%1\nComment=補足%1\n"
                              "WaveFile=item%1.wav\nLeftDesc=左%1\nRightDesc=右%1\n")
                   .arg(n);
    }
    // For example, SampleIni(1, 4) ends with UseReheasal=1 and TaskCount=4 after six item
    // sections.
    ini += QStringLiteral("[zepuwwl]\nUseReheasal=%1\nTaskCount=%2\n").arg(useReheasal).arg(taskCount);
    return ini;
}

QStringList TabOrder(QWidget *window)
{
    QStringList names;
    // Goes once round the focus chain back to the window, keeping widgets reachable by Tab that
    // are enabled, visible within the window and not in another top-level window.
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && w->window() == window)
            names << w->objectName();
    }
    return names;
}

QStyleOptionSlider ScrollBarStyleOption(QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return option;
}

QRect ScrollBarPartRect(QScrollBar *bar, QStyle::SubControl part)
{
    const QStyleOptionSlider option = ScrollBarStyleOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

int RunWindowTest(int argc, char **argv, QObject *test)
{
    // A platform the caller sets is kept; otherwise tests run offscreen without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication(app);
    return QTest::qExec(test, argc, argv);
}
