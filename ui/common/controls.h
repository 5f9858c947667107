#pragma once

#include "core/layout.h"
#include "ui/common/units.h"

#include <QColor>
#include <QRect>
#include <QString>

// The layout's windows and controls for the widgets: the places in the
// toolkit's pixels, the names as the widgets' object names.
namespace tipor3::controls {

using namespace tipor3::layout;

constexpr QRect geometry(const Control &control)
{
    return twipsRect(control.left, control.top, control.width, control.height);
}

constexpr QSize size(const Control &control) { return twipsSize(control.width, control.height); }

inline QString objectName(const Control &control) { return QString::fromLatin1(control.name); }

inline QString text(const Control &control)
{
    return QString::fromLatin1(control.text.data(), static_cast<qsizetype>(control.text.size()));
}

inline QColor colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

} // namespace tipor3::controls
