#include "resources/app_icon.h"

#include <QPixmap>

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
