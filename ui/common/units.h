#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tipor3 {

// The layout is drawn up in twips, 1/1440 inch: 15 twips are one pixel at
// 96 dpi.  Qt scales these pixels on high-density screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twips(int value) { return (value + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QPoint twipsPoint(int left, int top) { return {twips(left), twips(top)}; }

constexpr QSize twipsSize(int width, int height) { return {twips(width), twips(height)}; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsPoint(left, top), twipsSize(width, height)};
}

// Font sizes are points at the same 96 dpi, so text keeps its place in the
// layout whatever resolution the system reports.
constexpr int pointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

} // namespace tipor3
