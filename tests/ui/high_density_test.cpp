// Run with QT_SCALE_FACTOR=2: every window keeps its layout at twice the
// size in device pixels, drawn at that density rather than enlarged.
#include "app/startup.h"
#include "resources/app_icon.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/controls.h"
#include "ui/common/units.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/main_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace tipor3 {

using test::child;

namespace {

// The window's size in device pixels: what its backing store holds.
QSize deviceSize(QWidget *window)
{
    // The native window exists once the widget has been shown, so callers show it first. At
    // another ratio the result is the invalid size (-1, -1), which equals no expected size, and
    // the comparison fails.
    if (window->windowHandle()->devicePixelRatio() != 2.0)
        return {};
    QImage drawn = window->grab().toImage();
    drawn.setDevicePixelRatio(1.0);
    return drawn.size();
}

} // namespace

class HighDensityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this fails, Qt Test runs none of the test functions, whose doubled sizes rest on
        // this ratio.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        prepareApplication();
    }

    void everyWindowIsTwiceAsLargeWithTheSameLayout()
    {
        MainWindow window;
        test::showAndWait(&window);
        // Widget sizes stay in logical pixels: at 15 twips to the pixel, 9615 x 7530 twips is 641
        // x 502 whatever the density. The doubling shows in the grabbed picture.
        QCOMPARE(window.centralWidget()->size(), twipsSize(9615, 7530));
        QCOMPARE(deviceSize(&window), window.size() * 2);
        QCOMPARE(child(&window, test::keyShowing(u'Й'))->geometry(), twipsRect(480, 840, 615, 615));

        window.showUsageHelp();
        QVERIFY(QTest::qWaitForWindowExposed(window.usageHelpWindow()));
        QCOMPARE(deviceSize(window.usageHelpWindow()), twipsSize(9090, 2865) * 2);

        window.showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(window.aboutDialog()));
        QCOMPARE(deviceSize(window.aboutDialog()), twipsSize(5730, 3555) * 2);
    }

    void textIsDrawnAtTheScreensDensity()
    {
        MainWindow window;
        test::showAndWait(&window);
        auto *key = child<QPushButton>(&window, test::keyShowing(u'Й'));
        const QImage sharp = key->grab().toImage();
        QCOMPARE(sharp.size(), key->size() * 2);

        // An enlarged picture would be made of 2 x 2 blocks of one colour.
        int blockEdges = 0;
        // The top left pixel of each 2 x 2 block is compared with its right and lower neighbours.
        // Plain doubling would make them equal and leave the count at 0. A key of 41 x 41 gives 82
        // x 82 pixels, so 1681 blocks are looked at.
        for (int y = 0; y + 1 < sharp.height(); y += 2)
            for (int x = 0; x + 1 < sharp.width(); x += 2)
                blockEdges += sharp.pixel(x, y) != sharp.pixel(x + 1, y) || sharp.pixel(x, y) != sharp.pixel(x, y + 1);
        QVERIFY2(blockEdges > 20, "the key's caption looks enlarged from a low-density rendering");
    }

    void iconsComeFromMatchingImages()
    {
        MainWindow window;
        test::showAndWait(&window);
        // Image equality takes the pixel format into account, so both sides are converted to
        // ARGB32. The 32 x 32 asked for is in logical pixels and has to yield 64 x 64 device
        // pixels.
        QImage windowIcon = window.windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(windowIcon.devicePixelRatio(), 2.0);
        windowIcon.setDevicePixelRatio(1.0);
        QCOMPARE(windowIcon, app_icon::image(64).convertToFormat(QImage::Format_ARGB32));

        window.showAbout();
        const auto *picture = child<QLabel>(window.aboutDialog(), controls::aboutIcon.name);
        QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown, app_icon::image(64).convertToFormat(QImage::Format_ARGB32));
        // The label still takes up 32 x 32 logical pixels, though its picture holds 64 x 64.
        QCOMPARE(picture->contentsRect().size(), QSize(32, 32));
    }
};

} // namespace tipor3

QTEST_MAIN(tipor3::HighDensityTest)
#include "high_density_test.moc"
