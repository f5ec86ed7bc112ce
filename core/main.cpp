/*
 * Starts the program: stops early with a plain message when no display can be reached, prepares
 * the application, then builds the Program with the Qt sound player and this executable's own
 * path, shows it and runs the event loop until the last window closes.
 */
#include "core/program.h"
#include "core/uisupport.h"
#include "explanation/qtsoundplayer.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Qt aborts with a long message when it finds no display; say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Any explicit platform, such as QT_QPA_PLATFORM=offscreen, skips this check.
        std::fputs("zepuwwl: no display found (DISPLAY is not set). Run it on a desktop, or under a virtual one: "
                   "xvfb-run -a ./zepuwwl\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    PrepareApplication(app);

    QtSoundPlayer sound;
    Program program(QCoreApplication::applicationFilePath(), sound);
    program.Show();
    return app.exec();
}
