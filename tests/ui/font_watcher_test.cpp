#include "fonts/display_font.h"
#include "fonts/font_watcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace tipor3 {

// Runs without the display font: nothing here loads it before a test does.
class FontWatcherTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!display_font::isAvailable());
        QVERIFY(QFile::exists(displayFontFile()));
        QVERIFY(m_home.isValid());
    }

    void loadsTheDisplayFontCopiedIntoAFolderCreatedLater()
    {
        const QString fonts = m_home.filePath(QStringLiteral(".local/share/fonts"));
        FontWatcher watcher({fonts, m_home.filePath(QStringLiteral(".fonts"))});
        QSignalSpy loaded(&watcher, &FontWatcher::displayFontLoaded);
        QSignalSpy looked(&watcher, &FontWatcher::looked);

        // The fonts folder appearing is looked at, and holds nothing.
        QVERIFY(QDir().mkpath(fonts));
        QVERIFY(looked.wait(5000));
        QCOMPARE(loaded.count(), 0);

        // Another family arriving changes nothing: the watcher looks at it and
        // passes it over.  A file of a kind it does not take (a collection)
        // is not tried, though this one holds the display font.  Both arrive
        // at once, in a folder moved into place.
        QTemporaryDir staging;
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                            staging.filePath(QStringLiteral("DejaVuSans.ttf"))));
        QVERIFY(QFile::copy(displayFontFile(), staging.filePath(QStringLiteral("Zanesennyj.ttc"))));
        looked.clear();
        QVERIFY(QDir().rename(staging.path(), fonts + QStringLiteral("/dejavu")));
        QVERIFY(looked.wait(5000));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(!display_font::isAvailable());

        // The display font in a subfolder is found and loaded.
        QVERIFY(QDir().mkpath(fonts + QStringLiteral("/tipor3")));
        QVERIFY(QFile::copy(displayFontFile(), fonts + QStringLiteral("/tipor3/Zanesennyj.ttf")));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 5000);
        QCOMPARE(loaded.first().first().toString(), QFileInfo(fonts + QStringLiteral("/tipor3/Zanesennyj.ttf")).absoluteFilePath());
        QVERIFY(display_font::isAvailable());
    }

    void fontsPresentAtStartAreNotNews()
    {
        // The display font is loaded by now; a watcher over a folder holding it stays quiet.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(displayFontFile(), folder.filePath(QStringLiteral("font.ttf"))));
        FontWatcher watcher({folder.path()});
        QSignalSpy loaded(&watcher, &FontWatcher::displayFontLoaded);
        QSignalSpy looked(&watcher, &FontWatcher::looked);
        QFile(folder.filePath(QStringLiteral("other.txt"))).open(QIODevice::WriteOnly);
        QVERIFY(looked.wait(5000));
        QCOMPARE(loaded.count(), 0);
    }

private:
    static QString displayFontFile() { return QCoreApplication::applicationDirPath() + QStringLiteral("/font.ttf"); }

    // Stands in for the user's home folder and is deleted along with the test object.
    QTemporaryDir m_home;
};

} // namespace tipor3

QTEST_MAIN(tipor3::FontWatcherTest)
#include "font_watcher_test.moc"
