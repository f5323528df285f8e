/*
 * Answers what a player could see and tap in the loaded scenes. Queries walk the active nodes with
 * `Gather`, and tap points are found by hit testing on the screen, so a covered node counts as
 * unreachable even though it is active. Nothing is cached: each call walks the scenes again and
 * describes the current frame.
 */
#include "playtest/Inspect.h"

#include <charconv>
#include <map>

#include "engine/core/Services.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace dusk {
namespace {

using Nodes = std::vector<Ref<Node>>;

/// Where a node is tried when its middle is covered, as shares of its sides.
constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Walks depth first, each parent before its children, which fixes the order of results. An
// inactive or doomed node hides its whole subtree. `parent` itself is not tested, and the search
// goes on below a match.
template <class Test>
void Gather(const Node& parent, const Test& wanted, Nodes& found) {
    for (const auto& child : parent.ChildList()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        if (wanted(*child)) found.emplace_back(child.get());
        Gather(*child, wanted, found);
    }
}

template <class Test>
Nodes ActiveNodes(const Test& wanted) {
    Nodes found;
    for (const auto& scene : Service<Scenes>().All()) Gather(*scene, wanted, found);
    return found;
}

/// A window is an outermost canvas that an overlay camera shows.
void GatherWindows(const Node& node, std::multimap<int, std::string>& windows) {
    if (!node.IsActiveSelf() || node.IsDoomed()) return;
    if (const Ref<Canvas> canvas = node.GetComponent<Canvas>()) {
        const Camera* camera = canvas->GetCamera();
        if (canvas->IsEnabled() && camera && camera->overlay) windows.emplace(canvas->sortingOrder, node.Name());
        // Ends at the first canvas even if it is not shown, so nested canvases are never taken for
        // windows.
        return;
    }
    for (const auto& child : node.ChildList()) GatherWindows(*child, windows);
}

/// Takes a final "#2" off a step of a query; 0 if there is none.
std::size_t TakeOrdinal(std::string_view& step) {
    // "Card#2" becomes "Card" with ordinal 2. "Card#x" is no number and stays whole as a name, and
    // so does "i#2".
    const std::size_t mark = step.rfind('#');
    if (mark == std::string_view::npos || step.substr(0, mark) == "i") return 0;
    std::size_t ordinal = 0;
    if (std::from_chars(step.begin() + mark + 1, step.end(), ordinal).ptr != step.end()) return 0;
    step = step.substr(0, mark);
    return ordinal;
}

// An enabled control that is not interactable receives the press but does nothing with it, so a
// tap that ends there has failed.
bool IsDead(const Ref<Node>& receiver) {
    const Ref<Selectable> control = receiver ? receiver->GetComponent<Selectable>() : nullptr;
    return control && control->IsEnabled() && !control->IsInteractable();
}

/// A node that hears taps must get this one itself. Any other is reached through its parts, or through its button.
/// `hit` is what lies under the point.
bool Reaches(Vec2 point, const Hit& hit, const Ref<Node>& node) {
    if (!hit || !Rect{Vec2(0), ScreenSize()}.Contains(point)) return false;
    // A label inside a button has the button as its receiver, so a hit anywhere that the button
    // receives counts for the label.
    const Ref<Node> receiver = PressReceiver(hit.node), own = PressReceiver(node);
    if (IsDead(receiver)) return false;
    // The second case is for a node that does not receive presses itself: a hit on something
    // inside it is enough.
    return (own && receiver == own) || (own != node && hit.node->IsInside(*node));
}

/// Whether another window takes the tap with its backdrop, so that no other point need be tried. `cover` is what lies
/// under the point.
bool IsUnderAnotherWindow(const Node& part, const Ref<Node>& cover) {
    const Ref<Canvas> canvas = cover ? cover->GetComponentInParent<Canvas>() : nullptr;
    // Compares the cover with the root of its own canvas; only one at least that large on both
    // axes is a backdrop. A smaller cover may leave other points free.
    return canvas && !part.IsInside(*canvas->Root().GetNode()) &&
           cover->Size().x >= canvas->Root().GetNode()->Size().x &&
           cover->Size().y >= canvas->Root().GetNode()->Size().y;
}

// Tries up to 25 points, the middle first and then along each row. On a box of 200 by 100 that
// starts at its corner, the first is (100, 50) and the second (60, 50).
std::optional<Vec2> FindPointOn(const Node& part, const Ref<Node>& node) {
    const Ref<BoxCollider2D> collider = part.GetComponent<BoxCollider2D>();
    const Rect box = collider ? collider->LocalBox() : part.LocalRect();
    const Ref<Camera> camera = CameraOf(part);
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = Camera::WorldToScreen(camera.Get(), part.ToWorld(box.min + box.Size() * Vec2(x, y)));
            const Hit hit = HitTest(point);
            if (Reaches(point, hit, node)) return point;
            // An empty box gets a single try, as its shares do not spread over an area.
            if (box.IsEmpty() || IsUnderAnotherWindow(part, hit.node)) return std::nullopt;
        }
    }
    return std::nullopt;
}

