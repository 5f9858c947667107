// Builds the platform icon files from the icon's XPM source: PNGs for the
// desktop icon theme and a Windows .ico.
//   make_icons OUTPUT-FOLDER

#include "resources/app_icon.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace {

constexpr int kThemeSizes[] = {16, 32, 48};
// Windows' small, normal, medium and extra large icons.
constexpr int kIcoSizes[] = {16, 32, 48, 256};
const QString kIconName = QStringLiteral("org.tipor3.Tipor3");

// One image as an .ico entry: a bottom-up 32-bit DIB followed by its AND mask,
// which every version of Windows reads.
QByteArray dibEntry(const QImage &source)
{
    // In this format pixel() gives 0xAARRGGBB, which the little-endian stream lays down as blue,
    // green, red, alpha, the byte order a 32-bit DIB uses.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    // Mask rows hold one bit per pixel, padded to a multiple of four bytes: 16 and 32 pixels take
    // 4 bytes, 48 take 8.
    const int maskStride = ((size + 31) / 32) * 4;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    // The height is doubled because it covers the colour rows and the mask rows together. For 16
    // pixels the data size is 1024 + 64 = 1088 bytes.
    out << quint32(40) << qint32(size) << qint32(size * 2) << quint16(1) << quint16(32) << quint32(0)
        << quint32(size * size * 4 + size * maskStride) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x)
            out << quint32(image.pixel(x, y));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            // A set bit marks a fully transparent pixel, with the leftmost pixel in the highest
            // bit: x = 10 sets 0x20 in byte 1.
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        // Written raw, since streaming a QByteArray with << would put its length in front.
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

// The 256-pixel image as PNG, which Windows reads for that size.
QByteArray pngEntry(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray icoFile()
{
    QList<QByteArray> entries;
    for (int size : kIcoSizes) {
        const QImage image = tipor3::app_icon::image(size);
        entries.append(size >= 256 ? pngEntry(image) : dibEntry(image));
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = 6 + 16 * entries.size();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // 256 is written as 0.
        out << quint8(kIcoSizes[i] % 256) << quint8(kIcoSizes[i] % 256) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(entries[i].size()) << offset;
        offset += entries[i].size();
    }
    for (const QByteArray &entry : entries)
        out.writeRawData(entry.constData(), entry.size());
    return bytes;
}

// Creates the missing folders before opening the file, and counts a short write as failure.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Exits with 2 on wrong usage and 1 at the first file that cannot be written, leaving those
// already made. It calls image() rather than icon(), because QPixmap needs a QGuiApplication and
// none exists here.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT-FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : kThemeSizes) {
        const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(folder).arg(size).arg(kIconName);
        if (!QDir().mkpath(QFileInfo(path).path()) || !tipor3::app_icon::image(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString ico = folder + QStringLiteral("/tipor3.ico");
    if (!write(ico, icoFile())) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(ico));
        return 1;
    }
    return 0;
}
