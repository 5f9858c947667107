#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>

// The least the page's code needs of the document: elements by id, events
// bound to closures, and the focus.
namespace tipor3::web::dom {

using emscripten::val;

val document();
val byId(const std::string &id);

// Calls HANDLER with every EVENT that reaches TARGET.
void on(val target, const char *event, std::function<void(val)> handler);

// Calls HANDLER with every EVENT whose target lies in an element matching
// SELECTOR, now or later in the document, and that element.
void onWithin(const std::string &selector, const char *event, std::function<void(val event, val element)> handler);

void setHidden(val element, bool hidden);
bool isHidden(val element);

val focused();
void focus(val element);

// Where the focus was when a window or panel opened, to give it back to
// when that closes: never to the page itself.
class FocusReturn {
public:
    void remember();
    // Gives the focus back, or to FALLBACK where that control is gone or hidden.
    void giveBack(val fallback);

private:
    val m_element = val::null();
};

} // namespace tipor3::web::dom
