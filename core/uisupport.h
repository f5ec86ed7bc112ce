#pragma once

#include "core/programerror.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <exception>

class QApplication;
class QPlainTextEdit;
class QWidget;

// The program's title: message boxes carry it, and the main window's caption
// begins with it.
inline const QString ApplicationTitle = QStringLiteral("NASA-TLX for ZEPU");

// The window faces the questionnaire was designed with. They are Windows
// fonts; PrepareApplication maps them to installed faces with Japanese glyphs
// (proportional IPAPGothic for the proportional face, and so on).
inline const QString FacePGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString FaceGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString FaceTahoma = QStringLiteral("Tahoma");

// Colours of the design.
inline const QColor ColorRed(255, 0, 0);
inline const QColor ColorWhite(255, 255, 255);
inline const QColor ColorSkyBlue(166, 202, 240);

// Application-wide set-up shared by the program and its window tests: the
// title, the font substitutions and Qt's own dialog texts in Japanese.
void PrepareApplication(QApplication &app);

// The two parts of that set-up besides the title.
void InstallFontSubstitutions();
void InstallJapaneseQtTexts(QApplication &app);

// A font of the design: face, character height in pixels, bold.
QFont DesignFont(const QString &face, int pixelHeight, bool bold = false);

// Replaces a memo's text only when it differs, so that mirroring the same
// state again neither scrolls the memo back to its top nor raises a change.
void SetMemoText(QPlainTextEdit *memo, const QString &text);

// A modal message with one OK button, titled with the application title.
void ShowMessage(QWidget *parent, const QString &text);

// A modal error box with an error icon, titled with the application title.
void ShowErrorBox(QWidget *parent, const QString &text);

// Runs one event handler; an error that escapes it is shown in the error box
// and the program goes on.
template <typename Handler>
void RunHandler(QWidget *window, Handler &&handler)
{
    try {
        handler();
    } catch (const ProgramError &error) {
        ShowErrorBox(window, error.message());
    } catch (const std::exception &error) {
        ShowErrorBox(window, QString::fromLocal8Bit(error.what()));
    }
}
