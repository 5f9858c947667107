#pragma once

#include <QIcon>
#include <QImage>

namespace tipor3::app_icon {

// The icon at `size` pixels: one of the two images designed pixel by pixel,
// 16 and 32 pixels square, or the 32 doubled (64) or
// tripled (96), every pixel sharp; any other size is drawn for itself from
// the same shapes: the bevelled cap and its engraved triangle.
QImage image(int size);

// The icon with the designed images, the 48 drawn for itself and the 64,
// so that a high-density screen never shows a blurred one.
QIcon icon();

} // namespace tipor3::app_icon
