#include "fonts/display_font.h"

#include "fonts/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

namespace tipor3::display_font {
namespace {

// A font file too large for a font is not read.
constexpr qint64 kLargestFont = 64 * 1024 * 1024;

quint32 bigEndian(const QByteArray &data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<uchar>(data[at + i]);
    return value;
}

bool within(const QByteArray &data, quint64 offset, quint64 length)
{
    return offset <= static_cast<quint64>(data.size()) && length <= static_cast<quint64>(data.size()) - offset;
}

// The sum of a table's big-endian 32-bit words, its last one padded with
// zeros.  `head`'s sum leaves out its checkSumAdjustment, the word at 8,
// which makes the whole file's sum come out right.
quint32 tableChecksum(const QByteArray &data, quint32 offset, quint32 length, bool head)
{
    quint32 sum = 0;
    for (quint32 at = 0; at < length; at += 4) {
        if (head && at == 8)
            continue;
        quint32 word = 0;
        for (quint32 i = 0; i < 4; ++i)
            word = word << 8 | (at + i < length ? static_cast<uchar>(data[offset + at + i]) : 0u);
        sum += word;
    }
    return sum;
}

} // namespace

bool isWellFormedFont(const QByteArray &data)
{
    // The toolkit reads a font's tables where its directory says, and on
    // Windows it reads past the end of a file whose directory lies: every
    // table the directory names must lie within the file, and so must the
    // strings of the naming table, which it reads for the family.  Every
    // table must also match its checksum, so that a damaged font is used
    // not in part but not at all.
    if (!within(data, 0, 12))
        return false;
    const quint32 version = bigEndian(data, 0, 4);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return false;
    const quint32 tables = bigEndian(data, 4, 2);
    if (!within(data, 12, 16ULL * tables))
        return false;
    bool named = false;
    for (quint32 i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * static_cast<qsizetype>(i);
        const quint32 offset = bigEndian(data, record + 8, 4);
        const quint32 length = bigEndian(data, record + 12, 4);
        if (!within(data, offset, length))
            return false;
        // A table damaged anywhere would draw some letters wrong, or none.
        const quint32 tag = bigEndian(data, record, 4);
        if (tableChecksum(data, offset, length, tag == 0x68656164 /* head */) != bigEndian(data, record + 4, 4))
            return false;
        if (tag != 0x6E616D65 /* name */)
            continue;
        if (length < 6)
            return false;
        const quint32 names = bigEndian(data, offset + 2, 2);
        const quint32 strings = offset + bigEndian(data, offset + 4, 2);
        if (!within(data, offset + 6, 12ULL * names))
            return false;
        for (quint32 n = 0; n < names; ++n) {
            const qsizetype name = offset + 6 + 12 * static_cast<qsizetype>(n);
            if (!within(data, quint64{strings} + bigEndian(data, name + 10, 2), bigEndian(data, name + 8, 2)))
                return false;
        }
        named = true;
    }
    return named;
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
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestFont)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (!isWellFormedFont(data))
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
