#include "web/page/page_window.h"

#include "web/page_ids.h"

#include <algorithm>
#include <string>

namespace tipor3::web {
namespace {

using dom::val;

std::string px(double pixels) { return std::to_string(pixels) + "px"; }

// The page's windows lie below its menus, the one clicked last on top.
constexpr int kWindowLayer = 10;

} // namespace

PageWindow::PageWindow(const layout::Window &window, std::function<void()> closed)
    : m_window(window)
    , m_dialog(dom::byId(window.name))
{
    dom::on(dom::byId(closeBoxId(window)), "click", [this, closed = std::move(closed)](val) {
        close();
        closed();
    });
    dom::on(m_dialog, "pointerdown", [this](val) { raise(); });
    val bar = m_dialog["firstElementChild"];
    dom::on(bar, "pointerdown", [this, bar](val event) {
        if (event["target"]["id"].as<std::string>() == closeBoxId(m_window) || event["button"].as<int>() != 0)
            return;
        event.call<void>("preventDefault");
        bar.call<void>("setPointerCapture", event["pointerId"]);
        const Place now = place();
        m_grab = Place{event["clientX"].as<double>() - now.left, event["clientY"].as<double>() - now.top};
    });
    dom::on(bar, "pointermove", [this](val event) {
        if (m_grab)
            moveTo({event["clientX"].as<double>() - m_grab->left, event["clientY"].as<double>() - m_grab->top});
    });
    const auto release = [this](val) { m_grab.reset(); };
    dom::on(bar, "pointerup", release);
    dom::on(bar, "pointercancel", release);
}

bool PageWindow::isOpen() const { return m_dialog["open"].as<bool>(); }

void PageWindow::open()
{
    m_focus.remember();
    m_dialog.call<void>("show");
    raise();
    dom::focus(dom::byId(elementId(m_window, *layout::find(m_window, m_window.tabOrder.front()))));
}

void PageWindow::raise()
{
    for (const layout::Window *window : layout::kWindows)
        if (window != &layout::mainWindow)
            dom::byId(window->name)["style"].set("zIndex", std::to_string(kWindowLayer));
    m_dialog["style"].set("zIndex", std::to_string(kWindowLayer + 1));
}

void PageWindow::close()
{
    m_grab.reset();
    m_dialog.call<void>("close");
    m_focus.giveBack(dom::byId(layout::mainWindow.tabOrder.front().data()));
}

PageWindow::Place PageWindow::place() const
{
    const val box = m_dialog.call<val>("getBoundingClientRect");
    return {box["left"].as<double>(), box["top"].as<double>()};
}

PageWindow::Place PageWindow::clientOffset() const
{
    const val box = dom::byId(clientId(m_window)).call<val>("getBoundingClientRect");
    const Place corner = place();
    return {box["left"].as<double>() - corner.left, box["top"].as<double>() - corner.top};
}

// Within the page: the whole window where it fits, else its corner.
void PageWindow::moveTo(Place place)
{
    const double left = place.left;
    const double top = place.top;
    const val box = m_dialog.call<val>("getBoundingClientRect");
    const val root = dom::document()["documentElement"];
    const double right = root["clientWidth"].as<double>() - box["width"].as<double>();
    const double bottom = root["clientHeight"].as<double>() - box["height"].as<double>();
    m_dialog["style"].set("left", px(std::max(0.0, std::min(left, right))));
    m_dialog["style"].set("top", px(std::max(0.0, std::min(top, bottom))));
}

} // namespace tipor3::web
