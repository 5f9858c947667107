#include "web/page/about_dialog.h"

#include "web/page_ids.h"

namespace tipor3::web {

AboutDialog::AboutDialog()
    : m_window(layout::aboutDialog)
{
    dom::onWithin("#" + elementId(layout::aboutDialog, layout::aboutOkButton), "click",
                  [this](dom::val, dom::val) { m_window.destroy(); });
}

// Its client area opens at a fixed place from the page's corner, below the
// title bar and inside the border the page draws.
void AboutDialog::show()
{
    if (m_window.exists()) {
        m_window.raise();
        return;
    }
    m_window.create([](PageWindow &window) {
        const PageWindow::Place offset = window.clientOffset();
        return PageWindow::Place{layout::twips(layout::aboutDialog.left) - offset.left,
                                 layout::twips(layout::aboutDialog.top) - offset.top};
    });
}

} // namespace tipor3::web
