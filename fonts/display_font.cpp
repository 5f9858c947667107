#include "fonts/display_font.h"

#include "fonts/font_check.h"
#include "fonts/fonts.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

namespace tipor3::display_font {
namespace {

// A font file too large for a font is not read.
constexpr qint64 kLargestFont = 64 * 1024 * 1024;

std::span<const std::uint8_t> bytes(const QByteArray &data)
{
    return {reinterpret_cast<const std::uint8_t *>(data.constData()), static_cast<std::size_t>(data.size())};
}

QByteArray contents(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestFont)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool isWellFormedFont(const QByteArray &data) { return font_check::isWellFormed(bytes(data)); }

bool isUsableFont(const QByteArray &data)
{
    static const std::u16string needed = layout::displayFontCharacters();
    return isWellFormedFont(data) && font_check::drawsEvery(bytes(data), needed);
}

void passOverDamagedInstalledCopies()
{
    QStringList damaged;
    for (const QString &path : platform::installedFontFiles(fonts::kDisplayFamily))
        if (!isUsableFont(contents(path)))
            damaged << path;
    if (!damaged.isEmpty())
        platform::refuseFontFiles(damaged);
}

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
    const QByteArray data = contents(path);
    if (!isUsableFont(data))
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(data);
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
