#include "display_font.h"

#include "fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace tipor3 {

bool DisplayFont::load()
{
    if (isInstalled())
        return true;
    for (const QString &path : bundledFiles()) {
        if (loadFile(path))
            return true;
    }
    return false;
}

bool DisplayFont::isInstalled()
{
    // Asked of fontconfig itself: the toolkit's font list would be read in
    // full here and again once the bundled font is added, which costs start-up.
    const QByteArray name = fonts::kDisplayFamily.toUtf8();
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
                                        reinterpret_cast<const FcChar8 *>(name.constData()), nullptr);
    FcObjectSet *family = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *found = FcFontList(nullptr, pattern, family);
    const bool installed = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(family);
    FcPatternDestroy(pattern);
    return installed;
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
