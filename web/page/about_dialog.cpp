#include "web/page/about_dialog.h"

#include "web/page_ids.h"

namespace tipor3::web {

AboutDialog::AboutDialog()
    : m_window(layout::aboutDialog, [] {})
{
    dom::on(dom::byId(elementId(layout::aboutDialog, layout::aboutOkButton)), "click",
            [this](dom::val) { m_window.close(); });
}

// Its client area opens at a fixed place from the page's corner, below the
// title bar and inside the border the page draws.
void AboutDialog::show()
{
    if (m_window.isOpen()) {
        m_window.raise();
        dom::focus(dom::byId(elementId(layout::aboutDialog, layout::aboutOkButton)));
        return;
    }
    m_window.open();
    const PageWindow::Place offset = m_window.clientOffset();
    m_window.moveTo({layout::twips(layout::aboutDialog.left) - offset.left,
                     layout::twips(layout::aboutDialog.top) - offset.top});
}

} // namespace tipor3::web
