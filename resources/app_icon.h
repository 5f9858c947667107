#pragma once

#include <QIcon>
#include <QImage>

namespace tipor3::app_icon {

// The two designed images, 16 and 32 pixels square.
inline constexpr int kDesignedSizes[] = {16, 32};

// The icon at `size` pixels: a designed image, or one blown up by a whole
// factor so that every pixel stays sharp (48 is the 16 tripled, 64 the 32
// doubled); other sizes are scaled smoothly from the 32.
QImage image(int size);

// The icon with the designed images and their sharp enlargements, so that
// a high-density screen never shows a blurred one.
QIcon icon();

} // namespace tipor3::app_icon
