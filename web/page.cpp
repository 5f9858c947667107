// Tipor3 as a web page: the main window, its panels, the usage-help window
// and the About dialog built into the document from the same layout and key
// map as the desktop windows, with the composition running here.  The
// document's own buttons take the clicks and the keyboard; everything
// happens in the handler of one event, on the page's one thread.

#include "core/application_info.h"
#include "core/composition.h"
#include "core/glyph_text.h"
#include "core/key_map.h"
#include "core/layout.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace tipor3::web {
namespace {

using emscripten::val;

Composition g_composition;

val document() { return val::global("document"); }

// Texts reach the document as std::string, which the bindings read as
// UTF-8; a plain C string they would read as Latin-1.
val byId(std::string_view id) { return document().call<val>("getElementById", val(std::string(id))); }

// UTF-8 for the document, from UTF-16 or from Windows-1252 plain text.
std::string utf8(std::u16string_view text)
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

std::string latin1(std::string_view text)
{
    std::u16string wide;
    for (const char c : text)
        wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return utf8(wide);
}

// Glyph text stands for Cyrillic: the page shows the Cyrillic itself, which
// screen readers, copying and finding then see.
std::string cyrillic(std::string_view glyphs) { return utf8(toCyrillic(glyphs)); }

// Twips to CSS pixels, rounded as the desktop rounds them.
std::string px(int twips) { return std::to_string(layout::twips(twips)) + "px"; }

std::string fontCss(const layout::Font &font)
{
    if (font.family == layout::Family::Desktop)
        return {};
    std::string css = font.bold ? "bold " : font.italic ? "italic " : "";
    css += std::to_string(layout::pointsToPixels(font.points)) + "px ";
    switch (font.family) {
    case layout::Family::Display:
        return css + std::string(layout::kDisplayFamily) + ", sans-serif";
    case layout::Family::Arial:
        return css + "Arial, \"Liberation Sans\", Arimo, sans-serif";
    case layout::Family::MsSansSerif:
        return css + "\"MS Sans Serif\", Arial, \"Liberation Sans\", Arimo, sans-serif";
    case layout::Family::Desktop:
        break;
    }
    return css;
}

std::string rgb(layout::Rgb colour)
{
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

// An element TAG for CONTROL in PARENT: its id the control's name, at its
// place, in its font, showing its caption.
val make(const char *tag, const layout::Control &control, val parent, const char *className = nullptr)
{
    val element = document().call<val>("createElement", val(tag));
    element.set("id", val(control.name));
    if (className)
        element.set("className", val(className));
    val style = element["style"];
    style.set("left", px(control.left));
    style.set("top", px(control.top));
    if (control.width > 0)
        style.set("width", px(control.width));
    if (control.height > 0)
        style.set("height", px(control.height));
    if (const std::string font = fontCss(control.font); !font.empty())
        style.set("font", font);
    if (!control.cyrillic.empty()) {
        element.set("textContent", utf8(control.cyrillic));
        element.set("lang", val("ru"));
    } else if (!control.text.empty()) {
        element.set("textContent", latin1(control.text));
    }
    parent.call<void>("appendChild", element);
    return element;
}

// Calls the page's function NAME with ARGUMENT when ELEMENT sees EVENT.
void on(val element, const char *event, const char *name, val argument = val::undefined())
{
    val handler = val::module_property(name);
    if (!argument.isUndefined())
        handler = handler.call<val>("bind", val::null(), argument);
    element.call<void>("addEventListener", val(event), handler);
}

void show(val element, bool shown) { element["style"].set("display", shown ? "" : "none"); }

bool shown(val element) { return !element.isNull() && element["style"]["display"].as<std::string>() != "none"; }

// A background of the window's own, with the text on it in the window's own colour.
void fixColours(val element, layout::Rgb background)
{
    element["style"].set("background", rgb(background));
    element["style"].set("color", rgb(layout::kTextOnColour));
}

std::string title() { return std::string(ApplicationInfo::title); }

void showComposition()
{
    byId(layout::displayLabel.name).set("textContent", cyrillic(g_composition.displayText()));
    const std::string &keys = g_composition.keystrokeText();
    byId(layout::keystrokeLabel.name).set("textContent", keys);
    document().set("title", keys);
}

// The in-page windows' border and title bar, as the page's style draws them.
constexpr int kBorder = 1;
constexpr int kTitleBar = 22;

// A window of the page's own, over the main window: a title bar with a
// close box, and its client area.
val makeWindow(const layout::Control &control, std::string_view title, int left, int top)
{
    val window = document().call<val>("createElement", val("div"));
    window.set("id", val(control.name));
    window.set("className", val("window"));
    window.call<void>("setAttribute", val("role"), val("dialog"));
    window.call<void>("setAttribute", val("aria-label"), val(std::string(title)));
    window["style"].set("left", std::to_string(left) + "px");
    window["style"].set("top", std::to_string(top) + "px");
    val bar = document().call<val>("createElement", val("div"));
    bar.set("className", val("title"));
    val caption = document().call<val>("createElement", val("span"));
    caption.set("textContent", std::string(title));
    bar.call<void>("appendChild", caption);
    val close = document().call<val>("createElement", val("button"));
    close.set("className", val("close"));
    close.set("textContent", std::string("\u00D7"));
    close.call<void>("setAttribute", val("aria-label"), val("Close"));
    close.set("tabIndex", -1);
    on(close, "click", "closeWindow", val(control.name));
    bar.call<void>("appendChild", close);
    window.call<void>("appendChild", bar);
    val client = document().call<val>("createElement", val("div"));
    client.set("className", val("client"));
    client["style"].set("width", px(control.width));
    client["style"].set("height", px(control.height));
    window.call<void>("appendChild", client);
    document()["body"].call<void>("appendChild", window);
    return client;
}

// A captioned frame that clips its children: its caption on its top edge.
val makeFrame(const layout::Control &control, val parent, const char *className = "frame")
{
    val frame = make("div", control, parent, className);
    frame.call<void>("setAttribute", val("role"), val("group"));
    val edge = document().call<val>("createElement", val("div"));
    edge.set("className", val("edge"));
    frame.call<void>("appendChild", edge);
    val caption = document().call<val>("createElement", val("span"));
    caption.set("className", val("caption"));
    caption.set("textContent", frame["firstChild"]["textContent"]);
    caption.set("lang", frame["lang"]);
    caption.set("id", std::string(control.name) + "_caption");
    frame["firstChild"].call<void>("remove");
    frame.call<void>("appendChild", caption);
    frame.call<void>("setAttribute", val("aria-labelledby"), caption["id"]);
    frame.call<void>("removeAttribute", val("lang"));
    return frame;
}

void buildMainWindow()
{
    val body = document()["body"];
    val form = document().call<val>("createElement", val("div"));
    form.set("id", val(layout::mainWindow.name));
    body.call<void>("appendChild", form);

    // The menu bar: its menus take no Tab stop, as on the desktop; F10 or
    // Alt reaches them.
    val bar = document().call<val>("createElement", val("div"));
    bar.set("id", val("menubar"));
    bar.call<void>("setAttribute", val("role"), val("menubar"));
    form.call<void>("appendChild", bar);
    const auto menu = [&](const layout::Control &control, std::initializer_list<const layout::Control *> items) {
        val title = make("button", control, bar, "menutitle");
        title.call<void>("setAttribute", val("role"), val("menuitem"));
        title.call<void>("setAttribute", val("aria-haspopup"), val("menu"));
        title.call<void>("setAttribute", val("aria-expanded"), val("false"));
        title.set("tabIndex", -1);
        on(title, "mousedown", "keepFocus");
        on(title, "click", "toggleMenu", val(control.name));
        val list = document().call<val>("createElement", val("div"));
        list.set("id", std::string(control.name) + "_items");
        list.set("className", val("menu"));
        list.call<void>("setAttribute", val("role"), val("menu"));
        show(list, false);
        for (const layout::Control *item : items) {
            val entry = make("button", *item, list, "item");
            entry.call<void>("setAttribute", val("role"), val("menuitem"));
            entry.set("tabIndex", -1);
            on(entry, "mousedown", "keepFocus");
            on(entry, "click", "command", val(item->name));
        }
        bar.call<void>("appendChild", list);
    };
    menu(layout::mainMenu, {&layout::cleanItem, &layout::colourItem});
    menu(layout::helpMenu, {&layout::fontHelpItem, &layout::usageHelpItem, &layout::aboutItem});

    val client = make("div", layout::mainClient, form, "client");
    val banner = make("div", layout::banner, client, "banner");
    banner.set("textContent", latin1(layout::kBannerText) + title() + " " + std::string(ApplicationInfo::shortVersion)
                                  + " - on-screen Russian keyboard");
    fixColours(banner, layout::kBannerColour);

    // The keys in the order Tab takes through them.
    for (const std::string_view name : layout::kKeyTabOrder) {
        const KeyDef &key = *kKeyMap.byName(name);
        val button = make("button", layout::keyControl(key), client, "key");
        fixColours(button, layout::keyRow(key).colour);
        const char glyph = static_cast<char>(key.glyph);
        if (glyph == ' ') {
            button.call<void>("setAttribute", val("aria-label"), val(utf8(u"пробел")));
        } else {
            button.set("textContent", cyrillic({&glyph, 1}));
        }
        button.set("lang", val("ru"));
        on(button, "click", "press", val(static_cast<int>(&key - kKeyMap.all().data())));
    }
    for (const layout::Control *command : {&layout::cleanButton, &layout::colourButton}) {
        val button = make("button", *command, client, "key");
        fixColours(button, layout::kCommandColour);
        on(button, "click", "command", val(command->name));
    }

    for (const auto &[frameControl, labelControl] :
         {std::pair{&layout::displayFrame, &layout::displayLabel}, std::pair{&layout::keystrokeFrame, &layout::keystrokeLabel}}) {
        val frame = makeFrame(*frameControl, client);
        val label = make("div", *labelControl, frame, "text");
        fixColours(label, layout::kTextColour);
        label.call<void>("setAttribute", val("aria-live"), val("polite"));
    }
    byId(layout::displayLabel.name).set("lang", val("ru"));

    // The colour panel, with the browser's own colour chooser, which holds
    // black until the first colour is confirmed.
    val colourPanel = makeFrame(layout::colourPanel, client, "frame panel");
    make("div", layout::currentColourLabel, colourPanel, "label");
    val sample = make("div", layout::colourSample, colourPanel, "sample");
    sample["style"].set("borderColor", rgb(layout::kSampleBorderColour));
    val change = make("button", layout::changeColourButton, colourPanel, "button");
    on(change, "click", "command", val(layout::changeColourButton.name));
    val closePanel = make("button", layout::closeColourButton, colourPanel, "button");
    on(closePanel, "click", "command", val(layout::closeColourButton.name));
    val chooser = document().call<val>("createElement", val("input"));
    chooser.set("id", val("CommonDialog1"));
    chooser.set("type", val("color"));
    chooser.set("value", val("#000000"));
    chooser.set("tabIndex", -1);
    chooser.call<void>("setAttribute", val("aria-hidden"), val("true"));
    on(chooser, "change", "colourChosen");
    colourPanel.call<void>("appendChild", chooser);
    show(colourPanel, false);

    // The font-help panel, under the colour panel when both are open.
    val fontPanel = makeFrame(layout::fontHelpPanel, client, "frame panel");
    client.call<void>("insertBefore", fontPanel, colourPanel);
    val help = make("div", layout::fontHelpLabel, fontPanel, "label help");
    help.set("textContent", latin1(layout::kFontHelpText) + title() + " " + std::to_string(ApplicationInfo::major)
                                + " - free on-screen Russian keyboard.");
    val test = make("button", layout::fontTestButton, fontPanel, "button");
    on(test, "click", "command", val(layout::fontTestButton.name));
    show(fontPanel, false);
}

void showUsageHelp()
{
    if (val client = byId(layout::usageHelpLabel.name); !client.isNull()) {
        show(byId(layout::usageHelpWindow.name), true);
        byId("usageHelpOk").call<void>("focus");
        return;
    }
    // Where new windows open: below the menu bar, a little in.
    val client = makeWindow(layout::usageHelpWindow, layout::usageHelpWindow.text, 24, 48);
    make("div", layout::usageHelpLabel, client, "label usage");
    val ok = make("button", layout::usageHelpOkButton, client, "button");
    ok.set("id", val("usageHelpOk"));
    on(ok, "click", "command", val("usageHelpOk"));
    ok.call<void>("focus");
}

void showAbout()
{
    if (!byId(layout::aboutDialog.name).isNull()) {
        byId(layout::aboutOkButton.name).call<void>("focus");
        return;
    }
    const std::string caption = "About " + title();
    // Its client area opens at a fixed place from the page's corner, below
    // the title bar and inside the window's one-pixel border.
    val client = makeWindow(layout::aboutDialog, caption, layout::twips(layout::aboutDialog.left) - kBorder,
                            layout::twips(layout::aboutDialog.top) - kTitleBar - kBorder);
    client.set("className", val("client about"));
    val icon = make("div", layout::aboutIcon, client, "icon");
    icon.set("innerHTML",
             val("<svg width='32' height='32' viewBox='0 0 32 32' aria-hidden='true'>"
                 "<rect x='2' y='2' width='28' height='28' fill='#000'/>"
                 "<path d='M3 3H29L3 29Z' fill='#fff'/><path d='M29 3V29H3Z' fill='#808080'/>"
                 "<rect x='5' y='5' width='22' height='22' fill='#c0c0c0'/>"
                 "<path d='M11 8L18.5 15.5L11 23Z' fill='#808080' stroke='#000' stroke-width='1'/>"
                 "<path d='M18.5 15.5L11 23' stroke='#fff' stroke-width='1'/></svg>"));
    make("div", layout::aboutTitle, client, "label").set("textContent", title());
    make("div", layout::aboutVersion, client, "label")
        .set("textContent", "Version " + std::string(ApplicationInfo::version));
    make("div", layout::aboutDescription, client, "label");
    make("div", layout::aboutDisclaimer, client, "label");
    for (const auto &[line, colour, width] : {std::tuple{&layout::aboutGreyLine, layout::kGreyLineColour, 1},
                                              std::tuple{&layout::aboutWhiteLine, layout::kWhiteLineColour, 2}}) {
        val rule = make("div", layout::Control{line->name, line->left, line->top}, client, "line");
        rule["style"].set("width", std::to_string(layout::twips(line->width) - layout::twips(line->left)) + "px");
        rule["style"].set("height", std::to_string(width) + "px");
        rule["style"].set("background", rgb(colour));
    }
    val ok = make("button", layout::aboutOkButton, client, "button");
    on(ok, "click", "command", val(layout::aboutOkButton.name));
    ok.call<void>("focus");
}

void closeMenus()
{
    for (const layout::Control *menu : {&layout::mainMenu, &layout::helpMenu}) {
        show(byId(std::string(menu->name) + "_items"), false);
        byId(menu->name).call<void>("setAttribute", val("aria-expanded"), val("false"));
    }
}

// The element focused before the menu bar took the keyboard.
val g_focusBeforeMenus = val::null();

void focusMenuBar()
{
    g_focusBeforeMenus = document()["activeElement"];
    byId(layout::mainMenu.name).call<void>("focus");
}

void leaveMenuBar()
{
    closeMenus();
    if (!g_focusBeforeMenus.isNull() && !g_focusBeforeMenus.isUndefined())
        g_focusBeforeMenus.call<void>("focus");
    else
        byId("Command1").call<void>("focus");
}

void openMenu(std::string_view name, bool focusFirst)
{
    closeMenus();
    val list = byId(std::string(name) + "_items");
    show(list, true);
    byId(name).call<void>("setAttribute", val("aria-expanded"), val("true"));
    if (focusFirst)
        list["firstElementChild"].call<void>("focus");
}

void press(int index, val) { g_composition.press(kKeyMap.all()[static_cast<std::size_t>(index)]); }

void toggleMenu(std::string name, val event)
{
    event.call<void>("stopPropagation");
    if (shown(byId(name + "_items")))
        closeMenus();
    else
        openMenu(name, false);
}

bool menuHasFocus()
{
    const val role = document()["activeElement"].call<val>("getAttribute", val("role"));
    return !role.isNull() && role.as<std::string>() == "menuitem";
}

// The menus, used with the pointer, leave the focus where it was.
void keepFocus(val event) { event.call<void>("preventDefault"); }

void command(std::string name, val)
{
    // A command chosen from the keyboard gives the focus back first.
    if (menuHasFocus())
        leaveMenuBar();
    else
        closeMenus();
    if (name == layout::cleanButton.name || name == layout::cleanItem.name) {
        g_composition.clear();
    } else if (name == layout::colourButton.name || name == layout::colourItem.name) {
        show(byId(layout::colourPanel.name), true);
    } else if (name == layout::changeColourButton.name) {
        byId("CommonDialog1").call<void>("click");
    } else if (name == layout::closeColourButton.name) {
        show(byId(layout::colourPanel.name), false);
    } else if (name == layout::fontHelpItem.name) {
        show(byId(layout::fontHelpPanel.name), true);
    } else if (name == layout::fontTestButton.name) {
        show(byId(layout::fontHelpPanel.name), false);
    } else if (name == layout::usageHelpItem.name) {
        showUsageHelp();
    } else if (name == "usageHelpOk") {
        show(byId(layout::usageHelpWindow.name), false);
    } else if (name == layout::aboutItem.name) {
        showAbout();
    } else if (name == layout::aboutOkButton.name) {
        byId(layout::aboutDialog.name).call<void>("remove");
    }
}

// The close box destroys the window; the next Proga or About makes a new one.
void closeWindow(std::string name, val) { byId(name).call<void>("remove"); }

void colourChosen(val event)
{
    const val colour = event["target"]["value"];
    byId(layout::mainClient.name)["style"].set("background", colour);
    byId(layout::colourSample.name)["style"].set("background", colour);
}

// Clicks elsewhere close an open menu.
void documentClick(val) { closeMenus(); }

// The keyboard as desktops have it: F10, or Alt pressed and released alone,
// selects the menu bar; Down or Enter opens a menu, Up and Down move in it,
// Left and Right go to the next menu, Escape closes the menu, then leaves
// the menu bar.  Escape does nothing in the usage-help window and About.
bool g_altAlone = false;

void keyDown(val event)
{
    const std::string key = event["key"].as<std::string>();
    g_altAlone = key == "Alt";
    val active = document()["activeElement"];
    const std::string role = active.call<val>("getAttribute", val("role")).isNull()
                                 ? std::string()
                                 : active.call<val>("getAttribute", val("role")).as<std::string>();
    const bool onTitle = role == "menuitem" && active["className"].as<std::string>() == "menutitle";
    const bool inMenu = role == "menuitem" && !onTitle;
    if (key == "F10") {
        event.call<void>("preventDefault");
        focusMenuBar();
    } else if (onTitle && (key == "ArrowDown" || key == "Enter" || key == " ")) {
        event.call<void>("preventDefault");
        openMenu(active["id"].as<std::string>(), true);
    } else if ((onTitle || inMenu) && (key == "ArrowLeft" || key == "ArrowRight")) {
        event.call<void>("preventDefault");
        const std::string current = onTitle ? active["id"].as<std::string>()
                                            : active["parentElement"]["previousElementSibling"]["id"].as<std::string>();
        const std::string next = current == layout::mainMenu.name ? layout::helpMenu.name : layout::mainMenu.name;
        if (inMenu)
            openMenu(next, true);
        else
            byId(next).call<void>("focus");
    } else if (inMenu && (key == "ArrowDown" || key == "ArrowUp")) {
        event.call<void>("preventDefault");
        val next = active[key == "ArrowDown" ? "nextElementSibling" : "previousElementSibling"];
        if (!next.isNull())
            next.call<void>("focus");
    } else if (key == "Escape") {
        if (inMenu) {
            const val title = active["parentElement"]["previousElementSibling"];
            closeMenus();
            title.call<void>("focus");
        } else if (onTitle) {
            leaveMenuBar();
        }
    }
}

void keyUp(val event)
{
    if (event["key"].as<std::string>() == "Alt" && g_altAlone) {
        event.call<void>("preventDefault");
        val active = document()["activeElement"];
        const val role = active.call<val>("getAttribute", val("role"));
        if (!role.isNull() && role.as<std::string>() == "menuitem")
            leaveMenuBar();
        else
            focusMenuBar();
    }
    g_altAlone = false;
}

} // namespace

int start()
{
    buildMainWindow();
    document().set("title", std::string("tIPOR ") + std::string(ApplicationInfo::shortVersion) + " BY MIRNEL");
    g_composition.onKeystrokeTextChanged([](std::string_view) { showComposition(); });
    on(document(), "click", "documentClick");
    on(document(), "keydown", "keyDown");
    on(document(), "keyup", "keyUp");
    byId("Command1").call<void>("focus");
    return 0;
}

} // namespace tipor3::web

int main() { return tipor3::web::start(); }

EMSCRIPTEN_BINDINGS(tipor3)
{
    using namespace tipor3::web;
    emscripten::function("press", &press);
    emscripten::function("toggleMenu", &toggleMenu);
    emscripten::function("command", &command);
    emscripten::function("keepFocus", &keepFocus);
    emscripten::function("closeWindow", &closeWindow);
    emscripten::function("colourChosen", &colourChosen);
    emscripten::function("documentClick", &documentClick);
    emscripten::function("keyDown", &keyDown);
    emscripten::function("keyUp", &keyUp);
}
