#pragma once

#include "web/page/panel.h"

namespace tipor3::web {

// Frame4: how the display font comes with the page, with its test button,
// which hides the panel.
class FontHelpPanel : public Panel {
public:
    FontHelpPanel();
};

} // namespace tipor3::web
