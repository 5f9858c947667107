/*
 * Builds the icon from bundled drawings, enlarging by whole factors without smoothing where a
 * drawn size divides the requested one, and otherwise scaling the 32-pixel drawing smoothly.
 */
#include "app_icon.h"

#include <QPixmap>

namespace tipor3::app_icon {
namespace {

QImage designed(int size) { return QImage(QStringLiteral(":/icons/tipor3-%1.xpm").arg(size)); }

} // namespace

QImage image(int size)
{
    // Searched from the end, so the last listed divisor wins.
    for (auto it = std::rbegin(kDesignedSizes); it != std::rend(kDesignedSizes); ++it) {
        if (size % *it == 0)
            return designed(*it).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return designed(32).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon icon()
{
    QIcon result;
    for (int size : {16, 32, 48, 64, 96, 128})
        result.addPixmap(QPixmap::fromImage(image(size)));
    return result;
}

} // namespace tipor3::app_icon
