#pragma once

#include "core/layout.h"
#include "web/page/dom.h"

namespace tipor3::web {

// A panel of the main window: shown and hidden by its hidden attribute
// alone, and giving the focus back on hiding to the control that had it
// when the panel was first shown.
class Panel {
public:
    explicit Panel(const layout::Control &panel);

    void show();
    void hide();

private:
    dom::val m_element;
    dom::FocusReturn m_focus;
};

} // namespace tipor3::web
