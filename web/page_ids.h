#pragma once

#include "core/layout.h"

#include <string>

// The page's names for the layout's windows and controls, shared by the
// tool that writes the page and the code that runs in it.
namespace tipor3::web {

// A control's element id: its name in the main window; elsewhere the
// window's name before it, as an id names one element of the whole page
// and a control's name is unique only in its window.
inline std::string elementId(const layout::Window &window, const layout::Control &control)
{
    if (&window == &layout::mainWindow)
        return control.name;
    return std::string(window.name) + "_" + control.name;
}

// The id of WINDOW's first Tab stop, where the focus goes when no other
// control can take it.
inline std::string firstStopId(const layout::Window &window)
{
    return elementId(window, *layout::find(window, window.tabOrder.front()));
}

inline std::string clientId(const layout::Window &window) { return window.client; }
inline std::string titleId(const layout::Window &window) { return std::string(window.name) + "_title"; }
inline std::string closeBoxId(const layout::Window &window) { return std::string(window.name) + "_close"; }
inline std::string templateId(const layout::Window &window) { return std::string(window.name) + "_template"; }
inline std::string menuListId(std::string_view menu) { return std::string(menu) + "_items"; }

// The polite live region that says what each click did.
inline constexpr const char *kAnnouncerId = "announcer";
// The page's program, which the guard starts once the page is drawn.
inline constexpr const char *kProgramId = "program";
// The sentence shown where the page cannot run.
inline constexpr const char *kUnsupportedId = "unsupported";

} // namespace tipor3::web
