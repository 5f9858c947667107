// Holds every key's keystroke against the system's own layout data: typed on
// a US keyboard with the Russian layout active, it must give the character
// the key shows (letters in lower case, as typed without Shift).
#include "core/key_map.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace tipor3 {
namespace {

// A physical key together with its shift level: 0 is plain, 1 is with Shift.
struct Stroke {
    xkb_keycode_t keycode;
    xkb_level_index_t level;
};

class RussianLayout : public testing::Test {
protected:
    // Runs once for the whole suite. If the file cannot be read or compiled the keymap stays null,
    // so each test asserts on it before calling the helpers below.
    static void SetUpTestSuite()
    {
        std::ifstream file(TIPOR3_US_RU_KEYMAP);
        std::stringstream text;
        text << file.rdbuf();
        // Keeps the machine's include paths and environment variables out, so the result depends
        // on the keymap file alone.
        s_context.reset(xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
        s_keymap.reset(xkb_keymap_new_from_string(s_context.get(), text.str().c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                  XKB_KEYMAP_COMPILE_NO_FLAGS));
    }

    // Gives the character of a key in one layout and level, or 0 if the key has no layouts or the
    // level does not hold exactly one symbol.
    static char32_t charAt(xkb_keycode_t keycode, xkb_layout_index_t layout, xkb_level_index_t level)
    {
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(s_keymap.get(), keycode);
        if (layouts == 0)
            return 0;
        const xkb_keysym_t *syms = nullptr;
        // A key may have fewer layouts than the keymap. The remainder wraps the index into range:
        // with a single layout, layout 1 becomes 0.
        const int count = xkb_keymap_key_get_syms_by_level(s_keymap.get(), keycode, layout % layouts, level, &syms);
        return count == 1 ? xkb_keysym_to_utf32(syms[0]) : 0;
    }

    // Where each character sits on the US keyboard (layout 0).
    static std::map<char32_t, Stroke> usKeys()
    {
        std::map<char32_t, Stroke> keys;
        for (xkb_keycode_t kc = xkb_keymap_min_keycode(s_keymap.get()); kc <= xkb_keymap_max_keycode(s_keymap.get());
             ++kc) {
            for (xkb_level_index_t level = 0; level < 2; ++level) {
                if (const char32_t c = charAt(kc, 0, level))
                    keys.try_emplace(c, Stroke{kc, level});
            }
        }
        return keys;
    }

    // Finds the US key and level for each character, then reads the same key and level in layout
    // 1. For example, $ is Shift+4 on the US layout, and that stroke gives ; in Russian.
    static std::u32string typedInRussian(std::string_view keystrokes)
    {
        // Built on the first call and then kept, so the keymap must be loaded by then.
        static const std::map<char32_t, Stroke> keys = usKeys();
        std::u32string typed;
        for (const char k : keystrokes) {
            const auto it = keys.find(static_cast<unsigned char>(k));
            // A character with no US key becomes a NUL, which keeps the length and makes the
            // comparison fail.
            typed.push_back(it == keys.end() ? U'\0' : charAt(it->second.keycode, 1, it->second.level));
        }
        return typed;
    }

    struct ContextFree {
        void operator()(xkb_context *c) const { xkb_context_unref(c); }
    };
    struct KeymapFree {
        void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
    };
    static inline std::unique_ptr<xkb_context, ContextFree> s_context;
    static inline std::unique_ptr<xkb_keymap, KeymapFree> s_keymap;
};

TEST_F(RussianLayout, CompiledKeymapHasBothLayouts)
{
    ASSERT_NE(s_keymap, nullptr) << "cannot read " << TIPOR3_US_RU_KEYMAP;
    EXPECT_EQ(xkb_keymap_num_layouts(s_keymap.get()), 2u);
}

TEST_F(RussianLayout, EveryKeystrokeTypesWhatTheKeyShows)
{
    ASSERT_NE(s_keymap, nullptr);
    for (const KeyDef &key : kKeyMap.all()) {
        std::u32string expected;
        // Letters from 0xC0 follow alphabetical order in both encodings, so the distance carries
        // over: Й is 0xC9, 9 past 0xC0, and а + 9 is й. Capitals thus map straight to lower case.
        if (key.glyph >= 0xC0)
            expected = char32_t{U'а' + (key.glyph - 0xC0)};
        else if (key.glyph == ' ')
            expected = U"  ";
        else
            expected = char32_t{key.glyph};
        EXPECT_EQ(typedInRussian(key.keystroke), expected) << key.name << " types \"" << key.keystroke << '"';
    }
}

} // namespace
} // namespace tipor3