bool IsFadedOut(const Text& text) {
    float alpha = text.color.a * text.tint.a;
    // The alphas multiply up to the root, so one group at 0 hides the text whatever the others
    // are.
    for (Ref<Node> node = text.GetNode(); node; node = node->Parent()) {
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha <= 0;
}

}  // namespace

Nodes FindNodes(std::string_view query) {
    Nodes found;
    // The scenes are the first scopes, so the first step of a query may match at any depth in any
    // scene.
    for (const auto& scene : Service<Scenes>().All()) found.emplace_back(scene.get());
    do {
        std::string_view step = query.substr(0, query.find('/'));
        // The last step has no slash after it, hence the limit to what is left.
        query.remove_prefix(std::min(step.size() + 1, query.size()));
        const std::size_t ordinal = TakeOrdinal(step);
        // Takes the old matches out and leaves `found` empty for those of this step, which again
        // may lie at any depth below.
        for (const Ref<Node>& scope : std::exchange(found, {})) {
            Gather(*scope, [step](const Node& node) { return node.Name() == step; }, found);
        }
        // The ordinal counts over the matches of all scopes together: "Panel/Card#2" is the second
        // card found, not the second in each panel. One beyond the end finds nothing.
        if (ordinal > 0) found = ordinal <= found.size() ? Nodes{found[ordinal - 1]} : Nodes{};
    } while (!query.empty());
    return found;
}

Ref<Node> FindNode(std::string_view query) {
    const Nodes found = FindNodes(query);
    return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> FindTapPoint(const Ref<Node>& node) {
    // `Gather` skips inactive nodes only on the way down, but a caller may pass a node whose
    // parent has been switched off.
    if (!node || !node->IsActiveInHierarchy()) return std::nullopt;
    Nodes parts{node};
    const auto takesTaps = [](const Node& part) {
        const Ref<Graphic> graphic = part.GetComponent<Graphic>();
        return (graphic && graphic->raycastTarget) || part.GetComponent<BoxCollider2D>();
    };
    // A node with no area of its own is tapped on its parts.
    if (node->LocalRect().IsEmpty()) Gather(*node, takesTaps, parts);
    for (const Ref<Node>& part : parts) {
        if (const std::optional<Vec2> point = FindPointOn(*part, node)) return point;
    }
    return std::nullopt;
}

bool CanTap(std::string_view query) {
    return std::ranges::any_of(FindNodes(query), [](const Ref<Node>& node) { return FindTapPoint(node).has_value(); });
}

// Goes through the conditions for a tap in order and names the first that fails. It looks only at
// the node's middle, whereas `FindTapPoint` also tries other points.
std::string WhyUnreachable(const Ref<Node>& node) {
    if (!node) return "it is destroyed";
    if (!node->IsActiveInHierarchy()) return "it is inactive";
    const Vec2 center = ScreenCenterOf(*node);
    if (!Rect{Vec2(0), ScreenSize()}.Contains(center)) return "it is off the screen";
    const Hit hit = HitTest(center);
    if (!hit) return "nothing takes a tap there";
    const Ref<Node> receiver = PressReceiver(hit.node);
    if (IsDead(receiver)) return receiver->Path() + " is not interactable";
    return (receiver ? receiver : hit.node)->Path() + " would take the tap";
}

Nodes TappableNodes() {
    return ActiveNodes([](Node& node) {
        // A node listens if it receives its own press and does not pass it on to a parent, or if
        // it has a collider.
        const bool listens = PressReceiver(&node) == Ref(&node) || node.GetComponent<BoxCollider2D>();
        return listens && FindTapPoint(&node);
    });
}

std::vector<std::string> OpenWindows() {
    std::multimap<int, std::string> windows;
    for (const auto& scene : Service<Scenes>().All()) GatherWindows(*scene, windows);
    std::vector<std::string> names;
    // The map is sorted by `sortingOrder`, so the window with the highest order comes last.
    // Windows of equal order keep the order in which they were found.
    for (const auto& [order, name] : windows) names.push_back(name);
    return names;
}

bool IsWindowOpen(std::string_view name) {
    const std::vector<std::string> windows = OpenWindows();
    return std::ranges::find(windows, name) != windows.end();
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> shown;
    for (const Ref<Node>& node : ActiveNodes([](const Node& each) { return bool(each.GetComponent<Text>()); })) {
        Text& text = *node->GetComponent<Text>();
        // An active node is not enough: the text may be disabled, empty or faded out.
        if (!text.IsEnabled() || text.Characters().empty() || IsFadedOut(text)) continue;
        shown.push_back({node, EncodeUtf8(text.Characters()), text.Overflows()});
    }
    return shown;
}

bool IsTextShown(std::string_view part) {
    // Looks within one text at a time, so a phrase split over two nodes is not found.
    return std::ranges::any_of(ShownTexts(),
                               [part](const ShownText& shown) { return shown.text.find(part) != std::string::npos; });
}

// Reads the first match without asking whether its text is visible. No node, no text and an empty
// text all give an empty string.
std::string TextOf(std::string_view query) {
    const Ref<Node> node = FindNode(query);
    const Ref<Text> text = node ? node->GetComponentInChildren<Text>() : nullptr;
    return text ? EncodeUtf8(text->Characters()) : "";
}

}  // namespace dusk
