#include "web/page/usage_help_window.h"

#include "web/page_ids.h"

namespace tipor3::web {
namespace {

using dom::val;

// Where the page opens new windows, as a window system does: below the
// main window where the page has room, else a little in from its corner.
PageWindow::Place defaultPlace(PageWindow &window)
{
    const val main = dom::byId(layout::mainWindow.name).call<val>("getBoundingClientRect");
    const double below = main["bottom"].as<double>() + 8;
    if (below + window.size().top <= dom::document()["documentElement"]["clientHeight"].as<double>())
        return {main["left"].as<double>(), below};
    return {24, 48};
}

} // namespace

UsageHelpWindow::UsageHelpWindow()
    : m_window(layout::usageHelpWindow)
{
    dom::onWithin("#" + elementId(layout::usageHelpWindow, layout::usageHelpOkButton), "click",
                  [this](val, val) { m_window.hide(); });
}

void UsageHelpWindow::show()
{
    if (!m_window.exists())
        m_window.create(defaultPlace);
    else if (!m_window.isOpen())
        m_window.show();
    else
        m_window.raise();
}

} // namespace tipor3::web
