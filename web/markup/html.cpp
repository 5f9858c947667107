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

std::string utf8(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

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
