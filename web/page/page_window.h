#pragma once

#include "core/layout.h"
#include "web/page/dom.h"

#include <functional>
#include <optional>

namespace tipor3::web {

// A window of the page's own over the main window, as a desktop has one:
// a dialog that never blocks the page, moved by its title bar with the
// pointer or by touch within the page, brought to the front when clicked,
// with a close box, and the focus given back when it closes.
class PageWindow {
public:
    struct Place {
        double left;
        double top;
    };

    // CLOSED runs when the close box closes the window.
    PageWindow(const layout::Window &window, std::function<void()> closed);

    bool isOpen() const;
    // Opens the window where it was last and focuses its first control.
    void open();
    void raise();
    void close();
    // Where the window's outer corner is, and its client area's from it.
    Place place() const;
    Place clientOffset() const;
    // Moves the window's corner to PLACE, keeping it within the page.
    void moveTo(Place place);

private:

    const layout::Window &m_window;
    dom::val m_dialog;
    dom::FocusReturn m_focus;
    std::optional<Place> m_grab;
};

} // namespace tipor3::web
