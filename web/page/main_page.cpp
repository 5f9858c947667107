#include "web/page/main_page.h"

#include "core/glyph_text.h"
#include "core/key_map.h"
#include "web/page_ids.h"

#include <algorithm>
#include <string>

namespace tipor3::web {
namespace {

using dom::val;
using namespace layout;

val firstKey() { return dom::byId(firstStopId(mainWindow)); }

std::u16string utf16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

const KeyDef &spaceKey()
{
    const auto keys = kKeyMap.all();
    return *std::find_if(keys.begin(), keys.end(), [](const KeyDef &key) { return key.glyph == ' '; });
}

// The keys to type as a screen reader says them: a space by the space key's name.
std::u16string spokenKeystrokes(std::string_view keystrokes)
{
    std::u16string words;
    for (const char c : keystrokes) {
        if (!words.empty())
            words += u' ';
        words += c == ' ' ? std::u16string(spokenName(keyControl(spaceKey()))) : std::u16string(1, c);
    }
    return words;
}

bool isMenuTitle(val element) { return element["classList"].call<bool>("contains", std::string("menutitle")); }
bool isMenuItem(val element) { return element["classList"].call<bool>("contains", std::string("item")); }

} // namespace

MainPage::MainPage()
{
    bindKeys();
    for (const Control *command : {&cleanButton, &colourButton})
        dom::on(dom::byId(command->name), "click", [this, command](val) { runCommand(command->name); });
    bindMenus();
    m_composition.onKeystrokeTextChanged([this](std::string_view) { showComposition(); });
    dom::on(dom::document(), "keydown", [this](val event) { keyDown(event); });
    dom::on(dom::document(), "keyup", [this](val event) { keyUp(event); });
    // A click anywhere but the menu bar closes an open menu.
    dom::on(dom::document(), "click", [this](val event) {
        if (event["target"].call<val>("closest", std::string("#menubar")).isNull())
            closeMenus();
    });
    dom::focus(firstKey());
}

void MainPage::bindKeys()
{
    for (const KeyDef &key : kKeyMap.all()) {
        dom::on(dom::byId(key.name.data()), "click", [this, &key](val) {
            m_composition.press(key);
            announce(std::u16string(spokenName(keyControl(key))) + u", " +
                     spokenKeystrokes(key.keystroke));
        });
    }
}

void MainPage::bindMenus()
{
    for (const Control &control : mainWindow.controls) {
        if (control.role == Role::Menu) {
            val title = dom::byId(control.name);
            // The menus, used with the pointer, leave the focus where it was.
            dom::on(title, "mousedown", [](val event) { event.call<void>("preventDefault"); });
            dom::on(title, "click", [this, title](val) {
                if (title.call<std::string>("getAttribute", std::string("aria-expanded")) == "true")
                    closeMenus();
                else
                    openMenu(title, false);
            });
        } else if (control.role == Role::Item) {
            val item = dom::byId(control.name);
            dom::on(item, "mousedown", [](val event) { event.call<void>("preventDefault"); });
            dom::on(item, "click", [this, &control](val) { runCommand(control.name); });
        }
    }
}

void MainPage::runCommand(std::string_view name)
{
    // A command chosen from the keyboard gives the focus back first.
    if (isMenuItem(dom::focused()) || isMenuTitle(dom::focused()))
        leaveMenuBar();
    else
        closeMenus();
    if (name == cleanButton.name || name == cleanItem.name) {
        m_composition.clear();
        announce(std::u16string(cleanButton.caption));
    } else if (name == colourButton.name || name == colourItem.name) {
        m_colourPanel.show();
    } else if (name == fontHelpItem.name) {
        m_fontHelpPanel.show();
    } else if (name == usageHelpItem.name) {
        m_usageHelp.show();
    } else if (name == aboutItem.name) {
        m_about.show();
    }
}

void MainPage::showComposition()
{
    dom::byId(displayLabel.name).set("textContent", toCyrillic(m_composition.displayText()));
    const std::string &keys = m_composition.keystrokeText();
    dom::byId(keystrokeLabel.name).set("textContent", keys);
    // A title collapses runs of spaces: the title keeps every one as a
    // no-break space, as the user must type them.
    std::u16string title = utf16(keys);
    for (char16_t &c : title)
        c = c == u' ' ? u'\u00A0' : c;
    dom::document().set("title", title);
}

// One polite live region says what each click did, briefly.
void MainPage::announce(const std::u16string &words) { dom::byId(kAnnouncerId).set("textContent", words); }

void MainPage::closeMenus()
{
    for (const Control &control : mainWindow.controls) {
        if (control.role != Role::Menu)
            continue;
        dom::setHidden(dom::byId(menuListId(control.name)), true);
        dom::byId(control.name).call<void>("setAttribute", std::string("aria-expanded"), std::string("false"));
    }
}

void MainPage::openMenu(val title, bool focusFirst)
{
    closeMenus();
    val list = dom::byId(menuListId(title["id"].as<std::string>()));
    dom::setHidden(list, false);
    title.call<void>("setAttribute", std::string("aria-expanded"), std::string("true"));
    if (focusFirst)
        dom::focus(list["firstElementChild"]);
}

void MainPage::selectMenuBar()
{
    m_beforeMenus.remember();
    dom::focus(dom::byId(mainMenu.name));
}

void MainPage::leaveMenuBar()
{
    closeMenus();
    m_beforeMenus.giveBack(firstKey());
}

// The keyboard as desktops have it: F10, or Alt pressed and released alone,
// selects the menu bar; Down or Enter opens a menu, Up and Down move in it,
// Left and Right go to the next menu, Escape closes the menu, then leaves
// the menu bar.  Alt with Shift or Ctrl, in whatever order they are
// pressed and released, switches the input language on many systems, and
// does nothing here.
void MainPage::keyDown(val event)
{
    const std::string key = event["key"].as<std::string>();
    m_altAlone = key == "Alt" && !event["shiftKey"].as<bool>() && !event["ctrlKey"].as<bool>()
        && !event["metaKey"].as<bool>();
    val active = dom::focused();
    const bool onTitle = isMenuTitle(active);
    const bool inMenu = isMenuItem(active);
    const auto stop = [&] { event.call<void>("preventDefault"); };
    if (key == "F10") {
        stop();
        selectMenuBar();
    } else if (onTitle && (key == "ArrowDown" || key == "Enter" || key == " ")) {
        stop();
        openMenu(active, true);
    } else if ((onTitle || inMenu) && (key == "ArrowLeft" || key == "ArrowRight")) {
        stop();
        val title = onTitle ? active : active["parentElement"]["previousElementSibling"];
        val holder = title["parentElement"];
        val next = holder[key == "ArrowRight" ? "nextElementSibling" : "previousElementSibling"];
        if (next.isNull())
            next = holder["parentElement"][key == "ArrowRight" ? "firstElementChild" : "lastElementChild"];
        val nextTitle = next["firstElementChild"];
        if (inMenu)
            openMenu(nextTitle, true);
        else
            dom::focus(nextTitle);
    } else if (inMenu && (key == "ArrowDown" || key == "ArrowUp")) {
        stop();
        val next = active[key == "ArrowDown" ? "nextElementSibling" : "previousElementSibling"];
        if (!next.isNull())
            dom::focus(next);
    } else if (key == "Escape") {
        if (inMenu) {
            val title = active["parentElement"]["previousElementSibling"];
            closeMenus();
            dom::focus(title);
        } else if (onTitle) {
            leaveMenuBar();
        }
    }
}

void MainPage::keyUp(val event)
{
    const bool alone = event["key"].as<std::string>() == "Alt" && m_altAlone && !event["shiftKey"].as<bool>()
        && !event["ctrlKey"].as<bool>();
    m_altAlone = false;
    if (!alone)
        return;
    event.call<void>("preventDefault");
    if (isMenuTitle(dom::focused()) || isMenuItem(dom::focused()))
        leaveMenuBar();
    else
        selectMenuBar();
}

} // namespace tipor3::web

int main()
{
    // The page lives as long as the document.
    static tipor3::web::MainPage page;
    // Clicks made before the page's code was ready take effect now, in order.
    using emscripten::val;
    val state = val::global("tipor3");
    state.set("ready", true);
    const val early = state["early"];
    const int count = early["length"].as<int>();
    for (int i = 0; i < count; ++i)
        tipor3::web::dom::byId(early[i].as<std::string>()).call<void>("click");
    return 0;
}
