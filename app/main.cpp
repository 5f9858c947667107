#include "main_window.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    tipor3::choosePlatform();
    QApplication app(argc, argv);
    tipor3::prepareApplication();
    tipor3::MainWindow window;
    window.show();
    return app.exec();
}
