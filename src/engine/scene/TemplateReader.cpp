/*
 * Reads template XML into a tree of TemplateNodes, with parameters, includes and used templates
 * already resolved. Open prepares one file: it parses, fills in parameters and splices includes.
 * ReadNode then turns elements into nodes, calling Open again for each Use. Values are applied
 * from the inside out, so what the using file says replaces what the used template set. Problems
 * gather in one list, and once it holds anything no further template is opened.
 */
#include "engine/scene/TemplateReader.h"

#include <algorithm>
#include <cctype>

namespace dusk {
namespace {

// Has to match the attributes that Template::BuildNode and LoadRectangle read. A node attribute
// left out here would be passed to the component instead.
bool IsNodeAttribute(std::string_view name) {
    constexpr std::string_view kNames[] = {"name",  "tag",    "layer", "active", "z",    "rot",   "tilt",
                                           "scale", "anchor", "pivot", "pos",    "size", "margin"};
    return std::ranges::find(kNames, name) != std::end(kNames);
}

// Case decides: a lower-case tag is data for a component, others are nodes or components. The tag
// must not be empty.
bool IsData(const Element& element) { return std::islower(static_cast<unsigned char>(element.tag.front())); }

// Searches breadth first, so of several nodes with the same name the one nearest the root wins.
// The root itself is never a match.
TemplateNode* FindNode(TemplateNode& root, std::string_view name) {
    std::vector<TemplateNode*> open{&root};
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (TemplateNode& child : open[i]->children) {
            if (const std::string* own = child.own.Get("name"); own && *own == name) return &child;
            open.push_back(&child);
        }
    }
    return nullptr;
}

// Serves one ReadTemplate call. It keeps references to the library and the problem list, so both
// must outlive it.
class Reader {
public:
    Reader(const Template::Library& library, Problems& problems) : mLibrary(library), mProblems(problems) {}

    /// The file's root with its parameters filled in. Those that `arguments` gives are taken out of it.
    Element Open(const Template::Source& source, Element& arguments) {
        Element root;
        if (!ParseXml(source.xml, source.file, root, mProblems)) return {.tag = "Node"};
        Element parameters;
        if (const auto found = std::ranges::find(root.children, "params", &Element::tag);
            found != root.children.end()) {
            parameters = std::move(*found);
            root.children.erase(found);
        }
        for (auto& [name, value] : parameters.attributes) {
            // Only declared parameters take an argument; the others keep their default. Arguments
            // not taken stay behind, to become overrides on a Use or complaints on an include.
            if (arguments.Get(name)) value = arguments.Take(name);
        }
        // Comes before the splice, so this file's parameters can appear in an include's arguments,
        // while included elements, filled from their own file, are not filled twice.
        Fill(root, parameters);
        SpliceIncludes(root);
        return root;
    }

    TemplateNode ReadNode(Element element) {
        // Taken out first, as the children are applied at the end, on top of whatever a used
        // template brings.
        std::vector<Element> children = std::exchange(element.children, {});
        TemplateNode node{.own = {.tag = "Node", .file = element.file, .line = element.line}};
        const bool hasOwnComponent = element.tag != "Node" && element.tag != "Use";
        if (element.tag == "Use") {
            // Stays raised while the used template is read as well as opened, so that nested uses
            // count towards the limit.
            ++mDepth;
            node = ReadNode(OpenUsed(element));
            --mDepth;
        } else if (hasOwnComponent) {
            // Added without attributes, which Override then shares out: in <Image name="a"
            // color="red"> the name goes to the node and the color to this component.
            node.components.push_back(
                {.tag = element.tag, .text = element.text, .file = element.file, .line = element.line});
        }
        Override(node, element, "");

        for (Element& child : children) {
            // Children are taken in order, so a set finds nodes of the used template and earlier
            // siblings, but not later ones.
            if (child.tag == "set") {
                ApplySet(node, std::move(child));
            } else if (!IsData(child)) {
                Add(node, std::move(child));
            } else if (!node.components.empty() && element.tag != "Node") {
                // Data goes to the first component, which on a Use is the one that the used
                // template's root brought along.
                node.components.front().children.push_back(std::move(child));
            } else {
                mProblems.push_back(child.Complaint("<" + child.tag + "> belongs inside a component"));
            }
        }
        return node;
    }

private:
    Element OpenUsed(Element& use) {
        constexpr int kMaxDepth = 16;
        // Taken out, so that it is not mistaken for an argument or an override.
        const std::string name = use.Take("template");
        // The depth limit ends circular templates. Stopping at the first problem keeps a circle
        // with several uses per file from branching over and over, and leaves a single complaint
        // about it.
        const auto source = mLibrary && mDepth < kMaxDepth && mProblems.empty() ? mLibrary(name) : std::nullopt;
        if (source) return Open(*source, use);
        if (mProblems.empty()) mProblems.push_back(use.Complaint("missing or circular template \"" + name + "\""));
        return {.tag = "Node"};
    }

