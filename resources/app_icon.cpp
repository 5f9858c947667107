#include "resources/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>

namespace tipor3::app_icon {
namespace {

// The XPM sources are C arrays, compiled in as they are: the toolkit reads
// them straight from memory, without the image-format plugins it would
// otherwise look up on the disk while the program starts.
#include "resources/tipor3-16.xpm"
#include "resources/tipor3-32.xpm"

// Each source image is read once.
const QImage &designed(int size)
{
    static const QImage small(tipor3_16);
    static const QImage large(tipor3_32);
    return size == 16 ? small : large;
}

} // namespace

// The cap and triangle of the 32-pixel image, in its units, at SIZE pixels.
QImage drawn(int size)
{
    const QColor face(192, 192, 192);
    const QColor shade(128, 128, 128);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const qreal unit = size / 32.0;
    const auto at = [unit](qreal units) { return static_cast<int>(units * unit); };
    const int line = std::max(1, at(1));
    const int bevel = std::max(1, at(2));

    // Outlined in black; lit from the top left and shaded to the bottom
    // right, the two meeting on the diagonal; the face between.
    const QRect cap(QPoint(at(2), at(2)), QPoint(at(30) - 1, at(30) - 1));
    painter.fillRect(cap, Qt::black);
    const QRect inside = cap.adjusted(line, line, -line, -line);
    painter.fillRect(inside, shade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon{inside.topLeft(), inside.topRight() + QPoint(1, 0), inside.bottomLeft() + QPoint(0, 1)});
    painter.fillRect(inside.adjusted(bevel, bevel, -bevel, -bevel), face);

    // The triangle pointing right, cut into the face: dark along its left
    // and upper edges, lit along the lower one.
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF top(at(11), at(8)), tip(18.5 * unit, 15.5 * unit), bottom(at(11), at(23));
    painter.setBrush(shade);
    painter.drawPolygon(QPolygonF{top, tip, bottom});
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(top, tip);
    painter.setPen(QPen(Qt::white, line, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(tip, bottom);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(at(11), at(8), line, at(23) - at(8), Qt::black);
    return image;
}

QImage image(int size)
{
    if (size == 16 || size == 32)
        return designed(size);
    if (size % 32 == 0 && size <= 96)
        return designed(32).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return drawn(size);
}

QIcon icon()
{
    QIcon result;
    for (int size : {16, 32, 48, 64})
        result.addPixmap(QPixmap::fromImage(image(size)));
    return result;
}

} // namespace tipor3::app_icon
