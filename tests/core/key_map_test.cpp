/*
 * Checks the contents of kKeyMap against values written out by hand: which character each key
 * shows, where it sits, and which Latin keystrokes it types. Keys are reached through both all()
 * and byName(), and the last test ties the two together. Glyphs are compared as unsigned
 * Windows-1251 codes.
 */
#include "core/key_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tipor3 {
namespace {

// Finds the first key with this glyph and throws if there is none. The cast matters where char is
// signed: Й, 0xC9, would otherwise be compared as -55 and never match.
const KeyDef &keyShowing(char glyph)
{
    const auto keys = kKeyMap.all();
    const auto it = std::ranges::find(keys, static_cast<std::uint8_t>(glyph), &KeyDef::glyph);
    if (it == keys.end())
        throw std::out_of_range(std::string("no key shows '") + glyph + "'");
    return *it;
}

// What each row shows, left to right, in Windows-1251 codes.  The header's
// compile-time checks count the keys and the letters; this pins each letter
// to its place on the ЙЦУКЕН keyboard.
TEST(KeyMap, RowsShowTheRussianLayoutLeftToRight)
{
    // Indexed directly by row number, so the rows checked are 1 to 4. A row of 5 or more makes
    // at() throw instead of writing out of bounds.
    std::array<std::string, 5> rows;
    // Characters are appended in the order all() yields them, so two swapped neighbours change the
    // row's string.
    for (const KeyDef &key : kKeyMap.all())
        rows.at(static_cast<std::size_t>(key.row)) += static_cast<char>(key.glyph);
    EXPECT_EQ(rows[1], "\xC9\xD6\xD3\xCA\xC5\xCD\xC3\xD8\xD9\xC7\xD5\xDA"); // ЙЦУКЕНГШЩЗХЪ
    EXPECT_EQ(rows[2], "\xD4\xDB\xC2\xC0\xCF\xD0\xCE\xCB\xC4\xC6\xDD");     // ФЫВАПРОЛДЖЭ
    EXPECT_EQ(rows[3], "\xDF\xD7\xD1\xCC\xC8\xD2\xDC\xC1\xDE.");             // ЯЧСМИТЬБЮ.
    EXPECT_EQ(rows[4], "!; ?,");
}

TEST(KeyMap, LayoutOrderRunsRowByRowLeftToRight)
{
    const auto keys = kKeyMap.all();
    EXPECT_EQ(keys.front().name, "Command1");
    // Row 1 has twelve keys, so index 11 is its last and index 12 opens row 2.
    EXPECT_EQ(keys[11].name, "Command3"); // Ъ ends row 1
    EXPECT_EQ(keys[12].name, "Command2"); // Ф starts row 2
    EXPECT_EQ(keys.back().name, "Command18");
    // Pairs compare by row first and by column only within a row.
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
    // The space key starts at column 3 and fills eight slots, 3 to 10, so the next key must be at
    // 11. Changing its span means moving both keys after it.
    EXPECT_EQ(kKeyMap.byName("Command17")->column, 11);
    EXPECT_EQ(kKeyMap.byName("Command18")->column, 12);
}

// One expected key: its name, the character it shows and the keystrokes it types.
struct Keystroke {
    const char *name;
    char shows;
    const char *types;
};

class KeystrokeOf : public testing::TestWithParam<Keystroke> {};

TEST_P(KeystrokeOf, Key)
{
    const Keystroke &expected = GetParam();
    const KeyDef *key = kKeyMap.byName(expected.name);
    // Stops the test here on an unknown name, before the pointer is used below.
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

// Compares addresses, so byName() must return the very element that all() lists, not an equal
// copy. The names that must give null include the empty one and one that differs only in case.
TEST(KeyMap, ByNameFindsEveryKeyAndNothingElse)
{
    for (const KeyDef &key : kKeyMap.all())
        EXPECT_EQ(kKeyMap.byName(key.name), &key) << key.name;
    for (const char *other : {"Command39", "Command40", "Command43", "Command0", "", "command1", "Label2"})
        EXPECT_EQ(kKeyMap.byName(other), nullptr) << other;
}

} // namespace
} // namespace tipor3
