// Writes the web page from the layout and the key map: the whole document,
// the main window, its panels, the usage-help window and About, with its
// style sheet, so that the page reads at once, before any script runs.
// What only the build has (the script, the font, the icon and the hashes
// of the Content-Security-Policy) stand as @NAME@ for the assembly to fill.
//   tipor3_page_markup OUTPUT

#include "core/glyph_text.h"
#include "core/layout.h"
#include "web/markup/html.h"
#include "web/page_ids.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace tipor3::web {
namespace {

using namespace layout;
using html::Element;

// The page's frames for its windows: a title bar and a border, as a
// desktop's window manager draws them; and the edge of a captioned frame.
constexpr int kTitleBarPixels = 22;
constexpr int kWindowBorderPixels = 1;

constexpr const char *kUnsupported = "Tipor3 needs JavaScript and WebAssembly, which this browser does not run here.";

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

std::string rgb(Rgb colour)
{
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

// The colour as an input of type colour takes it: #rrggbb.
std::string hex(Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::string quoted(std::string_view family)
{
    std::string out(1, '"');
    out.append(family);
    out += '"';
    return out;
}

// The font's families, with the same stand-ins the desktop takes.
std::string families(Family family)
{
    std::string freeSans;
    for (const std::string_view free : kFreeSans)
        freeSans += quoted(free) + ",";
    switch (family) {
    case Family::Display:
        return quoted(kDisplayFamily) + ",sans-serif";
    case Family::Arial:
        return "Arial," + freeSans + "sans-serif";
    case Family::MsSansSerif:
        return quoted("MS Sans Serif") + "," + freeSans + "sans-serif";
    case Family::Desktop:
        break;
    }
    return "sans-serif";
}

std::string fontCss(const Font &font)
{
    if (font.family == Family::Desktop)
        return {};
    std::string css = "font:";
    css += font.italic ? "italic " : "";
    css += font.bold ? "bold " : "";
    return css + px(pointsToPixels(font.points)) + " " + families(font.family) + ";";
}

std::string fillCss(const Control &control)
{
    switch (control.fill.surface) {
    case Surface::Fixed:
        return "background:" + rgb(control.fill.rgb) + ";color:" + rgb(control.ink) + ";";
    case Surface::ButtonFace:
        return "background:ButtonFace;color:ButtonText;";
    case Surface::ScrollBar:
        return "background:Scrollbar;";
    case Surface::Theme:
        break;
    }
    return {};
}

class Page {
public:
    std::string document();

private:
    Element window(const Window &window);
    Element mainWindow();
    void addChildren(const Window &window, std::string_view parent, Element &into);
    Element control(const Window &window, const Control &control);
    void rule(const std::string &selector, const std::string &declarations)
    {
        m_css += selector + "{" + declarations + "}\n";
    }

    std::string m_css;
};

// Tab takes the buttons in the order the page holds them; the frames and
// texts without buttons come first, in the order they are drawn.
int firstTabPosition(const Window &window, const Control &control)
{
    for (std::size_t i = 0; i < window.tabOrder.size(); ++i) {
        const Control *button = find(window, window.tabOrder[i]);
        if (button->name == std::string_view(control.name) || button->parent == control.name)
            return static_cast<int>(i);
    }
    return -1;
}

void Page::addChildren(const Window &window, std::string_view parent, Element &into)
{
    std::vector<const Control *> children;
    for (const Control &child : window.controls)
        if (child.parent == parent && child.role != Role::Menu && child.role != Role::Item)
            children.push_back(&child);
    std::stable_sort(children.begin(), children.end(), [&](const Control *a, const Control *b) {
        return firstTabPosition(window, *a) < firstTabPosition(window, *b);
    });
    for (const Control *child : children)
        into.add(control(window, *child));
}

Element Page::control(const Window &window, const Control &control)
{
    const std::string id = elementId(window, control);
    const Box box = pixelBox(control);
    // Each control lies above those drawn before it.
    const auto drawn = static_cast<int>(&control - window.controls.data());
    std::string css = "left:" + px(box.left) + ";top:" + px(box.top) + ";width:" + px(box.width) +
                      ";height:" + px(box.height) + ";z-index:" + std::to_string(drawn) + ";";
    css += fontCss(control.font) + fillCss(control);
    if (control.align == Align::Centre)
        css += "text-align:center;";
    if (control.border == Border::Single)
        css += "border:1px solid;";
    if (control.role == Role::Shape)
        css += "border:1px solid " + rgb(control.edge) + ";";
    if (control.role == Role::Line)
        css += "background:" + rgb(control.ink) + ";";

    const std::string caption = toUtf8(control.caption);
    Element element{"div"};
    switch (control.role) {
    case Role::Key:
    case Role::Command:
        // A caption of spaces draws nothing; written out, it would make the
        // browser look up its font before the first frame all the same.
        element = {"button", {{"type", "button"}},
                   caption.find_first_not_of(' ') == std::string::npos ? std::string() : caption};
        element.set("class", control.fill.surface == Surface::Fixed ? "key" : "button");
        break;
    case Role::Frame:
    case Role::Panel:
        element = {"fieldset"};
        element.set("class", control.role == Role::Panel ? "frame panel" : "frame");
        element.add({"legend", {}, caption});
        if (control.role == Role::Panel)
            element.set("hidden");
        break;
    case Role::Label:
        element = {"div", {{"class", control.shows == Shows::Caption ? "label" : "text"}}, caption};
        if (!control.wrap)
            css += "white-space:pre;";
        break;
    case Role::Shape:
        element.set("class", "shape");
        break;
    case Role::Line:
        element.set("class", "line");
        break;
    case Role::Icon:
        element.set("class", "icon");
        element.add({"img", {{"src", "@ICON@"}, {"alt", ""}, {"width", std::to_string(kIconPixels)},
                             {"height", std::to_string(kIconPixels)}}});
        break;
    case Role::Chooser:
        // The browser's own colour chooser, which the page opens for the
        // user; it holds black until a colour is confirmed.
        element = {"input", {{"type", "color"}, {"value", hex(kFirstChosenColour)}, {"tabindex", "-1"},
                             {"aria-hidden", "true"}}};
        css = {};
        break;
    case Role::Menu:
    case Role::Item:
        break;
    }
    element.attributes.insert(element.attributes.begin(), {"id", id});
    if (control.script == Script::Cyrillic || !control.spoken.empty())
        element.set("lang", "ru");
    if (!control.spoken.empty())
        element.set("aria-label", toUtf8(control.spoken));
    if (!css.empty())
        rule("#" + id, css);
    if (control.role == Role::Frame || control.role == Role::Panel)
        addChildren(window, control.name, element);
    return element;
}

// The main window is the page: its menu bar, then its client area.  The
// menus take no Tab stop, as on the desktop; F10 or Alt reaches them.
Element Page::mainWindow()
{
    const Window &form = layout::mainWindow;
    Element main{"div", {{"id", form.name}, {"class", "main"}}};
    Element &bar = main.add({"div", {{"id", "menubar"}, {"role", "menubar"}}});
    for (const Control &menu : form.controls) {
        if (menu.role != Role::Menu)
            continue;
        Element &holder = bar.add({"div", {{"class", "menuholder"}}});
        holder.add({"button",
                    {{"id", menu.name}, {"type", "button"}, {"class", "menutitle"}, {"role", "menuitem"},
                     {"aria-haspopup", "menu"}, {"aria-expanded", "false"}, {"tabindex", "-1"}},
                    toUtf8(menu.caption)});
        Element &list = holder.add(
            {"div", {{"id", menuListId(menu.name)}, {"class", "menu"}, {"role", "menu"}, {"hidden", ""}}});
        for (const Control &item : form.controls)
            if (item.role == Role::Item && item.parent == menu.name)
                list.add({"button",
                          {{"id", item.name}, {"type", "button"}, {"class", "item"}, {"role", "menuitem"},
                           {"tabindex", "-1"}},
                          toUtf8(item.caption)});
    }
    Element &client = main.add({"div", {{"id", clientId(form)}, {"class", "client"}}});
    rule("#" + clientId(form), "width:" + px(twips(form.width)) + ";height:" + px(twips(form.height)) + ";");
    addChildren(form, {}, client);
    rule("#" + std::string(form.name), "width:" + px(twips(form.width)) + ";");
    return main;
}

// A window of the page's own: a dialog with a title bar that moves it and
// a close box, and its client area.  It does not exist until first asked
// for: a template, which costs the page's first paint nothing, holds it.
Element Page::window(const Window &window)
{
    Element holder{"template", {{"id", templateId(window)}}};
    Element dialog{"dialog", {{"id", window.name}, {"class", "window"}, {"aria-labelledby", titleId(window)}}};
    Element &bar = dialog.add({"div", {{"class", "titlebar"}}});
    bar.add({"span", {{"id", titleId(window)}}, toUtf8(window.caption)});
    bar.add({"button", {{"id", closeBoxId(window)}, {"type", "button"}, {"class", "close"}, {"aria-label", "Close"},
                        {"tabindex", "-1"}},
             "\u00D7"});
    Element &client = dialog.add({"div", {{"id", clientId(window)}, {"class", "client"}}});
    std::string css = "width:" + px(twips(window.width)) + ";height:" + px(twips(window.height)) + ";";
    if (window.fill.surface == Surface::Fixed)
        css += "background:" + rgb(window.fill.rgb) + ";color:" + rgb(kBlack) + ";";
    if (window.frame == Frame::Sizable)
        css += "resize:both;";
    rule("#" + clientId(window), css);
    addChildren(window, {}, client);
    holder.add(std::move(dialog));
    return holder;
}

std::string Page::document()
{
    const int border = kWindowBorderPixels;
    rule("body", "margin:0;background:Canvas;color:CanvasText;font:12px sans-serif;");
    rule(".main", "position:relative;margin:0 auto;");
    rule("#menubar", "display:flex;background:ButtonFace;color:ButtonText;");
    rule(".menuholder", "position:relative;");
    rule(".menutitle", "padding:2px 6px;border:0;background:none;color:inherit;font:inherit;");
    rule(".menutitle:focus,.menutitle[aria-expanded=true]", "background:Highlight;color:HighlightText;outline:none;");
    // Menus open above every window.
    rule(".menu", "position:absolute;left:0;top:100%;z-index:1000;display:flex;flex-direction:column;"
                  "min-width:120px;background:Canvas;color:CanvasText;border:1px solid GrayText;"
                  "box-shadow:2px 2px 3px rgba(0,0,0,.3);");
    rule(".menu[hidden]", "display:none;");
    rule(".item", "text-align:left;padding:3px 16px;border:0;background:none;color:inherit;font:inherit;");
    rule(".item:focus,.item:hover", "background:Highlight;color:HighlightText;outline:none;");
    // Each window stacks its controls within itself.
    rule(".client", "position:relative;isolation:isolate;overflow:hidden;background:ButtonFace;color:ButtonText;");
    rule(".client>*,.frame>*:not(legend)", "position:absolute;box-sizing:border-box;margin:0;");
    rule(".key", "border:2px outset #f4f4f4;padding:0;white-space:pre;");
    rule(".key:active", "border-style:inset;");
    rule(".key:focus-visible", "outline:2px solid #000;outline-offset:-2px;");
    rule(".button", "padding:0;");
    // A frame's groove runs through the middle of its caption; its
    // children lie at their places from its corner.
    rule(".frame", "border:0;padding:0;min-width:0;overflow:hidden;");
    rule(".frame::before", "content:\"\";position:absolute;left:0;top:0.6em;right:0;bottom:0;"
                           "border:2px groove ButtonFace;");
    rule(".frame>legend", "position:absolute;left:8px;top:0;padding:0 2px;margin:0;background:ButtonFace;"
                          "color:ButtonText;white-space:nowrap;line-height:1.2;");
    rule(".text", "white-space:pre;overflow:hidden;");
    rule(".label", "overflow:hidden;");
    rule("input[type=color]", "position:absolute;width:0;height:0;padding:0;border:0;opacity:0;");
    rule(".window", "position:fixed;inset:auto;max-width:none;max-height:none;margin:0;padding:0;z-index:10;border:" + px(border) +
                        " solid GrayText;background:ButtonFace;color:ButtonText;"
                        "box-shadow:3px 3px 6px rgba(0,0,0,.35);");
    rule(".titlebar", "display:flex;align-items:center;height:" + px(kTitleBarPixels) +
                          ";padding-left:6px;background:Highlight;color:HighlightText;font:bold 12px sans-serif;"
                          "cursor:move;touch-action:none;user-select:none;");
    rule(".titlebar span", "flex:1;");
    rule(".close", "width:22px;height:20px;border:0;background:none;color:inherit;font:16px sans-serif;");
    rule(".icon", "border:2px inset #fff;");
    rule(".icon img", "display:block;margin:0 auto;");
    rule(".unsupported", "text-align:center;font:16px sans-serif;margin:12px;");
    // Heard, not seen.
    rule("#" + std::string(kAnnouncerId), "position:absolute;width:1px;height:1px;overflow:hidden;"
                                          "clip-path:inset(50%);white-space:nowrap;");

    Element body{"body"};
    body.add(mainWindow());
    body.add(window(usageHelpWindow));
    body.add(window(aboutDialog));
    body.add({"div", {{"id", kAnnouncerId}, {"role", "status"}, {"aria-live", "polite"}}});
    Element &noscript = body.add({"noscript"});
    noscript.add({"p", {{"class", "unsupported"}}, kUnsupported});
    body.add({"p", {{"id", kUnsupportedId}, {"class", "unsupported"}, {"hidden", ""}}, kUnsupported});
    body.add({"script", {}, "@GUARD@"});
    // The program runs once the page has been drawn: the guard starts it.
    body.add({"script", {{"id", kProgramId}, {"type", "text/plain"}}, "@SCRIPT@"});

    // The title as the user types it: a title collapses runs of spaces,
    // which are no-break spaces in it.
    std::u16string title(layout::mainWindow.caption);
    for (char16_t &c : title)
        c = c == u' ' ? u'\u00A0' : c;
    std::string head = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    // A phone shows the whole window, scaled to its width.
    head += "<meta name=\"viewport\" content=\"width=" + std::to_string(twips(layout::mainWindow.width) + 2 * border) + "\">\n";
    head += "<meta http-equiv=\"Content-Security-Policy\" content=\"@CSP@\">\n";
    head += "<title>" + toUtf8(title) + "</title>\n";
    head += "<link rel=\"icon\" type=\"image/png\" href=\"@ICON@\">\n";
    head += "<style>@font-face{font-family:" + std::string(kDisplayFamily) +
            ";src:url(@FONT@) format(\"woff2\");font-display:block}\n" + m_css + "</style>\n</head>\n";
    const std::string written = html::write(body);
    return head + written + "</html>\n";
}

} // namespace
} // namespace tipor3::web

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << tipor3::web::Page().document();
    return out.good() ? 0 : 1;
}
