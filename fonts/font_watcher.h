#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tipor3 {

// The font-help text promises that installing the display font needs no
// restart, but the toolkit never notices fonts added while it runs.  This
// watches the font folders, loads a display font that appears in one, and
// redraws every window with it.
class FontWatcher final : public QObject {
    Q_OBJECT

public:
    // Watches `folders` (and their subfolders, and folders created later)
    // until a display font turns up in one of them.
    explicit FontWatcher(QStringList folders, QObject *parent = nullptr);

    // Watches the standard folders until the missing display font arrives,
    // then redraws every widget with it.
    static void watchForDisplayFont();

signals:
    void displayFontLoaded(const QString &path);
    // The folders changed and the watcher has looked at the fonts in them.
    void looked();

private:
    void watch();
    void scan();
    bool tryFile(const QString &path);

    QStringList m_folders;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    // Font files already tried, with the size and time they had then.
    QHash<QString, QString> m_tried;
};

// Makes every widget lay itself out and draw again with the fonts now known.
void refreshFonts();

} // namespace tipor3
