/*
 * Checks that FontWatcher announces the display font when it arrives in a watched folder, and
 * keeps quiet about other files and about fonts that were there from the start. The tests share
 * the process's font state and run in the order declared: the first needs the font not yet loaded
 * and leaves it loaded, and the second counts on that. The watchers look only at temporary
 * folders; the real font folders are checked merely as a list from platform::fontFolders.
 */
#include "ui/common/display_font.h"
#include "platform/platform.h"
#include "ui/common/font_watcher.h"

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
        // Neither folder exists yet, so the watcher has to notice them being created.
        const QString fonts = m_home.filePath(QStringLiteral(".local/share/fonts"));
        FontWatcher watcher({fonts, m_home.filePath(QStringLiteral(".fonts"))});
        QSignalSpy loaded(&watcher, &FontWatcher::displayFontLoaded);

        // Another family arriving changes nothing.
        QVERIFY(QDir().mkpath(fonts + QStringLiteral("/dejavu")));
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                            fonts + QStringLiteral("/dejavu/DejaVuSans.ttf")));
        // Absence can only be shown by waiting. qWait keeps the event loop running, so the watcher
        // has the chance to react wrongly.
        QTest::qWait(800);
        QCOMPARE(loaded.count(), 0);
        QVERIFY(!display_font::isAvailable());

        // The display font in a subfolder is found and loaded.
        QVERIFY(QDir().mkpath(fonts + QStringLiteral("/tipor3")));
        // Copied under a name other than font.ttf, so the font cannot be recognised by that name.
        QVERIFY(QFile::copy(displayFontFile(), fonts + QStringLiteral("/tipor3/Zanesennyj.ttf")));
        // Goes on as soon as the signal arrives; the 5 seconds are only the limit.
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
        // A new file changes the watched folder, which gives the watcher a reason to look again
        // and find the font it already had.
        QFile(folder.filePath(QStringLiteral("other.txt"))).open(QIODevice::WriteOnly);
        QTest::qWait(800);
        QCOMPARE(loaded.count(), 0);
    }

    void theWatchedFoldersAreTheUsersAndTheSystems()
    {
        const QStringList folders = platform::fontFolders();
#ifdef Q_OS_WIN
        // The variable holds backslashes, while Qt's paths use forward slashes.
        QVERIFY(folders.contains(QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"))
                                 + QStringLiteral("/Microsoft/Windows/Fonts")));
        QVERIFY(folders.contains(QDir::fromNativeSeparators(qEnvironmentVariable("WINDIR")) + QStringLiteral("/Fonts"),
                                 Qt::CaseInsensitive));
#else
        QVERIFY(folders.contains(QDir::home().filePath(QStringLiteral(".fonts"))));
        // XDG_DATA_HOME, where it is set, takes the place of .local/share, so either folder will
        // do.
        QVERIFY(folders.contains(QDir::home().filePath(QStringLiteral(".local/share/fonts")))
                || folders.contains(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts")));
        QVERIFY(folders.contains(QStringLiteral("/usr/share/fonts")));
#endif
    }

private:
    static QString displayFontFile() { return QCoreApplication::applicationDirPath() + QStringLiteral("/font.ttf"); }

    // Stands in for the user's home folder and is deleted along with the test object.
    QTemporaryDir m_home;
};

} // namespace tipor3

QTEST_MAIN(tipor3::FontWatcherTest)
#include "font_watcher_test.moc"
