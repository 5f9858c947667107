#include "fonts/font_watcher.h"

#include "platform/platform.h"
#include "fonts/display_font.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

namespace tipor3 {
namespace {

// Copying a font takes a moment; look once the folder has been quiet this long.
constexpr int kSettleMilliseconds = 200;

// The font files the font check takes: one face to a file (no collections).
const QStringList kFontFilePatterns{QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.TTF"),
                                    QStringLiteral("*.OTF")};

QString signature(const QFileInfo &file)
{
    return QStringLiteral("%1:%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

} // namespace

FontWatcher::FontWatcher(QStringList folders, QObject *parent)
    : QObject(parent)
    , m_folders(std::move(folders))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &FontWatcher::scan);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));

    // Fonts already there are not news: only what arrives from now on is tried.
    for (const QString &folder : m_folders) {
        QDirIterator it(folder, kFontFilePatterns, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            m_tried.insert(file.absoluteFilePath(), signature(file));
        }
    }
    watch();
}

void FontWatcher::watchForDisplayFont()
{
    auto *watcher = new FontWatcher(platform::fontFolders(), qApp);
    connect(watcher, &FontWatcher::displayFontLoaded, watcher, [watcher] {
        refreshFonts();
        watcher->deleteLater();
    });
}

void FontWatcher::watch()
{
    QStringList paths;
    for (const QString &folder : m_folders) {
        // A folder that does not exist yet is watched through its nearest ancestor.
        QDir existing(folder);
        while (!existing.exists() && !existing.isRoot())
            existing.setPath(QDir::cleanPath(existing.filePath(QStringLiteral(".."))));
        paths.append(existing.absolutePath());
        if (existing.absolutePath() != QDir(folder).absolutePath())
            continue;
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
    }
    paths.removeDuplicates();
    const QStringList watched = m_watcher.directories();
    QStringList added;
    for (const QString &path : paths) {
        if (!watched.contains(path))
            added.append(path);
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void FontWatcher::scan()
{
    watch();
    for (const QString &folder : m_folders) {
        QDirIterator it(folder, kFontFilePatterns, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = QFileInfo(it.next()).absoluteFilePath();
            if (tryFile(path)) {
                m_watcher.removePaths(m_watcher.files() + m_watcher.directories());
                emit displayFontLoaded(path);
                emit looked();
                return;
            }
        }
    }
    emit looked();
}

bool FontWatcher::tryFile(const QString &path)
{
    const QFileInfo file(path);
    const QString now = signature(file);
    if (m_tried.value(path) == now)
        return false;
    m_tried.insert(path, now);
    if (display_font::loadFile(path))
        return true;
    // It may still be being written: look again when it changes.
    if (!m_watcher.files().contains(path))
        m_watcher.addPath(path);
    return false;
}

void refreshFonts()
{
    // Windows last: a main window shows as much text as its labels now hold.
    const QWidgetList widgets = QApplication::allWidgets();
    for (bool windows : {false, true}) {
        for (QWidget *widget : widgets) {
            if (widget->isWindow() != windows)
                continue;
            QEvent change(QEvent::FontChange);
            QCoreApplication::sendEvent(widget, &change);
            widget->updateGeometry();
            widget->update();
        }
    }
}

} // namespace tipor3
