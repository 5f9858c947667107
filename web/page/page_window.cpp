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

PageWindow::PageWindow(const layout::Window &window)
    : m_window(window)
{
    const std::string self = "#" + std::string(window.name);
    dom::onWithin(self, "pointerdown", [this](val, val) { raise(); });
    dom::onWithin("#" + closeBoxId(window), "click", [this](val, val) { destroy(); });
    const std::string bar = self + " .titlebar";
    dom::onWithin(bar, "pointerdown", [this](val event, val title) {
        if (!event["target"].call<val>("closest", std::string("button")).isNull() || event["button"].as<int>() != 0)
            return;
        event.call<void>("preventDefault");
        title.call<void>("setPointerCapture", event["pointerId"]);
        const Place now = place();
        m_grab = Place{event["clientX"].as<double>() - now.left, event["clientY"].as<double>() - now.top};
    });
    dom::onWithin(bar, "pointermove", [this](val event, val) {
        if (m_grab)
            moveTo({event["clientX"].as<double>() - m_grab->left, event["clientY"].as<double>() - m_grab->top});
    });
    const auto release = [this](val, val) { m_grab.reset(); };
    dom::onWithin(bar, "pointerup", release);
    dom::onWithin(bar, "pointercancel", release);
}

val PageWindow::dialog() const { return dom::byId(m_window.name); }

bool PageWindow::exists() const { return !dialog().isNull(); }

bool PageWindow::isOpen() const { return exists() && dialog()["open"].as<bool>(); }

void PageWindow::create(const std::function<Place(PageWindow &)> &place)
{
    const val content = dom::byId(templateId(m_window))["content"];
    dom::document()["body"].call<void>("appendChild", content.call<val>("cloneNode", true));
    show();
    moveTo(place(*this));
}

void PageWindow::show()
{
    m_focus.remember();
    dialog().call<void>("show");
    raise();
    focusFirst();
}

void PageWindow::focusFirst()
{
    dom::focus(dom::byId(firstStopId(m_window)));
}

void PageWindow::raise()
{
    if (!exists())
        return;
    for (const layout::Window *window : layout::kWindows)
        if (val other = dom::byId(window->name); window != &layout::mainWindow && !other.isNull())
            other["style"].set("zIndex", std::to_string(kWindowLayer));
    dialog()["style"].set("zIndex", std::to_string(kWindowLayer + 1));
    if (isOpen() && !dialog().call<bool>("contains", dom::focused()))
        focusFirst();
}

void PageWindow::hide()
{
    m_grab.reset();
    dialog().call<void>("close");
    m_focus.giveBack(dom::byId(firstStopId(layout::mainWindow)));
}

void PageWindow::destroy()
{
    hide();
    dialog().call<void>("remove");
}

PageWindow::Place PageWindow::place() const
{
    const val box = dialog().call<val>("getBoundingClientRect");
    return {box["left"].as<double>(), box["top"].as<double>()};
}

PageWindow::Place PageWindow::size() const
{
    const val box = dialog().call<val>("getBoundingClientRect");
    return {box["width"].as<double>(), box["height"].as<double>()};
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
    const Place extent = size();
    const val root = dom::document()["documentElement"];
    const double right = root["clientWidth"].as<double>() - extent.left;
    const double bottom = root["clientHeight"].as<double>() - extent.top;
    dialog()["style"].set("left", px(std::max(0.0, std::min(place.left, right))));
    dialog()["style"].set("top", px(std::max(0.0, std::min(place.top, bottom))));
}

} // namespace tipor3::web
