#include "app/startup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/main/main_window.h"

#include <QCursor>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace tipor3 {

// Two monitors side by side (the offscreen platform makes the first one the
// primary): the main window opens on the monitor the user is at, the
// primary or not, and About on the main window's.  The usage-help window
// opens where the window system puts new windows.
class TwoScreensTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplication();
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("Left"));
    }

    void everyWindowOpensOnTheUsersMonitor_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("monitor");
        QTest::newRow("pointer on the other monitor") << QPoint(1500, 500) << QStringLiteral("Right");
        QTest::newRow("pointer on the primary monitor") << QPoint(300, 500) << QStringLiteral("Left");
    }

    void everyWindowOpensOnTheUsersMonitor()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QString, monitor);
        QCursor::setPos(pointer);
        QTRY_COMPARE(QCursor::pos(), pointer);
        MainWindow window;
        test::showAndWait(&window);
        const QRect area = screenNamed(monitor)->availableGeometry();
        const QRect frame = window.frameGeometry();
        QVERIFY2(std::abs((frame.left() - area.left()) - (area.right() - frame.right())) <= 1, qPrintable(monitor));
        QVERIFY(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= 1);

        // The pointer wanders off; About follows the main window.
        QCursor::setPos(QPoint(2560 + 1280 - pointer.x(), 500));
        window.showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(window.aboutDialog()));
        QVERIFY(area.contains(window.aboutDialog()->frameGeometry()));
    }

private:
    static QScreen *screenNamed(const QString &name)
    {
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->name() == name)
                return screen;
        return QGuiApplication::primaryScreen();
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::TwoScreensTest)
#include "two_screens_test.moc"
