#include "display_font.h"

#include "fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace tipor3 {

bool DisplayFont::load()
{
    if (isAvailable())
        return true;
    for (const QString &path : bundledFiles()) {
        if (loadFile(path))
            return true;
    }
    return false;
}

bool DisplayFont::isAvailable() { return QFontDatabase::families().contains(fonts::kDisplayFamily); }

bool DisplayFont::loadFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return false;
    if (QFontDatabase::applicationFontFamilies(id).contains(fonts::kDisplayFamily))
        return true;
    QFontDatabase::removeApplicationFont(id);
    return false;
}

QStringList DisplayFont::bundledFiles()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {
        programDir.filePath(QStringLiteral("font.ttf")),
        QDir::cleanPath(programDir.filePath(QStringLiteral(TIPOR3_DATA_FROM_BIN "/font.ttf"))),
    };
}

} // namespace tipor3
