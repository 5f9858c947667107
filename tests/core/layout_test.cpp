#include "core/key_map.h"
#include "core/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace tipor3 {
namespace {

using layout::Control;

struct Place {
    const Control &control;
    int left, top, width, height;
};

// Every control's place in twips within its parent, as the windows have
// always had it.
TEST(Layout, EveryControlKeepsItsPlace)
{
    const Place places[] = {
        {layout::mainClient, 0, 0, 9615, 7530},         {layout::banner, 0, 0, 9615, 735},
        {layout::cleanButton, 600, 3720, 4215, 465},    {layout::colourButton, 4920, 3720, 4215, 465},
        {layout::displayFrame, 120, 4440, 9375, 1455},  {layout::displayLabel, 0, 600, 9615, 495},
        {layout::keystrokeFrame, 120, 6000, 9375, 1455}, {layout::keystrokeLabel, 120, 600, 9615, 495},
        {layout::colourPanel, 120, 720, 9375, 3735},    {layout::currentColourLabel, 120, 480, 3495, 495},
        {layout::colourSample, 360, 1080, 2175, 2055},  {layout::changeColourButton, 3720, 1320, 5295, 615},
        {layout::closeColourButton, 3720, 2040, 5295, 615}, {layout::fontHelpPanel, 120, 720, 9375, 3735},
        {layout::fontHelpLabel, 240, 600, 8775, 2895},  {layout::fontTestButton, 120, 3120, 9135, 495},
        {layout::usageHelpWindow, 0, 0, 9090, 2865},    {layout::usageHelpLabel, 120, 120, 8895, 2175},
        {layout::usageHelpOkButton, 3360, 2400, 2415, 375}, {layout::aboutDialog, 2340, 1935, 5730, 3555},
        {layout::aboutOkButton, 4245, 2760, 1260, 345}, {layout::aboutTitle, 1050, 240, 3885, 480},
        {layout::aboutVersion, 1050, 720, 3885, 225},   {layout::aboutDescription, 1050, 1125, 3885, 1170},
        {layout::aboutDisclaimer, 255, 2625, 3870, 825},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.control.name);
        EXPECT_EQ(place.control.left, place.left);
        EXPECT_EQ(place.control.top, place.top);
        EXPECT_EQ(place.control.width, place.width);
        EXPECT_EQ(place.control.height, place.height);
    }
}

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
        const Control control = layout::keyControl(*kKeyMap.byName(key.name));
        EXPECT_EQ(control.left, key.left);
        EXPECT_EQ(control.top, key.top);
        EXPECT_EQ(control.width, key.width);
        EXPECT_EQ(control.height, 615);
    }
}

TEST(Layout, TheTabOrderHoldsEveryKeyOnce)
{
    std::set<std::string_view> seen;
    for (const std::string_view name : layout::kKeyTabOrder) {
        EXPECT_NE(kKeyMap.byName(name), nullptr) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    }
    EXPECT_EQ(seen.size(), kKeyMap.all().size());
    EXPECT_EQ(layout::kKeyTabOrder.front(), "Command1");
    EXPECT_EQ(layout::kKeyTabOrder[13], "Command19");
    EXPECT_EQ(layout::kKeyTabOrder.back(), "Command18");
}

TEST(Layout, CaptionsAreCyrillicOrPlainButNeverBoth)
{
    for (const Control *control : {&layout::displayFrame, &layout::keystrokeFrame, &layout::colourPanel,
                                   &layout::currentColourLabel, &layout::changeColourButton,
                                   &layout::closeColourButton, &layout::fontTestButton, &layout::usageHelpLabel,
                                   &layout::aboutDescription}) {
        EXPECT_FALSE(control->cyrillic.empty()) << control->name;
        EXPECT_TRUE(control->text.empty()) << control->name;
        EXPECT_EQ(control->font.family, layout::Family::Display) << control->name;
    }
    EXPECT_EQ(layout::usageHelpLabel.cyrillic.substr(layout::usageHelpLabel.cyrillic.size() - 4), u"всЕ!");
    EXPECT_EQ(layout::fontHelpPanel.text, "WHAT A..?");
    EXPECT_NE(layout::kFontHelpText.find("Kak  ego"), std::string_view::npos) << "two spaces before ego";
}

} // namespace
} // namespace tipor3
