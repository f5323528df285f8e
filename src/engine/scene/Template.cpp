/*
 * Turns template text into a shared plan and plans into live nodes. Building takes two passes:
 * BuildNode first makes the sleeping nodes and attaches their components, then Build loads the
 * components' attributes. Reveal comes last, once the complaints are logged, so nothing wakes in a
 * half-built tree. Check takes the same path but destroys the result without revealing it.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateReader.h"

namespace dusk {
namespace {

/// "top-left", "stretch", "stretch-bottom", "stretch-x" and so on, "x,y", or "xMin,yMin,xMax,yMax".
struct Anchors {
    // Holds xMin, yMin, xMax, yMax. The default is the centre point, which also serves when the
    // anchor or pivot attribute is absent.
    Vec4 box{0.5f};
};

bool ParseAttribute(std::string_view text, Anchors& anchors) {
    static const std::map<std::string_view, Vec4> kNamed = {
        {"center", {.5, .5, .5, .5}},     {"left", {0, .5, 0, .5}},       {"right", {1, .5, 1, .5}},
        {"top", {.5, 1, .5, 1}},          {"bottom", {.5, 0, .5, 0}},     {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}},  {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},        {"stretch-x", {0, .5, 1, .5}},  {"stretch-y", {.5, 0, .5, 1}},
        {"stretch-top", {0, 1, 1, 1}},    {"stretch-left", {0, 0, 0, 1}}, {"stretch-right", {1, 0, 1, 1}},
        {"stretch-bottom", {0, 0, 1, 0}},
    };
    const auto named = kNamed.find(text);
    // The qualified name reaches the overloads outside this anonymous namespace; text that is not
    // a known name is read as numbers.
    if (named == kNamed.end()) return dusk::ParseAttribute(text, anchors.box);
    anchors.box = named->second;
    return true;
}

void LoadRectangle(Node& node, Attributes& attributes) {
    const Vec4 anchors = attributes.Or("anchor", Anchors()).box;
    const Vec4 pivotBox = attributes.Or("pivot", Anchors()).box;
    // A pivot is a point, so just the first corner counts: "top-left" gives (0, 1), as y grows
    // upwards.
    const Vec2 pivot(pivotBox.x, pivotBox.y);
    Vec2 position = attributes.Or("pos", Vec2(0));
    Vec2 size = attributes.Or("size", Vec2(0));

    // Left, top, right, bottom. On a stretched axis the margins stand in for the size.
    const Vec4 margin = attributes.Or("margin", Vec4(0));
    // Reordered to match the axes: low is left and bottom, high is right and top.
    const Vec2 low(margin.x, margin.w), high(margin.z, margin.y);
    for (int axis = 0; axis < 2; ++axis) {
        // Equal anchors mean the axis is not stretched; it keeps its size and ignores the margins.
        if (anchors[axis] == anchors[axis + 2]) continue;
        size[axis] = -low[axis] - high[axis];
        // Shifts the pivot to fit the margins. With left 10, right 30 and pivot 0.5, size is -40
        // and position moves by -10: in a parent 200 wide the node spans 10 to 170, its centre 10
        // left of the parent's.
        position[axis] += Lerp(low[axis], -high[axis], pivot[axis]);
    }
    node.SetPivot(pivot);
    node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

void LogFaults(const Problems& problems) {
    for (const std::string& problem : problems) Log::Write(Log::Level::Fault, problem);
}

}  // namespace

std::shared_ptr<Template> Template::Parse(const Source& source, const Library& library, Problems* problems) {
    // A fresh list, not the caller's, because an earlier problem in that one would make this
    // template fail too.
    Problems found;
    auto root = ReadTemplate(source, library, found);
    for (std::string& problem : found) {
        problems ? problems->push_back(std::move(problem)) : Log::Write(Log::Level::Error, problem);
    }
    // Still right after the loop, which moves the strings out but leaves the list's length alone.
    if (!found.empty()) return nullptr;
    auto parsed = std::make_shared<Template>();
    parsed->mRoot = std::make_shared<const TemplateNode>(std::move(root));
    return parsed;
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    Problems problems;
    Node& root = Build(parent, problems);
    LogFaults(problems);
    root.Reveal();
    return &root;
}

Ref<Node> Template::InstantiateInactive(const Ref<Node>& parent) const {
    Problems problems;
    Node& root = Build(parent, problems);
    LogFaults(problems);
    // Set after Build, so it wins over the template's own "active", and before Reveal, so the root
    // is already off when it is revealed.
    root.mActiveSelf = false;
    root.Reveal();
    return &root;
}

Problems Template::Check() const {
    Problems problems;
    // Built under the active scene but left asleep, then destroyed at once.
    Build(nullptr, problems).DestroyNow();
    return problems;
}

Node& Template::Build(const Ref<Node>& parent, Problems& problems) const {
    Node& root = BuildNode(*mRoot, Service<Scenes>().OrActiveScene(parent), problems);
    // Runs when the whole tree stands, so an attribute may refer to a node that comes later in it.
    for (const Ref<Component>& component : root.AllComponents(true)) Load(*component, &problems);
    return root;
}

Node& Template::BuildNode(const TemplateNode& plan, Node& parent, Problems& problems) const {
    Node& node = parent.AddSleepingChild("");
    Attributes attributes(plan.own, node, problems);
    attributes("name", node.mName);
    attributes("tag", node.mTag);
    attributes("layer", node.mLayer);
    attributes("active", node.mActiveSelf);
    attributes("z", node.mPose.depth);
    attributes("rot", node.mPose.rotation);
    attributes("tilt", node.mPose.tilt);
    attributes("scale", node.mPose.scale);
    LoadRectangle(node, attributes);
    // Must follow LoadRectangle: whatever has not been read by now is reported as unknown.
    attributes.ComplainOfUnread();

    for (const Element& element : plan.components) {
        if (const auto make = ComponentTags::Find(element.tag)) {
            // The pointer shares ownership of the whole plan while pointing at one element, so the
            // plan outlives the Template for as long as a component needs its source.
            node.Attach(make(), false).mSource = std::shared_ptr<const Element>(mRoot, &element);
        } else {
            // Only this component is skipped; the rest of the tree is still built.
            problems.push_back(element.Complaint("unknown tag <" + element.tag + ">"));
        }
    }
    for (const TemplateNode& child : plan.children) BuildNode(child, node, problems);
    return node;
}

void Template::Load(Component& component, Problems* problems) {
    // A component without a source element has no attributes to read.
    if (!component.mSource) return;
    Problems dropped;
    Attributes attributes(*component.mSource, *component.mNode, problems ? *problems : dropped);
    attributes("enabled", component.mEnabled);
    component.Load(attributes);
    attributes.ComplainOfUnread();
}

}  // namespace dusk
