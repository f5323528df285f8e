/*
 * Turns attribute text into typed values and records which attributes and children of an element
 * have been read. A typed read goes through Read, which marks the attribute, and then Convert,
 * which ends in a ParseAttribute overload or, for a Ref, in FindNode. Each gives a nested view of
 * a matching child, on the same node and problem list. ComplainOfUnread has to come last, because
 * it reports whatever is still unmarked.
 */
#include "engine/scene/Attributes.h"

#include <charconv>

namespace dusk {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    // from_chars stops at the first character it cannot use, so the check of `end` is what rejects
    // "12px".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

/// Numbers separated by commas; a shorter list repeats when it fits evenly.
template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    int count = 0;
    // The `<=` turns empty text or a trailing comma into an empty piece, which ParseNumber
    // rejects. So `count` is at least 1 at the modulo below.
    for (std::size_t from = 0; from <= text.size(); ++count) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        if (count == Vector::length() || !ParseNumber(text.substr(from, comma - from), value[count])) return false;
        from = comma + 1;
    }
    // "1,2" fills a Vec4 as 1,2,1,2, but fails for a Vec3 because 3 % 2 is 1.
    for (int i = count; i < Vector::length(); ++i) value[i] = value[i % count];
    return Vector::length() % count == 0;
}

}  // namespace

bool ParseAttribute(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseAttribute(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseAttribute(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseAttribute(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseAttribute(std::string_view text, Vec2& value) { return ParseVector(text, value); }
bool ParseAttribute(std::string_view text, Vec3& value) { return ParseVector(text, value); }
bool ParseAttribute(std::string_view text, Vec4& value) { return ParseVector(text, value); }

bool ParseAttribute(std::string_view text, Color& value) {
    const auto parsed = Color::Parse(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

// The words are views into `text`, which must outlive them. For a last word `to` is npos: substr
// cuts the length to what is left, and the next search ends the loop.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t from = text.find_first_not_of(kBlanks); from != std::string_view::npos;) {
        const std::size_t to = text.find_first_of(kBlanks, from);
        words.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(kBlanks, to);
    }
    return words;
}

Attributes::Attributes(const Element& element, Node& node, Problems& problems)
    : mElement(element),
      mNode(node),
      mProblems(problems),
      mAttributeRead(element.attributes.size()),
      mChildRead(element.children.size()) {}

const std::string* Attributes::Read(std::string_view name) {
    for (std::size_t i = 0; i < mElement.attributes.size(); ++i) {
        if (mElement.attributes[i].first != name) continue;
        // Only the first attribute of a name is marked, so a repeated one is reported as unread.
        mAttributeRead[i] = true;
        return &mElement.attributes[i].second;
    }
    return nullptr;
}

void Attributes::Each(std::string_view tag, const std::function<void(Attributes&)>& read) {
    for (std::size_t i = 0; i < mElement.children.size(); ++i) {
        if (!tag.empty() && mElement.children[i].tag != tag) continue;
        mChildRead[i] = true;
        Attributes child(mElement.children[i], mNode, mProblems);
        read(child);
        child.ComplainOfUnread();
    }
}

Ref<Node> Attributes::FindNode(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (Ref<Node> scope = &mNode; scope; scope = scope->Parent()) {
        const Ref<Node> found = first == "." || scope->Name() == first ? scope : scope->Find(first);
        // The first scope that knows the first part settles the search: if the rest of the path is
        // missing there, the result is null and no higher ancestor is tried. "./Title" looks only
        // among this node's direct children.
        if (found) return slash == std::string_view::npos ? found : found->FindChild(name.substr(slash + 1));
    }
    return nullptr;
}

void Attributes::Complain(std::string_view message) {
    mProblems.push_back(mElement.Complaint("<" + mElement.tag + "> " + std::string(message)));
}

void Attributes::ComplainOfUnread() {
    for (std::size_t i = 0; i < mAttributeRead.size(); ++i) {
        if (!mAttributeRead[i]) Complain("has no attribute " + mElement.attributes[i].first);
    }
    for (std::size_t i = 0; i < mChildRead.size(); ++i) {
        const Element& child = mElement.children[i];
        if (!mChildRead[i]) mProblems.push_back(child.Complaint("<" + mElement.tag + "> takes no <" + child.tag + ">"));
    }
}

}  // namespace dusk
