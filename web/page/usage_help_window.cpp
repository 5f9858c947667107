#include "web/page/usage_help_window.h"

#include "web/page_ids.h"

namespace tipor3::web {
namespace {

using dom::val;

// Where the page opens new windows, as a window system does: below the
// main window where the page has room, else a little in from its corner.
PageWindow::Place defaultPlace(val dialog)
{
    const val main = dom::byId(layout::mainWindow.name).call<val>("getBoundingClientRect");
    const double height = dialog.call<val>("getBoundingClientRect")["height"].as<double>();
    const double below = main["bottom"].as<double>() + 8;
    if (below + height <= dom::document()["documentElement"]["clientHeight"].as<double>())
        return {main["left"].as<double>(), below};
    return {24, 48};
}

} // namespace

UsageHelpWindow::UsageHelpWindow()
    : m_window(layout::usageHelpWindow, [this] { m_kept.reset(); })
{
    dom::on(dom::byId(elementId(layout::usageHelpWindow, layout::usageHelpOkButton)), "click", [this](val) {
        m_kept = m_window.place();
        m_window.close();
    });
}

void UsageHelpWindow::show()
{
    if (m_window.isOpen()) {
        m_window.raise();
        dom::focus(dom::byId(elementId(layout::usageHelpWindow, layout::usageHelpOkButton)));
        return;
    }
    val dialog = dom::byId(layout::usageHelpWindow.name);
    if (!m_kept) {
        // A new window: the size it was made with, before the user's resizing.
        val style = dom::byId(clientId(layout::usageHelpWindow))["style"];
        style.call<void>("removeProperty", std::string("width"));
        style.call<void>("removeProperty", std::string("height"));
    }
    m_window.open();
    m_window.moveTo(m_kept.value_or(defaultPlace(dialog)));
}

} // namespace tipor3::web
