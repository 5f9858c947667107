#include "core/glyph_text.h"

#include <gtest/gtest.h>

namespace tipor3 {
namespace {

TEST(GlyphText, CyrillicLettersTakeTheirWindows1251Codes)
{
    EXPECT_EQ(toGlyphText(u"АЯая"), "\xC0\xDF\xE0\xFF");
    EXPECT_EQ(toGlyphText(u"Вы написали:"), "\xC2\xFB\x20\xED\xE0\xEF\xE8\xF1\xE0\xEB\xE8:");
    EXPECT_EQ(toGlyphText(u"всЕ!"), "\xE2\xF1\xC5!");
}

TEST(GlyphText, CharactersOutsideTheFontBecomeQuestionMarks)
{
    // Ё and ё have Windows-1251 codes, yet they count as outside the font, like é and the tab.
    EXPECT_EQ(toGlyphText(u"Ёё\u00E9\t"), "????");
}

TEST(GlyphText, ReadsBackAsCyrillic)
{
    EXPECT_EQ(toCyrillic("\xC9\x20\xDF."), u"Й Я.");
    const std::u16string sentence = u"Если на этой кнопке русский текст - вы все сделали правильно";
    EXPECT_EQ(toCyrillic(toGlyphText(sentence)), sentence);
}

// One, two and three bytes: ASCII, the Latin-1 letters and Cyrillic, the no-break space, the multiplication sign.
TEST(GlyphText, WritesUtf8)
{
    EXPECT_EQ(toUtf8(u"q Ú×"), "q\xC2\xA0\xC3\x9A\xC3\x97");
    EXPECT_EQ(toUtf8(u"Жя"), "\xD0\x96\xD1\x8F");
    EXPECT_EQ(toUtf8(u"€"), "\xE2\x82\xAC");
}

} // namespace
} // namespace tipor3
