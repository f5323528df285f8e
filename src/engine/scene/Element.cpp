/*
 * Parses XML with pugixml and copies it into a tree of Elements that share one file name and carry
 * their own line numbers. Convert walks the document in order, which lets a single LineCounter
 * serve the whole parse.
 */
#include "engine/scene/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace dusk {
namespace {

/// Turns rising offsets into line numbers.
struct LineCounter {
    std::string_view text;
    std::size_t offset = 0;
    int line = 1;

    // Counts on from the last call and never goes back, so a smaller offset gives the line already
    // reached.
    int At(std::ptrdiff_t to) {
        for (; offset < std::min<std::size_t>(to, text.size()); ++offset) line += text[offset] == '\n';
        return line;
    }
};

bool Convert(const pugi::xml_node& xml, Element& element, LineCounter& lines, int depthLeft) {
    element.tag = xml.name();
    element.text = xml.child_value();
    element.line = lines.At(xml.offset_debug());
    for (const auto& attribute : xml.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : xml.children()) {
        if (child.type() != pugi::node_element) continue;
        element.children.push_back({.file = element.file});
        // The root starts with 64 levels left, so elements may nest 64 deep below it.
        if (depthLeft == 0 || !Convert(child, element.children.back(), lines, depthLeft - 1)) return false;
    }
    return true;
}

}  // namespace

const std::string* Element::Get(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Element::Set(const std::string& name, std::string value) {
    // Removing the old entry first keeps the name unique; the attribute moves to the end of the
    // list.
    Take(name);
    attributes.emplace_back(name, std::move(value));
}

std::string Element::Take(std::string_view name) {
    const std::string* found = Get(name);
    // Copied before the erase, since `found` points into the list. Duplicates go too, but the
    // first one's value is returned.
    std::string value = found ? *found : "";
    std::erase_if(attributes, [name](const auto& attribute) { return attribute.first == name; });
    return value;
}

std::string Element::Complaint(std::string_view message) const {
    return fmt::format("{}:{}: {}", file ? *file : "", line, message);
}

bool ParseXml(std::string_view xml, std::string file, Element& root, Problems& problems) {
    constexpr int kMaxDepth = 64;
    root = {.file = std::make_shared<const std::string>(std::move(file))};
    LineCounter lines{xml};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (result && Convert(document.document_element(), root, lines, kMaxDepth)) return true;
    // After a good parse the offset is 0, so the line stays that of the element whose child was
    // too deep.
    root.line = lines.At(result.offset);
    problems.push_back(root.Complaint(result ? "nested too deeply" : result.description()));
    return false;
}

}  // namespace dusk
