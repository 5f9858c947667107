#pragma once

#include "web/page/page_window.h"

namespace tipor3::web {

// frmAbout: the program's icon, title, version and a credit line.  OK and
// the close box destroy it; About makes it anew at its fixed place.
class AboutDialog {
public:
    AboutDialog();
    void show();

private:
    PageWindow m_window;
};

} // namespace tipor3::web
