#include "core/glyph_text.h"

namespace tipor3 {
namespace {

constexpr char16_t kCyrillicA = u'\u0410';
constexpr char16_t kCyrillicSmallYa = u'\u044F';
constexpr unsigned char kFirstLetterCode = 0xC0;

} // namespace

GlyphText toGlyphText(std::u16string_view text)
{
    GlyphText glyphs;
    glyphs.reserve(text.size());
    for (const char16_t c : text) {
        // U+0416 is 6 past U+0410, so it becomes 0xC6; Ё (U+0401) falls outside the range and
        // becomes '?'.
        if (c >= kCyrillicA && c <= kCyrillicSmallYa)
            glyphs.push_back(static_cast<char>(kFirstLetterCode + (c - kCyrillicA)));
        else if (c >= 0x20 && c < 0x7F)
            glyphs.push_back(static_cast<char>(c));
        else
            glyphs.push_back('?');
    }
    return glyphs;
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string toCyrillic(std::string_view glyphs)
{
    std::u16string text;
    text.reserve(glyphs.size());
    for (const char g : glyphs) {
        // Where char is signed, 0xC6 would be negative and fail the comparison below.
        const auto code = static_cast<unsigned char>(g);
        if (code >= kFirstLetterCode)
            text.push_back(static_cast<char16_t>(kCyrillicA + (code - kFirstLetterCode)));
        else
            text.push_back(static_cast<char16_t>(code));
    }
    return text;
}

} // namespace tipor3
