#pragma once

#include <string>
#include <string_view>

namespace tipor3 {

// Text meant for the display font: bytes 0xC0..0xFF are the Windows-1251
// Cyrillic letters (А..Я, then а..я), bytes 0x20..0x7E are ASCII.  The font
// draws the Cyrillic letter at the Latin-1 code point of the same number, so
// glyph text is shown byte for byte and never converted to Cyrillic.
using GlyphText = std::string;

// Encodes Cyrillic А..я (U+0410..U+044F) and ASCII as glyph text; any other
// character becomes '?'.
GlyphText toGlyphText(std::u16string_view text);

// The Cyrillic text that glyph text stands for, for screen readers and tests.
std::u16string toCyrillic(std::string_view glyphs);

// UTF-8 for text of the Basic Multilingual Plane, such as the layout's.
std::string toUtf8(std::u16string_view text);

} // namespace tipor3
