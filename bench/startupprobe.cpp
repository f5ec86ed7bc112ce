// zepuwwl's start-up in pieces, for finding out what its start-up costs.
// With no options it does exactly what the program's main() does (the
// harness also times the real program; this probe must agree with it). The
// options leave one piece out, so that the harness can time each variant
// against the full start-up, alternating, in one run.
//
//   --sound=qt|none          the Qt Multimedia player (as the program) or
//                            no player at all (Qt Multimedia stays linked)
//   --prepare=full|no-translator|no-substitutions|none
//   --windows=program|split|main-only
//                            the Program object (as the program), the same
//                            four windows created one by one so that each
//                            can be timed, or the main window alone
//   --program-file=PATH      whose configuration and sounds to use (default:
//                            the zepuwwl of this build)
//
// Besides "app" and "shown" from the preloaded hook, it reports the points
// "prepared", "sound", "form1" ... "form4" (or "program") and "show".

#include "bench/benchreport.h"
#include "core/program.h"
#include "core/uisupport.h"
#include "explanation/mainwindow.h"
#include "explanation/qtsoundplayer.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resultswindow.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

class SilentSoundPlayer : public SoundPlayer {
public:
    void Play(const QString &) override {}
};

struct Options {
    std::string_view sound = "qt";
    std::string_view prepare = "full";
    std::string_view windows = "program";
    QString programFile;
};

bool Parse(int argc, char *argv[], Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view key, std::string_view &out) {
            if (!arg.starts_with(key))
                return false;
            out = arg.substr(key.size());
            return true;
        };
        std::string_view file;
        if (value("--sound=", options.sound) || value("--prepare=", options.prepare)
            || value("--windows=", options.windows))
            continue;
        if (value("--program-file=", file)) {
            options.programFile = QString::fromLocal8Bit(file.data(), static_cast<qsizetype>(file.size()));
            continue;
        }
        std::fprintf(stderr, "zepuwwl_bench_probe: unknown option %s\n", argv[i]);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    Options options;
    if (!Parse(argc, argv, options))
        return 2;

    QApplication app(argc, argv);
    if (options.prepare == "full") {
        PrepareApplication(app);
    } else {
        QApplication::setApplicationName(ApplicationTitle);
        if (options.prepare != "no-substitutions" && options.prepare != "none")
            InstallFontSubstitutions();
        if (options.prepare != "no-translator" && options.prepare != "none")
            InstallJapaneseQtTexts(app);
    }
    bench::ReportPoint("prepared");

    std::unique_ptr<SoundPlayer> sound;
    if (options.sound == "none")
        sound = std::make_unique<SilentSoundPlayer>();
    else
        sound = std::make_unique<QtSoundPlayer>();
    bench::ReportPoint("sound");

    const QString programFile = options.programFile.isEmpty()
                                    ? QDir(QStringLiteral(ZEPUWWL_BIN_DIR)).filePath(QStringLiteral("zepuwwl"))
                                    : options.programFile;

    // The same order and hand-over as Program, one window at a time.
    WindowSet forms;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<Program> program;
    if (options.windows == "program") {
        program = std::make_unique<Program>(programFile, *sound);
        bench::ReportPoint("program");
        program->Show();
    } else {
        form1 = std::make_unique<TForm1>(forms, programFile, *sound);
        forms.Form1 = form1.get();
        form1->FormCreate();
        bench::ReportPoint("form1");
        if (options.windows != "main-only") {
            form2 = std::make_unique<TForm2>(forms);
            forms.Form2 = form2.get();
            form2->FormCreate();
            bench::ReportPoint("form2");
            form3 = std::make_unique<TForm3>(forms);
            forms.Form3 = form3.get();
            form3->FormCreate();
            bench::ReportPoint("form3");
            form4 = std::make_unique<TForm4>(forms);
            forms.Form4 = form4.get();
            form4->FormCreate();
            bench::ReportPoint("form4");
        }
        form1->show();
    }
    bench::ReportPoint("show");
    return app.exec();
}
