#pragma once

#include "core/layout.h"
#include "web/page/dom.h"

#include <functional>
#include <optional>

namespace tipor3::web {

// A window of the page's own over the main window, as a desktop has one:
// a dialog that never blocks the page, made from its template when first
// asked for, moved by its title bar with the pointer or by touch within
// the page, brought to the front when clicked, with a close box that
// destroys it, and the focus given back when it closes.
class PageWindow {
public:
    struct Place {
        double left;
        double top;
    };

    explicit PageWindow(const layout::Window &window);

    bool exists() const;
    bool isOpen() const;
    // Makes the window and opens it, its corner at the place PLACE gives
    // for the window's size (a window's place may depend on it).
    void create(const std::function<Place(PageWindow &)> &place);
    // Opens the made window where it was and focuses its first control.
    void show();
    void raise();
    // Puts the window away for the next show, or destroys it.
    void hide();
    void destroy();
    Place place() const;
    Place size() const;
    Place clientOffset() const;
    // Moves the window's corner to PLACE, keeping it within the page.
    void moveTo(Place place);

private:
    dom::val dialog() const;
    void focusFirst();

    const layout::Window &m_window;
    dom::FocusReturn m_focus;
    std::optional<Place> m_grab;
};

} // namespace tipor3::web
