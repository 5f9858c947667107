#pragma once

#include "web/page/panel.h"

namespace tipor3::web {

// Frame3: the current background colour and the browser's own colour
// chooser to change it, which holds black until a colour is confirmed.
class ColourPanel : public Panel {
public:
    ColourPanel();
};

} // namespace tipor3::web
