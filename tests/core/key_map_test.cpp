#include "key_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace tipor3 {
namespace {

const KeyDef &keyShowing(char glyph)
{
    const auto keys = KeyMap::all();
    const auto it = std::ranges::find(keys, static_cast<std::uint8_t>(glyph), &KeyDef::glyph);
    EXPECT_NE(it, keys.end()) << "no key shows '" << glyph << "'";
    return *it;
}

TEST(KeyMap, HoldsTwelveElevenTenAndFiveKeysPerRow)
{
    const auto keys = KeyMap::all();
    ASSERT_EQ(keys.size(), 38u);
    std::array<int, 5> perRow{};
    for (const KeyDef &key : keys)
        ++perRow.at(static_cast<std::size_t>(key.row));
    EXPECT_EQ(perRow[1], 12);
    EXPECT_EQ(perRow[2], 11);
    EXPECT_EQ(perRow[3], 10);
    EXPECT_EQ(perRow[4], 5);
}

TEST(KeyMap, LetterKeysAreTheCapitalsOnceEachAndTheFullStop)
{
    std::multiset<int> letterGlyphs;
    for (const KeyDef &key : KeyMap::all()) {
        if (key.group == KeyGroup::Letter)
            letterGlyphs.insert(key.glyph);
    }
    std::multiset<int> expected{0x2E};
    for (int code = 0xC0; code <= 0xDF; ++code)
        expected.insert(code);
    EXPECT_EQ(letterGlyphs, expected);
    EXPECT_EQ(KeyMap::byName("Command29")->glyph, 0x2E);
}

TEST(KeyMap, LayoutOrderRunsRowByRowLeftToRight)
{
    const auto keys = KeyMap::all();
    EXPECT_EQ(keys.front().name, "Command1");
    EXPECT_EQ(keys[11].name, "Command3"); // Ъ ends row 1
    EXPECT_EQ(keys[12].name, "Command2"); // Ф starts row 2
    EXPECT_EQ(keys.back().name, "Command18");
    EXPECT_TRUE(std::ranges::is_sorted(keys, {}, [](const KeyDef &k) { return std::pair(k.row, k.column); }));
}

TEST(KeyMap, SpaceKeySpansEightSlotsAndTypesTwoBlanks)
{
    const KeyDef &space = keyShowing(' ');
    EXPECT_EQ(space.name, "Command14");
    EXPECT_EQ(space.keystroke, std::string("\x20\x20"));
    EXPECT_EQ(space.row, 4);
    EXPECT_EQ(space.column, 3);
    EXPECT_EQ(space.span, 8);
    EXPECT_EQ(KeyMap::byName("Command17")->column, 11);
    EXPECT_EQ(KeyMap::byName("Command18")->column, 12);
}

struct Keystroke {
    const char *name;
    char shows;
    const char *types;
};

class KeystrokeOf : public testing::TestWithParam<Keystroke> {};

TEST_P(KeystrokeOf, Key)
{
    const Keystroke &expected = GetParam();
    const KeyDef *key = KeyMap::byName(expected.name);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->glyph, static_cast<std::uint8_t>(expected.shows));
    EXPECT_EQ(key->keystroke, expected.types);
}

// Keys whose keystroke differs from a plain Latin letter.
INSTANTIATE_TEST_SUITE_P(Punctuation, KeystrokeOf,
    testing::Values(Keystroke{"Command1", '\xC9', "q"},   // Й
                    Keystroke{"Command4", '\xD5', "["},   // Х
                    Keystroke{"Command3", '\xDA', "]"},   // Ъ
                    Keystroke{"Command20", '\xC6', ";"},  // Ж
                    Keystroke{"Command19", '\xDD', "'"},  // Э
                    Keystroke{"Command31", '\xC1', ","},  // Б
                    Keystroke{"Command30", '\xDE', "."},  // Ю
                    Keystroke{"Command29", '.', "/"},     // full stop
                    Keystroke{"Command16", '!', "!"},     // Shift+1
                    Keystroke{"Command15", ';', "$"},     // Shift+4
                    Keystroke{"Command17", '?', "&"},     // Shift+7
                    Keystroke{"Command18", ',', "?"}),    // Shift+/
    [](const testing::TestParamInfo<Keystroke> &info) { return std::string(info.param.name); });

TEST(KeyMap, ByNameFindsEveryKeyAndNothingElse)
{
    for (const KeyDef &key : KeyMap::all())
        EXPECT_EQ(KeyMap::byName(key.name), &key) << key.name;
    for (const char *other : {"Command39", "Command40", "Command43", "Command0", "", "command1", "Label2"})
        EXPECT_EQ(KeyMap::byName(other), nullptr) << other;
}

} // namespace
} // namespace tipor3
