#pragma once

#include "core/layout.h"
#include "ui/common/glyphs.h"

#include <QColor>
#include <QRect>
#include <QString>

// The layout's windows and controls for the widgets: the places in the
// toolkit's pixels, the names as the widgets' object names, the captions
// as the widgets show and speak them.
namespace tipor3::controls {

using namespace tipor3::layout;

constexpr QRect geometry(const Control &control)
{
    const Box box = pixelBox(control);
    return {box.left, box.top, box.width, box.height};
}

constexpr QSize size(const Window &window) { return {twips(window.width), twips(window.height)}; }

constexpr QPoint place(const Window &window) { return {twips(window.left), twips(window.top)}; }

inline QString objectName(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

inline QString objectName(const Control &control) { return objectName(control.name); }
inline QString objectName(const Window &window) { return objectName(window.name); }

inline QString utf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// What the widget shows: a Cyrillic caption as glyph text for the display
// font, a plain one as it is.
inline QString caption(const Control &control)
{
    return control.script == Script::Cyrillic ? glyphCaption(control.caption) : utf16(control.caption);
}

// What a screen reader says: the Cyrillic a glyph caption stands for, or
// the control's spoken name; empty where the toolkit's own reading of the
// caption serves.
inline QString spoken(const Control &control)
{
    return control.script == Script::Cyrillic || !control.spoken.empty() ? utf16(spokenName(control)) : QString();
}

inline QColor colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The window's frame as the toolkit's window flags.
Qt::WindowFlags windowFlags(Frame frame);

} // namespace tipor3::controls
