#include "core/program.h"

#include "explanation/mainwindow.h"
#include "ranking/rankingwindow.h"
#include "rating/ratingwindow.h"
#include "results/resultswindow.h"

Program::Program(const QString &programFilePath, SoundPlayer &sound)
{
    // Each reference is in the set before its window's creation handler runs.
    m_form1 = std::make_unique<TForm1>(m_forms, programFilePath, sound);
    m_forms.Form1 = m_form1.get();
    m_form1->FormCreate();

    m_form2 = std::make_unique<TForm2>(m_forms);
    m_forms.Form2 = m_form2.get();
    m_form2->FormCreate();

    m_form3 = std::make_unique<TForm3>(m_forms);
    m_forms.Form3 = m_form3.get();
    m_form3->FormCreate();

    m_form4 = std::make_unique<TForm4>(m_forms);
    m_forms.Form4 = m_form4.get();
    m_form4->FormCreate();
}

Program::~Program()
{
    // Reverse order of creation: no window outlives one it may call.
    m_form4.reset();
    m_form3.reset();
    m_form2.reset();
    m_form1.reset();
}

void Program::Show()
{
    m_form1->show();
}
