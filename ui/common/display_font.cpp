#include "ui/common/display_font.h"

#include "ui/common/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace tipor3::display_font {

bool load()
{
    if (isAvailable())
        return true;
    for (const QString &path : bundledFiles()) {
        if (loadFile(path))
            return true;
    }
    return false;
}

bool isAvailable() { return QFontDatabase::families().contains(fonts::kDisplayFamily); }

bool loadFile(const QString &path)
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

QStringList bundledFiles()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {
        programDir.filePath(QStringLiteral("font.ttf")),
        QDir::cleanPath(programDir.filePath(QStringLiteral(TIPOR3_DATA_FROM_BIN "/font.ttf"))),
    };
}

} // namespace tipor3::display_font
