#include "web/markup/html.h"

#include <array>

namespace tipor3::web::html {
namespace {

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Elements that hold no content and have no end tag.
bool isVoid(std::string_view tag)
{
    constexpr std::array<std::string_view, 5> kVoid{"br", "img", "input", "link", "meta"};
    for (const std::string_view v : kVoid)
        if (tag == v)
            return true;
    return false;
}

} // namespace

std::string write(const Element &element)
{
    std::string out = "<" + element.tag;
    for (const auto &[name, value] : element.attributes)
        out += value.empty() && name != "alt" && name != "value" ? " " + name : " " + name + "=\"" + escaped(value) + "\"";
    out += ">";
    if (isVoid(element.tag))
        return out + "\n";
    out += escaped(element.text);
    if (!element.children.empty())
        out += "\n";
    for (const Element &child : element.children)
        out += write(child);
    return out + "</" + element.tag + ">\n";
}

} // namespace tipor3::web::html
