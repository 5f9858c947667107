#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// What a font file must be before the program hands it to the toolkit,
// read from its bytes alone, without a toolkit.
namespace tipor3::font_check {

// Whether DATA is a TrueType or OpenType font whose tables, and the strings
// of its naming table, lie within it, each table matching its checksum.
bool isWellFormed(std::span<const std::uint8_t> data);

// Whether the well-formed font DATA draws every character of NEEDED: its
// character map maps each to a glyph, and each glyph but the space's has
// an outline.  (An OpenType font with CFF outlines is judged by its
// character map alone.)
bool drawsEvery(std::span<const std::uint8_t> data, std::u16string_view needed);

} // namespace tipor3::font_check
