#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tipor3 {

enum class KeyGroup { Letter, Bottom };

// One on-screen key.  `name` is the control name by which the main window's
// buttons and the key map meet; `keystroke` is what the user types on a US
// keyboard, with the system set to Russian, to get the key's character.
struct KeyDef {
    std::string_view name;
    int row;
    int column;
    int span;
    std::uint8_t glyph;
    std::string_view keystroke;
    KeyGroup group;
};

namespace detail {

using enum KeyGroup;

// Layout order: row by row, left to right.
inline constexpr std::array<KeyDef, 38> kKeys{{
    {"Command1", 1, 1, 1, 0xC9, "q", Letter},   // Й
    {"Command13", 1, 2, 1, 0xD6, "w", Letter},  // Ц
    {"Command12", 1, 3, 1, 0xD3, "e", Letter},  // У
    {"Command11", 1, 4, 1, 0xCA, "r", Letter},  // К
    {"Command10", 1, 5, 1, 0xC5, "t", Letter},  // Е
    {"Command9", 1, 6, 1, 0xCD, "y", Letter},   // Н
    {"Command8", 1, 7, 1, 0xC3, "u", Letter},   // Г
    {"Command7", 1, 8, 1, 0xD8, "i", Letter},   // Ш
    {"Command6", 1, 9, 1, 0xD9, "o", Letter},   // Щ
    {"Command5", 1, 10, 1, 0xC7, "p", Letter},  // З
    {"Command4", 1, 11, 1, 0xD5, "[", Letter},  // Х
    {"Command3", 1, 12, 1, 0xDA, "]", Letter},  // Ъ
    {"Command2", 2, 1, 1, 0xD4, "a", Letter},   // Ф
    {"Command28", 2, 2, 1, 0xDB, "s", Letter},  // Ы
    {"Command27", 2, 3, 1, 0xC2, "d", Letter},  // В
    {"Command26", 2, 4, 1, 0xC0, "f", Letter},  // А
    {"Command25", 2, 5, 1, 0xCF, "g", Letter},  // П
    {"Command24", 2, 6, 1, 0xD0, "h", Letter},  // Р
    {"Command23", 2, 7, 1, 0xCE, "j", Letter},  // О
    {"Command22", 2, 8, 1, 0xCB, "k", Letter},  // Л
    {"Command21", 2, 9, 1, 0xC4, "l", Letter},  // Д
    {"Command20", 2, 10, 1, 0xC6, ";", Letter}, // Ж
    {"Command19", 2, 11, 1, 0xDD, "'", Letter}, // Э
    {"Command38", 3, 1, 1, 0xDF, "z", Letter},  // Я
    {"Command37", 3, 2, 1, 0xD7, "x", Letter},  // Ч
    {"Command36", 3, 3, 1, 0xD1, "c", Letter},  // С
    {"Command35", 3, 4, 1, 0xCC, "v", Letter},  // М
    {"Command34", 3, 5, 1, 0xC8, "b", Letter},  // И
    {"Command33", 3, 6, 1, 0xD2, "n", Letter},  // Т
    {"Command32", 3, 7, 1, 0xDC, "m", Letter},  // Ь
    {"Command31", 3, 8, 1, 0xC1, ",", Letter},  // Б
    {"Command30", 3, 9, 1, 0xDE, ".", Letter},  // Ю
    {"Command29", 3, 10, 1, 0x2E, "/", Letter}, // full stop
    // In the Russian layout ";", "?" and "," sit on Shift+4, Shift+7 and
    // Shift+/, so those are the keys the user has to type.
    {"Command16", 4, 1, 1, 0x21, "!", Bottom},
    {"Command15", 4, 2, 1, 0x3B, "$", Bottom},
    {"Command14", 4, 3, 8, 0x20, "  ", Bottom}, // space: shows one blank, adds two to the keystrokes
    {"Command17", 4, 11, 1, 0x3F, "&", Bottom},
    {"Command18", 4, 12, 1, 0x2C, "?", Bottom},
}};

constexpr int keysInRow(int row)
{
    int count = 0;
    for (const KeyDef &key : kKeys)
        count += key.row == row ? 1 : 0;
    return count;
}

constexpr bool slotsFillRowsInOrder()
{
    int row = 1;
    int nextColumn = 1;
    for (const KeyDef &key : kKeys) {
        if (key.row != row) {
            row = key.row;
            nextColumn = 1;
        }
        if (key.column != nextColumn)
            return false;
        nextColumn += key.span;
    }
    return true;
}

constexpr bool lettersAreTheCapitalsOnce()
{
    std::array<int, 32> seen{};
    for (const KeyDef &key : kKeys) {
        if (key.group == Letter && key.glyph >= 0xC0 && key.glyph <= 0xDF)
            ++seen[key.glyph - 0xC0];
    }
    for (const int count : seen) {
        if (count != 1)
            return false;
    }
    return true;
}

constexpr bool groupsFollowRows()
{
    for (const KeyDef &key : kKeys) {
        if ((key.group == Bottom) != (key.row == 4))
            return false;
    }
    return true;
}

constexpr bool namesAreUnique()
{
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kKeys.size(); ++j) {
            if (kKeys[i].name == kKeys[j].name)
                return false;
        }
    }
    return true;
}

constexpr bool onlySpaceIsWide()
{
    for (const KeyDef &key : kKeys) {
        const bool space = key.glyph == ' ';
        if (key.span != (space ? 8 : 1) || key.keystroke.size() != (space ? 2u : 1u))
            return false;
    }
    return true;
}

static_assert(keysInRow(1) == 12 && keysInRow(2) == 11 && keysInRow(3) == 10 && keysInRow(4) == 5);
static_assert(slotsFillRowsInOrder(), "keys run left to right without gaps; every row has 12 slots or fewer");
static_assert(lettersAreTheCapitalsOnce(), "rows 1 to 3 hold А..Я (0xC0..0xDF) once each");
static_assert(groupsFollowRows(), "row 4 is the bottom group, the rest are letters");
static_assert(namesAreUnique());
static_assert(onlySpaceIsWide(), "only the space key spans 8 slots and types two characters");

} // namespace detail

// The table of the on-screen keys, in layout order: row by row, left to right.
class KeyMap final {
public:
    constexpr explicit KeyMap(std::span<const KeyDef> keys) : m_keys(keys) {}

    constexpr std::span<const KeyDef> all() const { return m_keys; }

    // The key with that control name, or nullptr.
    constexpr const KeyDef *byName(std::string_view name) const
    {
        for (const KeyDef &key : m_keys) {
            if (key.name == name)
                return &key;
        }
        return nullptr;
    }

private:
    std::span<const KeyDef> m_keys;
};

inline constexpr KeyMap kKeyMap{detail::kKeys};

} // namespace tipor3
