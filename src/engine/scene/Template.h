#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

namespace dusk {

/// One node of a parsed template.
struct TemplateNode {
    Element own;
    std::vector<Element> components;
    std::vector<TemplateNode> children;
};

/// A tree of nodes and components read from XML, ready to be built any number of times. See docs/engine.md.
class Template {
public:
    struct Source {
        /// For complaints.
        std::string file;
        std::string xml;
    };
    /// Gives the source of another template by name.
    using Library = std::function<std::optional<Source>(const std::string& name)>;

    /// Null when the XML, or a template that it uses, is missing or broken. Problems are logged as errors unless
    /// `problems` is there to take them.
    static std::shared_ptr<Template> Parse(const Source& source, const Library& library = {},
                                           Problems* problems = nullptr);

    /// Builds the tree; without a parent, in the active scene. A bad tag or attribute is logged as a fault and skipped.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;
    /// The same, with the root switched off, so that nothing wakes yet.
    Ref<Node> InstantiateInactive(const Ref<Node>& parent = nullptr) const;

    /// Every unknown tag, attribute, node name and asset. Nothing wakes.
    Problems Check() const;

    const TemplateNode& Root() const { return *mRoot; }

private:
    friend class Node;
    /// With null `problems`, complaints are dropped: a clone's original has made them already.
    static void Load(Component& component, Problems* problems);
    Node& Build(const Ref<Node>& parent, Problems& problems) const;
    Node& BuildNode(const TemplateNode& plan, Node& parent, Problems& problems) const;

    std::shared_ptr<const TemplateNode> mRoot;
};

}  // namespace dusk
