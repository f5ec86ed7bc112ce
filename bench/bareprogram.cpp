// The floor zepuwwl's start-up is compared with: a Qt Widgets program that
// shows one empty window of the main window's size with one Japanese label,
// in Qt's default font (so the Japanese fallback face is looked up, as in
// any program that shows Japanese), and nothing else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(540, 467);
    QLabel label(QStringLiteral("尺度の説明"), &window);
    label.move(24, 24);
    window.show();
    return app.exec();
}
