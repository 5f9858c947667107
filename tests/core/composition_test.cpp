/*
 * Presses keys from the real key map on a Composition and checks the two texts it builds: the
 * characters shown, as Windows-1251 bytes, and the Latin keystrokes that type them. The fixture
 * registers a listener before each test and records what it hears, so tests can check both the
 * content and the number of notifications. The last test leaves the listener out.
 */
#include "core/composition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tipor3 {
namespace {

// Throws on an unknown name, so a mistyped key fails its test with a message instead of
// dereferencing null.
const KeyDef &key(const char *name)
{
    const KeyDef *found = kKeyMap.byName(name);
    if (!found)
        throw std::out_of_range(std::string("no key named ") + name);
    return *found;
}

class CompositionTest : public testing::Test {
protected:
    CompositionTest()
    {
        // Each notification is copied into a string of its own, so the record does not depend on
        // how long the viewed text stays unchanged.
        composition.onKeystrokeTextChanged([this](std::string_view text) { heard.emplace_back(text); });
    }

    Composition composition;
    std::vector<std::string> heard;
};

TEST_F(CompositionTest, StartsEmpty)
{
    EXPECT_EQ(composition.displayText(), "");
    EXPECT_EQ(composition.keystrokeText(), "");
    EXPECT_TRUE(heard.empty());
}

// The texts differ in length: space adds one shown character but two blanks to the keystrokes. The
// listener gets the whole keystroke text after each press, not just the addition.
TEST_F(CompositionTest, ShortYaSpaceYaGrowBothTextsAndTellTheListener)
{
    composition.press(key("Command1"));  // Й
    composition.press(key("Command14")); // space
    composition.press(key("Command38")); // Я
    EXPECT_EQ(composition.displayText(), "\xC9\x20\xDF");
    EXPECT_EQ(composition.keystrokeText(), "q  z");
    EXPECT_EQ(heard, (std::vector<std::string>{"q", "q  ", "q  z"}));
}

// The character ; appears on both sides: Ж types it, while the key showing it types $. Mixing up
// the two texts would fail here.
TEST_F(CompositionTest, ZheAndTheBottomSemicolonShowDifferentCharacters)
{
    composition.press(key("Command20")); // Ж
    composition.press(key("Command15")); // ;
    EXPECT_EQ(composition.displayText(), "\xC6\x3B");
    EXPECT_EQ(composition.keystrokeText(), ";$");
}

TEST_F(CompositionTest, FullStopShowsADotAndTypesSlash)
{
    composition.press(key("Command29"));
    EXPECT_EQ(composition.displayText(), ".");
    EXPECT_EQ(composition.keystrokeText(), "/");
}

TEST_F(CompositionTest, ClearEmptiesBothTextsAndTellsTheListener)
{
    composition.press(key("Command2"));
    composition.press(key("Command3"));
    composition.clear();
    EXPECT_EQ(composition.displayText(), "");
    EXPECT_EQ(composition.keystrokeText(), "");
    // Two presses and one clear make three notifications.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back(), "");

    composition.press(key("Command26")); // А after a clear starts afresh
    EXPECT_EQ(composition.displayText(), "\xC0");
    EXPECT_EQ(composition.keystrokeText(), "f");
}

TEST_F(CompositionTest, ClearWhenAlreadyEmptyStillTellsTheListener)
{
    composition.clear();
    // The expected list holds one empty string, which is different from no notification at all.
    EXPECT_EQ(heard, std::vector<std::string>{""});
}

TEST_F(CompositionTest, TwoThousandPressesKeepEverything)
{
    for (int i = 0; i < 2000; ++i)
        composition.press(key("Command14"));
    // One shown blank and two typed ones per press: 2000 against 4000.
    EXPECT_EQ(composition.displayText(), std::string(2000, ' '));
    EXPECT_EQ(composition.keystrokeText(), std::string(4000, ' '));

    composition.clear();
    // Even turns press Ц and odd ones Ю, so the last four characters, from index 1996, are Ц Ю Ц
    // Ю.
    for (int i = 0; i < 2000; ++i)
        composition.press(key(i % 2 ? "Command30" : "Command13")); // Ю, Ц
    ASSERT_EQ(composition.displayText().size(), 2000u);
    EXPECT_EQ(composition.displayText().substr(1996), "\xD6\xDE\xD6\xDE");
    EXPECT_EQ(composition.keystrokeText().size(), 2000u);
    EXPECT_EQ(composition.keystrokeText().substr(0, 4), "w.w.");
}

// Uses no fixture, because the fixture's constructor would register a listener.
TEST(Composition, WorksWithoutAListener)
{
    Composition composition;
    composition.press(key("Command1"));
    composition.clear();
    EXPECT_EQ(composition.keystrokeText(), "");
}

} // namespace
} // namespace tipor3
