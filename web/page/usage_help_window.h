#pragma once

#include "web/page/page_window.h"

namespace tipor3::web {

// Form2: one sentence on how to use the page.  OK puts it away where it
// is, for the next Proga; the close box destroys it, and the next Proga
// makes a new one at the place new windows open.
class UsageHelpWindow {
public:
    UsageHelpWindow();
    void show();

private:
    PageWindow m_window;
};

} // namespace tipor3::web
