#pragma once

#include "core/layout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tipor3 {

// The layout is drawn up in twips; Qt scales the pixels they come to on
// high-density screens.
using layout::pointsToPixels;
using layout::twips;

constexpr QPoint twipsPoint(int left, int top) { return {twips(left), twips(top)}; }

constexpr QSize twipsSize(int width, int height) { return {twips(width), twips(height)}; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsPoint(left, top), twipsSize(width, height)};
}

} // namespace tipor3
