#include "resources/app_icon.h"

#include <QPixmap>

namespace tipor3::app_icon {
namespace {

// Each source image is read once.
const QImage &designed(int size)
{
    static const QImage small(QStringLiteral(":/icons/tipor3-16.xpm"));
    static const QImage large(QStringLiteral(":/icons/tipor3-32.xpm"));
    return size == 16 ? small : large;
}

} // namespace

QImage image(int size)
{
    for (auto it = std::rbegin(kDesignedSizes); it != std::rend(kDesignedSizes); ++it) {
        if (size % *it == 0)
            return designed(*it).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return designed(32).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon icon()
{
    QIcon result;
    for (int size : {16, 32, 48, 64})
        result.addPixmap(QPixmap::fromImage(image(size)));
    return result;
}

} // namespace tipor3::app_icon