    void SpliceIncludes(Element& parent) {
        // The list is moved out and rebuilt in order, so included elements land where their
        // include stood.
        for (Element& child : std::exchange(parent.children, {})) {
            if (child.tag != "include") {
                SpliceIncludes(child);
                parent.children.push_back(std::move(child));
                continue;
            }
            ++mDepth;
            // The included file's root is dropped and its children are kept. Their own includes
            // were spliced when that file was opened.
            for (Element& included : OpenUsed(child).children) parent.children.push_back(std::move(included));
            --mDepth;
            // An include leaves no node behind that could take the remaining attributes, so each
            // is a mistake.
            for (const auto& [name, value] : child.attributes)
                mProblems.push_back(child.Complaint("no parameter " + name));
        }
    }

    /// Replaces $name and ${name}. An attribute that its parameters leave empty is dropped.
    void Fill(Element& element, const Element& parameters) {
        std::erase_if(element.attributes, [&](const auto& attribute) {
            // An attribute written as empty stays. With size="$s" and an empty s the attribute
            // vanishes, and the reader's default applies.
            return !attribute.second.empty() && Filled(attribute.second, parameters).empty();
        });
        for (auto& [name, value] : element.attributes) value = Filled(value, parameters);
        element.text = Filled(element.text, parameters);
        for (Element& child : element.children) Fill(child, parameters);
    }

    static std::string Filled(std::string text, const Element& parameters) {
        for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
            // Also holds when "$" is the last character, as indexing a string at its size gives a
            // null character.
            const bool braced = text[at + 1] == '{';
            const std::size_t from = at + 1 + braced;
            std::size_t to = from;
            while (to < text.size() && std::isalnum(static_cast<unsigned char>(text[to]))) ++to;
            const std::string* value = parameters.Get(text.substr(from, to - from));
            // Braces let letters follow a name: in "${w}px" with w = 40, four characters are
            // replaced, giving "40px", whereas "$wpx" would look for wpx.
            if (value) text.replace(at, to + braced - at, *value);
            // Steps over the inserted value, so a "$" inside it is not expanded again and the loop
            // ends. An unknown name stays as written.
            at += value ? value->size() : 1;
        }
        return text;
    }

    void Add(TemplateNode& root, Element element) {
        TemplateNode* parent = Target(root, element, "into");
        if (!parent) return;
        // A name makes the difference: <Text name="a"> becomes a child node, while a plain <Text>
        // becomes one more component of the target, with all its attributes.
        if (element.tag == "Node" || element.tag == "Use" || element.Get("name")) {
            parent->children.push_back(ReadNode(std::move(element)));
        } else {
            parent->components.push_back(std::move(element));
        }
    }

    void ApplySet(TemplateNode& root, Element set) {
        // Both this and "node" are taken out before Override, which treats whatever is left as
        // values to set.
        const std::string component = set.Take("component");
        if (TemplateNode* node = Target(root, set, "node")) Override(*node, set, component);
    }

    /// The node that the attribute names, or `root` when it is absent.
    TemplateNode* Target(TemplateNode& root, Element& element, std::string_view attribute) {
        const std::string name = element.Take(attribute);
        TemplateNode* node = name.empty() ? &root : FindNode(root, name);
        if (!node) mProblems.push_back(element.Complaint("no node \"" + name + "\""));
        return node;
    }

    /// With no component named, node attributes go to the node and the rest to its first component.
    void Override(TemplateNode& node, const Element& values, const std::string& componentTag) {
        // The end iterator here means that there is no such component, or none at all; it is
        // checked for each attribute below, since node attributes need no component.
        const auto component = componentTag.empty() ? node.components.begin()
                                                    : std::ranges::find(node.components, componentTag, &Element::tag);
        for (const auto& [name, value] : values.attributes) {
            // When a component is named, even "size" or "name" is meant for it and not for the
            // node.
            if (componentTag.empty() && IsNodeAttribute(name)) {
                node.own.Set(name, value);
            } else if (component != node.components.end()) {
                component->Set(name, value);
            } else {
                mProblems.push_back(values.Complaint("<" + values.tag + "> has no attribute " + name));
            }
        }
    }

    const Template::Library& mLibrary;
    Problems& mProblems;
    // Counts the uses and includes being opened or read at the moment.
    int mDepth = 0;
};

}  // namespace

// The problem list must come in empty, or no used template would be opened. A tree is returned
// even after problems, so the caller has to look at the list.
TemplateNode ReadTemplate(const Template::Source& source, const Template::Library& library, Problems& problems) {
    Reader reader(library, problems);
    Element noArguments;
    return reader.ReadNode(reader.Open(source, noArguments));
}

}  // namespace dusk
