#pragma once

#include "core/glyph_text.h"

#include <QString>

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

} // namespace tipor3
