// The yardsticks of the start-up benchmark: an empty Qt window of the main window's
// compact size, reporting its first paint the way Morvelin does. Built with
// BARE_WINDOW_WITH_TEXT_BOX it also holds one editable drop-down box with text, as the
// main window's first card chooser: what Qt's first text costs any window before its map.

#include "app/first_paint.h"

#include <QApplication>
#include <QWidget>

#ifdef BARE_WINDOW_WITH_TEXT_BOX
#include <QComboBox>
#include <QLineEdit>
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(498, 202);
#ifdef BARE_WINDOW_WITH_TEXT_BOX
    auto *box = new QComboBox(&window);
    box->setLineEdit(new QLineEdit(box));
    box->setGeometry(8, 7, 110, 22);
    box->setEditText(QStringLiteral("Kies een kaart"));
#endif
    morvelin::ReportFirstPaintIfAsked(window);
    window.show();
    return app.exec();
}
