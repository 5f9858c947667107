#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A document as a tree of elements, written out as HTML.
namespace tipor3::web::html {

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::string text = {};
    std::vector<Element> children = {};

    Element &set(std::string name, std::string value = {})
    {
        attributes.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    Element &add(Element child)
    {
        children.push_back(std::move(child));
        return children.back();
    }
};

// The element and everything in it, text and attribute values escaped.
std::string write(const Element &element);

} // namespace tipor3::web::html
