// Prints what the layout says each window shows, for the test that holds
// both renderers to it: for each visible control, its name, its place in
// pixels within its window's client area, its spoken name, its place in
// the tab order (-1 where Tab does not stop) and the panel it shows with
// (null where it shows at once), one JSON object a line:
//   {"window": ..., "name": ..., "box": [left, top, width, height], "spoken": ..., "tab": N, "panel": ...}

#include "core/glyph_text.h"
#include "core/layout.h"

#include <cstdio>
#include <string>

namespace {

using namespace tipor3::layout;

std::string json(std::u16string_view text)
{
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += tipor3::toUtf8(std::u16string_view(&c, 1));
        }
    }
    return out + "\"";
}

// The place within the client area: a child's adds its frame's.
Box placeInClient(const Window &window, const Control &control)
{
    Box box = pixelBox(control);
    if (!control.parent.empty()) {
        const Box parent = placeInClient(window, *find(window, control.parent));
        box.left += parent.left;
        box.top += parent.top;
    }
    return box;
}

// The panel CONTROL lies in, or is; none where it lies in none.
const Control *panelOf(const Window &window, const Control &control)
{
    if (control.role == Role::Panel)
        return &control;
    return control.parent.empty() ? nullptr : panelOf(window, *find(window, control.parent));
}

// Which of a control's names a screen reader gives: those of the buttons and frames.
bool named(const Control &control)
{
    return control.role == Role::Key || control.role == Role::Command || control.role == Role::Frame ||
           control.role == Role::Panel;
}

} // namespace

int main()
{
    for (const Window *window : kWindows) {
        for (const Control &control : window->controls) {
            if (control.role == Role::Menu || control.role == Role::Item || control.role == Role::Chooser)
                continue;
            int tab = -1;
            for (std::size_t i = 0; i < window->tabOrder.size(); ++i)
                if (window->tabOrder[i] == control.name)
                    tab = static_cast<int>(i);
            const Box box = placeInClient(*window, control);
            const Control *panel = panelOf(*window, control);
            std::printf("{\"window\": \"%s\", \"name\": \"%s\", \"box\": [%d, %d, %d, %d], \"spoken\": %s, "
                        "\"tab\": %d, \"panel\": %s}\n",
                        window->name, control.name, box.left, box.top, box.width, box.height,
                        named(control) ? json(spokenName(control)).c_str() : "null", tab,
                        panel ? ("\"" + std::string(panel->name) + "\"").c_str() : "null");
        }
    }
    return 0;
}
