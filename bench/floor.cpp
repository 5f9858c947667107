// The floor: the least Qt Widgets program with what Tipor3's main window has
// at its core, a window of the same size, a menu bar, one button and one
// label, the button appending to the window's own title.  Tipor3 is measured
// against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.menuBar()->addMenu(QStringLiteral("Main Menu"))->addAction(QStringLiteral("Clean"));

    auto *client = new QWidget(&window);
    client->setFixedSize(641, 502);
    // The button sits where Tipor3 has its first key, so both get the same clicks.
    auto *button = new QPushButton(QStringLiteral("q"), client);
    button->setGeometry(32, 56, 41, 41);
    auto *label = new QLabel(QStringLiteral("label"), client);
    label->setGeometry(8, 336, 625, 33);
    QObject::connect(button, &QPushButton::clicked, &window,
                     [&window] { window.setWindowTitle(window.windowTitle() + QLatin1Char('q')); });
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
