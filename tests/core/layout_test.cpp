#include "core/key_map.h"
#include "core/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace tipor3 {
namespace {

using layout::Control;
using layout::Role;

// The keys' places follow from their slots: 720 twips a slot, 615 a key.
TEST(Layout, KeysLieInTheirRowsAndSlots)
{
    struct KeyPlace {
        std::string_view name;
        int left, top, width;
    };
    // The first and last of each row, and the wide space key.
    const KeyPlace keys[] = {
        {"Command1", 480, 840, 615},   {"Command3", 8400, 840, 615},  {"Command2", 960, 1560, 615},
        {"Command19", 8160, 1560, 615}, {"Command38", 1320, 2280, 615}, {"Command29", 7800, 2280, 615},
        {"Command16", 600, 3000, 615}, {"Command14", 2040, 3000, 5655}, {"Command17", 7800, 3000, 615},
        {"Command18", 8520, 3000, 615},
    };
    for (const KeyPlace &key : keys) {
        SCOPED_TRACE(std::string(key.name));
        const Control *control = layout::find(layout::mainWindow, key.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role, Role::Key);
        EXPECT_EQ(control->left, key.left);
        EXPECT_EQ(control->top, key.top);
        EXPECT_EQ(control->width, key.width);
        EXPECT_EQ(control->height, 615);
    }
}

TEST(Layout, TheTabOrderRunsThroughTheKeysThenTheButtons)
{
    const auto order = layout::mainWindow.tabOrder;
    std::set<std::string_view> seen;
    for (const std::string_view name : layout::kKeyTabOrder) {
        EXPECT_NE(kKeyMap.byName(name), nullptr) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    }
    EXPECT_EQ(seen.size(), kKeyMap.all().size());
    EXPECT_EQ(order[0], "Command1");
    EXPECT_EQ(order[13], "Command19");
    EXPECT_EQ(order[37], "Command18");
    // CLEAN, COLOR, the colour panel's ИЗМЕНИТЬ and ЗАКРЫТЬ, the font help's button.
    const std::string_view after[] = {"Command40", "Command41", "Command39", "Command42", "Command43"};
    ASSERT_EQ(order.size(), 43u);
    for (std::size_t i = 0; i < std::size(after); ++i)
        EXPECT_EQ(order[38 + i], after[i]);
}

TEST(Layout, TheTextsReadAsTheProgramHasAlwaysWrittenThem)
{
    EXPECT_EQ(layout::mainWindow.caption, u"tIPOR 3.0 BY MIRNEL");
    EXPECT_EQ(layout::aboutDialog.caption, u"About Tipor3");
    EXPECT_EQ(layout::aboutTitle.caption, u"Tipor3");
    EXPECT_EQ(layout::aboutVersion.caption, u"Version 3.0.0");
    EXPECT_EQ(layout::usageHelpWindow.caption, u"HELP!!!");
    EXPECT_TRUE(layout::banner.caption.starts_with(u"Esli vy vmesto russkix bukv vidite \u00DA, vibirite"));
    EXPECT_TRUE(layout::banner.caption.ends_with(u"Udachi! Tipor3 3.0 - on-screen Russian keyboard"));
    EXPECT_NE(layout::fontHelpLabel.caption.find(u"Kak  ego"), std::u16string_view::npos) << "two spaces before ego";
    EXPECT_NE(layout::fontHelpLabel.caption.find(u"Help - Proga. Tipor3 3 - "), std::u16string_view::npos);
    EXPECT_TRUE(layout::usageHelpLabel.caption.ends_with(u"всЕ!"));
}

// Every caption is either Cyrillic, shown in the display font, or plain;
// a Cyrillic one holds Cyrillic, and every Cyrillic text is one.
TEST(Layout, CyrillicCaptionsAreInTheDisplayFont)
{
    for (const layout::Window *window : layout::kWindows) {
        for (const Control &control : window->controls) {
            SCOPED_TRACE(control.name);
            bool cyrillic = false;
            for (const char16_t c : control.caption)
                cyrillic = cyrillic || (c >= u'\u0410' && c <= u'\u044F');
            if (control.script == layout::Script::Cyrillic) {
                EXPECT_EQ(control.font.family, layout::Family::Display);
            }
            if (cyrillic) {
                EXPECT_EQ(control.script, layout::Script::Cyrillic);
            }
        }
    }
}

// A screen reader has a name for every key and button, the space key's its own.
TEST(Layout, EveryButtonHasASpokenName)
{
    for (const layout::Window *window : layout::kWindows) {
        for (const Control &control : window->controls) {
            if (control.role == Role::Key || control.role == Role::Command) {
                SCOPED_TRACE(control.name);
                EXPECT_FALSE(layout::spokenName(control).empty());
                EXPECT_NE(layout::spokenName(control).find_first_not_of(u' '), std::u16string_view::npos);
            }
        }
    }
    EXPECT_EQ(layout::spokenName(*layout::find(layout::mainWindow, "Command14")), u"пробел");
    EXPECT_EQ(layout::spokenName(*layout::find(layout::mainWindow, "Command20")), u"Ж");
}

// Lines run from one point to another; their boxes cover both ends.
TEST(Layout, LinesRunFromPointToPoint)
{
    const layout::Box grey = layout::pixelBox(layout::aboutGreyLine);
    EXPECT_EQ(grey.left, 6);
    EXPECT_EQ(grey.top, 163);
    EXPECT_EQ(grey.left + grey.width - 1, layout::twips(5654));
    EXPECT_EQ(grey.height, 1);
    const layout::Box white = layout::pixelBox(layout::aboutWhiteLine);
    EXPECT_EQ(white.top, grey.top + 1);
    EXPECT_EQ(white.height, 2);
}

} // namespace
} // namespace tipor3
