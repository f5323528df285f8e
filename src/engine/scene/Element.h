#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk {

/// An XML element of a template, with where it came from.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Null when absent.
    const std::string* Get(std::string_view name) const;
    void Set(const std::string& name, std::string value);
    /// Removes an attribute and gives its value, or "" when absent.
    std::string Take(std::string_view name);
    /// "file:line: message".
    std::string Complaint(std::string_view message) const;
};

/// Complaints about a template, each with file and line.
using Problems = std::vector<std::string>;

/// False, with one problem added, when the text is not XML.
bool ParseXml(std::string_view xml, std::string file, Element& root, Problems& problems);

}  // namespace dusk
