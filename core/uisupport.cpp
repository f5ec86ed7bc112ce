/*
 * Application-wide set-up and small interface helpers shared by the windows. PrepareApplication
 * sets the title, installs the font substitutions, and installs Qt's Japanese texts, in that
 * order. The other functions build design fonts, replace a memo's text only when it differs, and
 * show modal boxes titled with ApplicationTitle.
 */
#include "core/uisupport.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTranslator>

void PrepareApplication(QApplication &app)
{
    QApplication::setApplicationName(ApplicationTitle);
    InstallFontSubstitutions();
    InstallJapaneseQtTexts(app);
}

void InstallFontSubstitutions()
{
    // The Windows faces are not installed here; without these substitutions
    // Qt would draw the proportional face with the monospaced IPAGothic.
    QFont::insertSubstitutions(FacePGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                             QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(FaceGothic, {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                                            QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(FaceTahoma, {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
}

void InstallJapaneseQtTexts(QApplication &app)
{
    // Qt's own buttons and dialogs (OK, キャンセル, the save dialog) in Japanese.
    auto *translator = new QTranslator(&app);
    // The translation file name is built from the base name, the separator and the Japanese
    // locale, and it is searched in Qt's translations folder. When no file loads, the translator
    // is deleted and Qt keeps its built-in English texts; otherwise the application owns it as its
    // parent.
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

QFont DesignFont(const QString &face, int pixelHeight, bool bold)
{
    QFont font(face);
    // Pixel size rather than point size, so the characters keep the height the layout was designed
    // around.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetMemoText(QPlainTextEdit *memo, const QString &text)
{
    if (memo->toPlainText() != text)
        memo->setPlainText(text);
}

void ShowMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, parent);
    // exec blocks in its own event loop until OK is pressed, so the caller goes on only after the
    // message is dismissed.
    box.exec();
}

void ShowErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}
