#include "web/page/dom.h"

#include <emscripten/bind.h>

#include <utility>

namespace tipor3::web::dom {
namespace {

// An event listener object for the document: its handleEvent runs the closure.
class Listener {
public:
    explicit Listener(std::function<void(val)> handler) : m_handler(std::move(handler)) {}
    void handleEvent(val event) const { m_handler(std::move(event)); }

private:
    std::function<void(val)> m_handler;
};

} // namespace

val document() { return val::global("document"); }

val byId(const std::string &id) { return document().call<val>("getElementById", id); }

void on(val target, const char *event, std::function<void(val)> handler)
{
    target.call<void>("addEventListener", std::string(event), val(Listener(std::move(handler))));
}

void onWithin(const std::string &selector, const char *event, std::function<void(val event, val element)> handler)
{
    on(document(), event, [selector, handler = std::move(handler)](val event) {
        val target = event["target"];
        if (target["closest"].isUndefined())
            return;
        val element = target.call<val>("closest", selector);
        if (!element.isNull())
            handler(event, element);
    });
}

void setHidden(val element, bool hidden) { element.set("hidden", hidden); }

bool isHidden(val element) { return element["hidden"].as<bool>(); }

val focused() { return document()["activeElement"]; }

void focus(val element) { element.call<void>("focus"); }

void FocusReturn::remember() { m_element = focused(); }

void FocusReturn::giveBack(val fallback)
{
    const bool usable = !m_element.isNull() && !m_element.isUndefined()
        && m_element != document()["body"] && m_element["isConnected"].as<bool>()
        && m_element.call<val>("getClientRects")["length"].as<int>() > 0;
    focus(usable ? m_element : fallback);
    m_element = val::null();
}

EMSCRIPTEN_BINDINGS(tipor3_dom)
{
    emscripten::class_<Listener>("Listener").function("handleEvent", &Listener::handleEvent);
}

} // namespace tipor3::web::dom
