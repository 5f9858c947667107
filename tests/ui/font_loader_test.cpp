// Started as the program starts, the font loader also finds the bundled
// display font, where the system lacks it, and the toolkit then lists it
// with the installed fonts: the keys draw in it without the program adding
// the file through the toolkit.
#include "app/startup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/common/display_font.h"
#include "ui/common/fonts.h"
#include "ui/common/platform.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QtTest>

namespace tipor3 {

class FontLoaderTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tests' font configuration lacks the family, and the program
        // has not loaded a file yet: only the start can have added it.
        QVERIFY(platform::hasInstalledFamily(fonts::kDisplayFamily));
        prepareApplication();
    }

    void theToolkitListsTheFontTheLoaderFound()
    {
        QVERIFY(QFontDatabase::families().contains(fonts::kDisplayFamily));
        QVERIFY(display_font::isInstalled());
        QVERIFY(display_font::isAvailable());
    }

    void theKeysDrawInIt()
    {
        MainWindow window;
        test::showAndWait(&window);
        QCOMPARE(QFontInfo(test::child<QPushButton>(&window, test::keyShowing(u'Й'))->font()).family(),
                 fonts::kDisplayFamily);
    }
};

} // namespace tipor3

// The loader starts where the program starts it: before the application object.
int main(int argc, char *argv[])
{
    if (!tipor3::choosePlatform())
        return 1;
    QApplication app(argc, argv);
    tipor3::FontLoaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_loader_test.moc"
