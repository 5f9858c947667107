/*
 * Prepares the process before QApplication exists and the application after; a failed first step
 * exits with 1.
 */
#include "app/startup.h"
#include "ui/main/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!tipor3::prepareProcess())
        return 1;
    QApplication app(argc, argv);
    tipor3::prepareApplication();
    tipor3::MainWindow window;
    window.show();
    return app.exec();
}
