#pragma once

#include <boost/describe/enum_from_string.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

namespace dusk {

// How an attribute's text becomes a value. Add an overload beside any other type, such as an asset.

bool ParseAttribute(std::string_view text, bool& value);
bool ParseAttribute(std::string_view text, int& value);
bool ParseAttribute(std::string_view text, float& value);
bool ParseAttribute(std::string_view text, std::string& value);
/// "x,y", or one number for both.
bool ParseAttribute(std::string_view text, Vec2& value);
bool ParseAttribute(std::string_view text, Vec3& value);
/// Four numbers, one for all, or two that repeat.
bool ParseAttribute(std::string_view text, Vec4& value);
/// "#RRGGBB" or "#RRGGBBAA".
bool ParseAttribute(std::string_view text, Color& value);

/// An enumerator's name, whose first letter may be small.
/// Declare the enum with BOOST_DEFINE_ENUM_CLASS, BOOST_DESCRIBE_ENUM or its nested form.
template <class Enum>
    requires std::is_enum_v<Enum>
bool ParseAttribute(std::string_view text, Enum& value) {
    std::string name(text);
    if (boost::describe::enum_from_string(name.c_str(), value)) return true;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return boost::describe::enum_from_string(name.c_str(), value);
}

/// The words of a text that blanks separate.
std::vector<std::string_view> SplitWords(std::string_view text);

/// A component's view of its template element. Whatever Load leaves unread is reported as unknown.
///     attributes("speed", mSpeed);      // keeps mSpeed when the attribute is absent
///     attributes("target", mTarget);    // a Ref<Node> or Ref<Component>, by node name
class Attributes {
public:
    Attributes(const Element& element, Node& node, Problems& problems);

    /// True when the attribute is there and good. A vector takes words separated by blanks.
    template <class T>
    bool operator()(std::string_view name, T& value) {
        const std::string* text = Read(name);
        if (!text) return false;
        if (Convert(*text, value)) return true;
        Complain("bad " + std::string(name) + "=\"" + *text + "\"");
        return false;
    }
    template <class T>
    T Or(std::string_view name, T fallback) {
        (*this)(name, fallback);
        return fallback;
    }
    /// As operator(), and complains when the attribute is absent.
    template <class T>
    bool Require(std::string_view name, T& value) {
        if (!Has(name)) Complain("needs " + std::string(name));
        return (*this)(name, value);
    }
    bool Has(std::string_view name) const { return mElement.Get(name) != nullptr; }

    /// Reads each child element with this (lower-case) tag, in order; with an empty tag, all of them.
    void Each(std::string_view tag, const std::function<void(Attributes&)>& read);
    const std::string& Tag() const { return mElement.tag; }
    /// The text between the element's tags.
    const std::string& Content() const { return mElement.text; }
    /// The same for every instance of a template, so it can key a cache of what was parsed.
    const Element& Source() const { return mElement; }

    /// The nearest node of that name or path: this one, one below it, else below the nearest ancestor that has one.
    Ref<Node> FindNode(std::string_view name) const;
    void Complain(std::string_view message);
    void ComplainOfUnread();

private:
    const std::string* Read(std::string_view name);

    template <class T>
    bool Convert(std::string_view text, T& value) {
        return ParseAttribute(text, value);
    }
    template <class T>
    bool Convert(std::string_view text, Ref<T>& value) {
        const Ref<Node> node = FindNode(text);
        if constexpr (std::is_same_v<T, Node>) {
            value = node;
        } else {
            value = node ? node->GetComponent<T>() : nullptr;
        }
        return static_cast<bool>(value);
    }
    template <class T>
    bool Convert(std::string_view text, std::optional<T>& value) {
        return Convert(text, value.emplace());
    }
    template <class T>
    bool Convert(std::string_view text, std::vector<T>& values) {
        values.clear();
        for (const std::string_view word : SplitWords(text)) {
            if (!Convert(word, values.emplace_back())) return false;
        }
        return true;
    }

    const Element& mElement;
    Node& mNode;
    Problems& mProblems;
    std::vector<bool> mAttributeRead, mChildRead;
};

}  // namespace dusk
