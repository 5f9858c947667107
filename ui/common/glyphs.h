#pragma once

#include "core/glyph_text.h"

#include <QString>
#include <QWidget>

#include <string_view>

namespace tipor3 {

// Glyph text on screen: each byte becomes the Latin-1 character of the same
// code, which the display font draws as the Cyrillic letter.
inline QString screenText(std::string_view glyphs)
{
    return QString::fromLatin1(glyphs.data(), static_cast<qsizetype>(glyphs.size()));
}

// A Cyrillic caption written in the source as it reads, shown as glyph text.
inline QString glyphCaption(std::u16string_view cyrillic) { return screenText(toGlyphText(cyrillic)); }

// What glyph text says, for screen readers.
inline QString cyrillicText(std::string_view glyphs) { return QString::fromStdU16String(toCyrillic(glyphs)); }

// Shows a Cyrillic caption as glyph text on a button, label or frame.  A
// screen reader would read the glyph text as Latin letters, so the widget's
// accessible name carries the Cyrillic itself.
template <typename Widget>
void setGlyphCaption(Widget *widget, std::u16string_view cyrillic)
{
    const QString caption = glyphCaption(cyrillic);
    if constexpr (requires { widget->setTitle(caption); })
        widget->setTitle(caption);
    else
        widget->setText(caption);
    widget->setAccessibleName(QString::fromUtf16(cyrillic.data(), static_cast<qsizetype>(cyrillic.size())));
}

} // namespace tipor3
