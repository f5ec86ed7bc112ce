#pragma once

#include "core/windowset.h"

#include <QString>

#include <memory>

class SoundPlayer;

// One run of the questionnaire: the four windows, created in the order main,
// ranking, rating, results, each running its creation handler at once, so
// that the main window has read the configuration before the ranking window
// labels its slots. Nothing is shown yet; Show() shows the main window.
class Program {
public:
    // programFilePath: the program file; its configuration is the file of the
    // same name with ".ini", and its sounds lie in "WAV" beside it.
    Program(const QString &programFilePath, SoundPlayer &sound);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    void Show();

    const WindowSet &Forms() const { return m_forms; }

private:
    WindowSet m_forms;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
};
