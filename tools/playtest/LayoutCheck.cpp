#include "playtest/LayoutCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <ranges>
#include <tuple>

#include "engine/anim/Tint.h"
#include "engine/core/Services.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Overlap.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"
#include "playtest/Inspect.h"
#include "tables/LanguageTable.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

/// Less than this, in pixels, is the slack of rounding and of a letter's anti-aliased rim.
constexpr float kSlack = 1.5f;
/// A cover at least this strong hides what lies wholly under it.
constexpr float kOpaque = 0.9f;
/// Weaker than this is not seen at all.
constexpr float kUnseen = 0.02f;
/// How many characters of a text its problems quote.
constexpr std::size_t kQuoted = 24;

/// Screen pixels to pixels of a screen 1080 high.
float ToDesign() { return 1080 / ScreenSize().y; }

Rect Screen() { return {Vec2(0), ScreenSize()}; }

/// How far `inner` reaches out of `outer` on its worst side; 0 if not at all.
float Overshoot(const Rect& inner, const Rect& outer) {
    return std::max({outer.min.x - inner.min.x, inner.max.x - outer.max.x, outer.min.y - inner.min.y,
                     inner.max.y - outer.max.y, 0.f});
}

bool Contains(const Rect& outer, const Rect& inner) { return Overshoot(inner, outer) <= kSlack; }

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

bool Meet(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > kSlack && both.Height() > kSlack;
}

/// A rectangle as it lands on the screen, turned with its node: its corners in order around it.
using Quad = std::array<Vec2, 4>;

Quad QuadOf(const Rect& box) { return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}; }

Rect BoundsOf(const Quad& quad) {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : quad) box = box.Union({corner, corner});
    return box;
}

/// How deep two quads lie in one another: the least overlap of their shadows on the sides of either. 0 if they are
/// apart.
float Depth(const Quad& a, const Quad& b) {
    float depth = INFINITY;
    for (const Quad* shape : {&a, &b}) {
        for (int side = 0; side < 2; ++side) {
            const Vec2 edge = (*shape)[side + 1] - (*shape)[side];
            if (glm::length(edge) <= 0) continue;
            const Vec2 axis = glm::normalize(Vec2(-edge.y, edge.x));
            const auto shadow = [&](const Quad& quad) {
                auto [least, most] =
                    std::ranges::minmax(quad | std::views::transform([&](Vec2 p) { return glm::dot(p, axis); }));
                return std::pair(least, most);
            };
            const auto [aMin, aMax] = shadow(a);
            const auto [bMin, bMax] = shadow(b);
            depth = std::min(depth, std::min(aMax, bMax) - std::max(aMin, bMin));
        }
    }
    return std::max(depth, 0.f);
}

/// Where a node's own space lands on the screen.
struct Placement {
    Ref<Camera> camera;
    Affine world;

    explicit Placement(const Node& node) : camera(CameraOf(node)), world(node.World()) {
        // A world text is laid out in pixels, at a hundred to the unit.
        const Ref<Text> text = node.GetComponent<Text>();
        if (text && dynamic_cast<WorldText*>(text.Get()))
            world = world * Affine::From(Vec2(0), 0, Vec2(1 / kPixelsPerUnit));
    }
    Vec2 Point(Vec2 local) const { return Camera::WorldToScreen(camera.Get(), world.Point(local)); }
    Quad Corners(const Rect& local) const {
        return {Point(local.min), Point(Vec2(local.max.x, local.min.y)), Point(local.max),
                Point(Vec2(local.min.x, local.max.y))};
    }
    Rect Bounds(const Rect& local) const { return BoundsOf(Corners(local)); }
    float Scale() const { return glm::length(Point(Vec2(0, 1)) - Point(Vec2(0))); }
};

/// Where a node comes in drawing order: by camera, then by sorting order, then later nodes last.
using DrawnAt = std::tuple<int, int, int>;

/// A drawn thing, as the check sees it.
struct Seen {
    Ref<Node> node;
    /// The place of its window in drawing order; -1 outside any canvas, so below them all.
    int window = -1;
    DrawnAt drawn{-1, 0, 0};
    float alpha = 1;
    /// On the screen; the box of a graphic's mesh, clipped by its masks.
    Rect box;
    /// The mesh's box turned as it is drawn, unclipped.
    Quad quad;
    /// What its masks and the screen leave showing.
    Rect clip;
    /// A graphic that may lie over the texts of its own template, and hides nothing.
    bool decoration = false;
};

struct ShownLetters {
    Seen seen;
    Ref<Text> text;
    std::vector<Rect> letters;
    Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
    float smallest = INFINITY;
};

/// With the groups and the tints around it, which fade whole trees.
float AlphaOf(const Graphic& graphic) {
    float alpha = graphic.color.a * graphic.tint.a;
    for (Ref<Node> node = graphic.GetNode(); node; node = node->Parent()) {
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) alpha *= group->alpha;
        const Ref<Tint> tint = node->GetComponent<Tint>();
        if (tint && tint->IsEnabled()) alpha *= Clamp01(tint->color.a);
    }
    return alpha;
}

/// Whether every canvas around it draws it.
bool IsDrawn(const Node& node) {
    for (Ref<Node> each(const_cast<Node*>(&node)); each; each = each->Parent()) {
        const Ref<Canvas> canvas = each->GetComponent<Canvas>();
        if (canvas && !canvas->IsEnabled()) return false;
    }
    return true;
}

Rect ClipOf(const Node& node) {
    Rect clip = Screen();
    for (Ref<Node> each = node.Parent(); each; each = each->Parent()) {
        const Ref<Mask> mask = each->GetComponent<Mask>();
        if (mask && mask->IsEnabled()) clip = clip.Intersection(Placement(*each).Bounds(each->LocalRect()));
    }
    return clip;
}

/// The outermost canvases, and every node in them, in drawing order. The world comes first, then the windows.
class Windows {
public:
    Windows() {
        const std::vector<Ref<Camera>> cameras = Camera::All();
        std::map<DrawnAt, const Node*> windows;
        int index = 0;
        const auto visit = [&](const auto& self, const Node& node, const Node* window, int camera, int order) -> void {
            if (!node.IsActiveSelf() || node.IsDoomed()) return;
            if (const Ref<Canvas> canvas = node.GetComponent<Canvas>()) {
                if (!window) {
                    window = &node;
                    camera = int(std::ranges::find(cameras, Ref<Camera>(canvas->GetCamera())) - cameras.begin());
                    order = canvas->sortingOrder;
                    windows.emplace(DrawnAt(camera, order, index), &node);
                } else if (canvas->overrideSorting) {
                    order = canvas->sortingOrder;
                }
            }
            mPlaces.emplace(&node, Place{window, window ? DrawnAt(camera, order, index) : DrawnAt(-1, 0, index)});
            ++index;
            for (const auto& child : node.ChildList()) self(self, *child, window, camera, order);
        };
        // The kept scene comes first in the list, but what it holds is drawn over the scenes that come and go.
        const auto& scenes = Service<Scenes>().All();
        for (std::size_t i = 1; i <= scenes.size(); ++i) visit(visit, *scenes[i % scenes.size()], nullptr, -1, 0);
        for (const auto& [key, node] : windows) mRank.emplace(node, int(mRank.size()));
    }

    int RankOf(const Node& node) const {
        const auto found = mPlaces.find(&node);
        return found == mPlaces.end() || !found->second.window ? -1 : mRank.at(found->second.window);
    }

    DrawnAt DrawnAtOf(const Node& node) const {
        const auto found = mPlaces.find(&node);
        return found == mPlaces.end() ? DrawnAt(-1, 0, -1) : found->second.drawn;
    }

private:
    struct Place {
        const Node* window;
        DrawnAt drawn;
    };
    std::map<const Node*, Place> mPlaces;
    std::map<const Node*, int> mRank;
};

template <class Visit>
void EachActive(const Node& parent, const Visit& visit) {
    for (const auto& child : parent.ChildList()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        visit(*child);
        EachActive(*child, visit);
    }
}

/// The graphics other than texts that show in a window, which may cover the texts drawn before them.
std::vector<Seen> Graphics(const Windows& windows) {
    std::vector<Seen> covers;
    for (const auto& scene : Service<Scenes>().All()) {
        EachActive(*scene, [&](Node& node) {
            const Ref<Graphic> graphic = node.GetComponent<Graphic>();
            if (!graphic || !graphic->IsEnabled() || node.GetComponent<Text>() || !IsDrawn(node)) return;
            const float alpha = AlphaOf(*graphic);
            const int window = windows.RankOf(node);
            if (alpha < kUnseen || window < 0) return;
            Rect mesh{Vec2(INFINITY), Vec2(-INFINITY)};
            for (const Vertex& vertex : graphic->GetMesh().vertices)
                mesh = mesh.Union({vertex.position, vertex.position});
            if (mesh.IsEmpty()) return;
            const Rect clip = ClipOf(node);
            const Placement place(node);
            const Rect box = place.Bounds(mesh).Intersection(clip);
            if (!box.IsEmpty())
                covers.push_back({&node, window, windows.DrawnAtOf(node), alpha, box, place.Corners(mesh), clip,
                                  !graphic->decoration.empty()});
        });
    }
    return covers;
}

std::vector<ShownLetters> Letters(const Windows& windows) {
    std::vector<ShownLetters> shown;
    for (const ShownText& each : ShownTexts()) {
        const Node& node = *each.node;
        const Ref<Text> text = node.GetComponent<Text>();
        if (!IsDrawn(node) || AlphaOf(*text) < kUnseen) continue;
        const Placement place(node);
        ShownLetters letters{{each.node, windows.RankOf(node), windows.DrawnAtOf(node), AlphaOf(*text),
                              place.Bounds(node.LocalRect()), place.Corners(node.LocalRect()), ClipOf(node)},
                             text};
        const float scale = place.Scale() * ToDesign();
        for (const Text::Letter& letter : text->Letters()) {
            const Rect box = place.Bounds(letter.ink);
            letters.letters.push_back(box);
            letters.ink = letters.ink.Union(box);
            letters.smallest = std::min(letters.smallest, letter.size * scale);
        }
        // Scrolled away out of a mask, or parked off the screen, box and all. A text under no mask whose box shows
        // while its letters fall past the screen's edge, as the last lines of a card's rules at its bottom can, is cut.
        const Rect& showing = letters.seen.clip;
        const bool boxShows = Contains(showing, Screen()) && letters.seen.box.Overlaps(showing);
        if (letters.letters.empty() || (!letters.ink.Overlaps(showing) && !boxShows)) continue;
        shown.push_back(std::move(letters));
    }
    return shown;
}

/// Whether a cover drawn later lies wholly over `shown`, and is opaque or a dimmer that fills the screen.
bool Hides(const Seen& cover, const Seen& seen, const Rect& shown) {
    const bool hides = !cover.decoration && (cover.alpha >= kOpaque || Contains(cover.box, Screen()));
    return cover.drawn > seen.drawn && hides && Contains(cover.box, shown);
}

/// A decoration belongs to the node that it is written in: the texts in there are those of its own template.
bool IsOwnText(const Seen& decoration, const Seen& text) {
    const Ref<Node> parent = decoration.node->Parent();
    return parent && text.node->IsInside(*parent);
}

/// Only another window hides a text. In its own, a mark that lies wholly over a name is as wrong as one over a part.
bool IsHidden(const ShownLetters& text, const std::vector<Seen>& covers) {
    // What the screen and the masks cut off is reported as cut, and cannot be hidden as well.
    const Rect shown = text.ink.Intersection(text.seen.clip);
    return std::ranges::any_of(
        covers, [&](const Seen& cover) { return cover.window != text.seen.window && Hides(cover, text.seen, shown); });
}

/// The pop-up in front that a node lies in: the nearest node around it whose canvas says `inFront`. Null outside any.
Ref<Node> PopupOf(const Node& node) {
    for (Ref<Node> each(const_cast<Node*>(&node)); each; each = each->Parent()) {
        const Ref<Canvas> canvas = each->GetComponent<Canvas>();
        if (canvas && !canvas->inFront.empty()) return each;
    }
    return nullptr;
}

/// What a pop-up in front belongs to, such as the card that it explains: the nearest node around it with words of its
/// own. Null outside a pop-up whose canvas says `inFront`.
Ref<Node> PopupOwner(const Node& node) {
    const Ref<Node> popup = PopupOf(node);
    for (Ref<Node> owner = popup ? popup->Parent() : nullptr; owner; owner = owner->Parent()) {
        bool words = false;
        EachActive(*owner, [&](const Node& part) { words |= part.GetComponent<Text>() && !part.IsInside(*popup); });
        if (words) return owner;
    }
    return nullptr;
}

/// Whether `front` is of a pop-up in front that may lie over `text`: only over a neighbour of its owner in the same
/// window, never over the owner, its own words, or anything else. A neighbour is what lies in a sibling of the branch
/// that holds the owner, where that sibling holds a like of the owner (a node of its name): the next item of a list.
bool StandsInFrontOf(const Seen& front, const Seen& text) {
    const Ref<Node> owner = PopupOwner(*front.node);
    if (!owner || front.window != text.window || text.node->IsInside(*owner)) return false;
    Ref<Node> branch = owner;
    while (branch->Parent() && !text.node->IsInside(*branch->Parent())) branch = branch->Parent();
    const Ref<Node> fork = branch->Parent();
    if (!fork) return false;
    Ref<Node> like(text.node);
    while (like->Parent() != fork) like = like->Parent();
    return like->Name() == owner->Name() || like->Find(owner->Name());
}

std::string Px(float screenPixels) { return fmt::format("{:.0f} px", screenPixels * ToDesign()); }

bool LooksLikeKey(const std::string& text) {
    if (text.starts_with(kLocalizePrefix) || text.find("无关键字段") != std::string::npos) return true;
    const bool keyish = text.find('_') != std::string::npos && std::ranges::all_of(text, [](char c) {
                            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                        });
    // A key that is also a word of its own language, such as "OK", is no slip.
    return keyish || (Table<LanguageTable>().languageData.contains(text) && Localize(text) != text);
}

/// The path, and the start of what the text says, so that one of many alike can be told apart.
std::string PathOf(Text& text) {
    std::u32string words = text.Characters().substr(0, kQuoted);
    if (words.size() < text.Characters().size()) words += U'…';
    return fmt::format("{} \"{}\"", text.GetNode()->Path(), EncodeUtf8(words));
}

/// The tag of a text that the next copy of its template in a stack may lie over by design, as the next card of a
/// crowded fan lies over a card's rules. A name or a cost never carries it.
constexpr std::string_view kUnderNext = "UnderNext";

/// Whether the stack that holds `member` as a child is crowded: it says in its `Overlap` from how many children on, and
/// holds that many of the member's name.
bool IsCrowdedStack(const Node& member) {
    const Ref<Node> stack = member.Parent();
    const Ref<Overlap> overlap = stack ? stack->GetComponent<Overlap>() : nullptr;
    if (!overlap || overlap->crowded <= 0) return false;
    const auto alike = std::ranges::count_if(stack->ChildList(), [&](const auto& child) {
        return child->IsActiveSelf() && !child->IsDoomed() && child->Name() == member.Name();
    });
    return alike >= overlap->crowded;
}

/// Whether `over`, a part of a later copy of `member` in its stack, may lie over the words of `member`: a decoration
/// always, such as the glow around the next card; anything only in a crowded stack, whose words under the next copy
/// show whole when their own is lifted or held.
bool NextMayCover(const Node& member, const Node& over) {
    const Ref<Graphic> graphic = over.GetComponent<Graphic>();
    const bool decoration = graphic && !over.GetComponent<Text>() && !graphic->decoration.empty();
    return decoration || IsCrowdedStack(member);
}

/// Whether `over`, drawn after the text `under`, lies in a later copy of the stack member that holds it (a sibling of
/// the same name under their nearest common ancestor), and may lie over it there.
bool InTheNextOfItsStack(const Node& under, const Node& over) {
    if (under.Tag() != kUnderNext) return false;
    for (Ref<Node> member(const_cast<Node*>(&under)); member && member->Parent(); member = member->Parent()) {
        if (over.IsInside(*member)) return false;
        if (!over.IsInside(*member->Parent())) continue;
        for (Ref<Node> other(const_cast<Node*>(&over)); other; other = other->Parent()) {
            if (other->Parent() == member->Parent())
                return other->Name() == member->Name() && NextMayCover(*member, over);
        }
    }
    return false;
}

void CheckText(const ShownLetters& text, const std::vector<Seen>& covers, std::vector<LayoutProblem>& problems) {
    const std::string path = PathOf(*text.text);
    const auto report = [&](std::string what) { problems.push_back({path, std::move(what)}); };
    const Vec2 size = text.seen.node->Size();
    Rect own = text.seen.box;
    // A side of no length only marks where the text stands.
    if (size.x <= 0) own.min.x = -INFINITY, own.max.x = INFINITY;
    if (size.y <= 0) own.min.y = -INFINITY, own.max.y = INFINITY;
    float pastBox = 0, pastClip = 0, pastScreen = 0;
    for (const Rect& letter : text.letters) {
        pastBox = std::max(pastBox, Overshoot(letter, own));
        pastScreen = std::max(pastScreen, Overshoot(letter, Screen()));
        pastClip = std::max(pastClip, Overshoot(letter, text.seen.clip));
    }
    if (pastBox > kSlack) report("cut: letters run past its box by " + Px(pastBox));
    // The world runs on past the screen's edges, and the player drags a map along it: only a window's text is cut.
    const bool inWindow = static_cast<bool>(text.seen.node->GetComponentInParent<Canvas>());
    if (pastScreen > kSlack) {
        if (inWindow) report("cut by the screen's edge by " + Px(pastScreen));
    } else if (pastClip > kSlack) {
        report("cut by a mask around it by " + Px(pastClip));
    }

    // One line for each window that draws over it, its own too: the part of it that covers the most. What a mask cuts
    // off cannot be covered.
    const Rect ink = text.ink.Intersection(text.seen.clip);
    std::map<int, std::pair<const Seen*, Rect>> worst;
    for (const Seen& cover : covers) {
        if (cover.drawn <= text.seen.drawn || !Meet(cover.box, ink)) continue;
        if (cover.decoration && IsOwnText(cover, text.seen)) continue;
        if (InTheNextOfItsStack(*text.seen.node, *cover.node) || StandsInFrontOf(cover, text.seen)) continue;
        const auto under = [&](const Rect& each) {
            const Rect shown = each.Intersection(text.seen.clip);
            return Meet(shown, cover.box) && Depth(QuadOf(shown), cover.quad) > kSlack;
        };
        if (std::ranges::none_of(text.letters, under)) continue;
        const Rect both = cover.box.Intersection(ink);
        auto [place, added] = worst.try_emplace(cover.window, &cover, both);
        if (!added && Area(both) > Area(place->second.second)) place->second = {&cover, both};
    }
    for (const auto& [window, cover] : worst) {
        const auto& [seen, both] = cover;
        report(fmt::format("covered by {} ({:.0f}% strong) over {} by {}", seen->node->Path(), seen->alpha * 100,
                           Px(both.Width()), Px(both.Height())));
    }

    if (text.smallest < kLeastTextSize - 0.5f && text.text->caption.empty()) {
        report(fmt::format("set at {:.0f} px, under {:.0f} by {:.0f}", text.smallest, kLeastTextSize,
                           kLeastTextSize - text.smallest));
    }
    const std::string shown = EncodeUtf8(text.text->Characters());
    if (LooksLikeKey(shown)) report("shows a language key: " + shown);
}

void CheckOverlaps(const std::vector<const ShownLetters*>& texts, std::vector<LayoutProblem>& problems) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownLetters& a = *texts[i];
            const ShownLetters& b = *texts[j];
            if (!Meet(a.ink, b.ink) || StandsInFrontOf(a.seen, b.seen) || StandsInFrontOf(b.seen, a.seen)) continue;
            const auto& [under, over] = a.seen.drawn < b.seen.drawn ? std::pair(&a, &b) : std::pair(&b, &a);
            if (InTheNextOfItsStack(*under->seen.node, *over->seen.node)) continue;
            Rect worst{};
            for (const Rect& x : a.letters) {
                for (const Rect& y : b.letters) {
                    const Rect both = x.Intersection(y);
                    if (Meet(x, y) && Area(both) > Area(worst)) worst = both;
                }
            }
            if (worst.IsEmpty()) continue;
            problems.push_back({PathOf(*a.text), fmt::format("letters lie on those of {} over {} by {}",
                                                             PathOf(*b.text), Px(worst.Width()), Px(worst.Height()))});
        }
    }
}

/// A plate is shown for its text alone, and without its words looks broken: a solid graphic at most this many times
/// the text's size either way.
constexpr float kPlateToText = 2;

bool CanBePlate(const Seen& plate, const Node& text) {
    const Vec2 most = text.Size() * kPlateToText;
    return plate.alpha >= kOpaque && plate.node->Size().x <= most.x && plate.node->Size().y <= most.y;
}

/// Whether a text shows any letter.
bool Shows(const Node& node) {
    const Ref<Text> text = node.GetComponent<Text>();
    return node.IsActiveInHierarchy() && text->IsEnabled() && AlphaOf(*text) >= kUnseen && !text->Letters().empty();
}

/// The texts of each plate that shows. A text's plate is the graphic that it lies on in its template, where that is
/// solid and no more than `kPlateToText` times its size: the nearest sibling drawn before it under its middle, if that
/// holds its whole box; or else its parent, unless a picture or a gauge in the parent lies where the text would. A
/// graphic beside a text may also name it in `plateFor`.
std::map<const Seen*, std::vector<const Node*>> Plates(const std::vector<Seen>& graphics) {
    std::map<const Node*, const Seen*> seen;
    for (const Seen& each : graphics) seen.emplace(each.node.Get(), &each);
    const auto seenAs = [&](const Node& node) {
        const auto found = seen.find(&node);
        return found == seen.end() ? nullptr : found->second;
    };
    std::map<const Seen*, std::vector<const Node*>> plates;
    for (const auto& scene : Service<Scenes>().All()) {
        EachActive(*scene, [&](const Node& parent) {
            // The graphics before it, shown or not: a plate that is not shown leaves its text none.
            std::vector<const Node*> below;
            for (const auto& child : parent.ChildList()) {
                const Node& node = *child;
                if (node.IsDoomed()) continue;
                if (!node.GetComponent<Text>()) {
                    if (node.GetComponent<Graphic>()) below.push_back(&node);
                    continue;
                }
                const Rect box = Placement(node).Bounds(node.LocalRect());
                const auto boxOf = [](const Node& each) { return Placement(each).Bounds(each.LocalRect()); };
                const auto under = std::ranges::find_if(below.rbegin(), below.rend(), [&](const Node* plate) {
                    return boxOf(*plate).Contains(box.Center());
                });
                const Seen* plate = nullptr;
                if (under != below.rend()) {
                    plate = Contains(boxOf(**under), box) ? seenAs(**under) : nullptr;
                    if (plate && !CanBePlate(*plate, node)) plate = nullptr;
                } else if (const Seen* own = seenAs(parent); own && CanBePlate(*own, node)) {
                    const bool standsIn = std::ranges::any_of(graphics, [&](const Seen& other) {
                        return other.node.Get() != &parent && other.node->IsInside(parent) &&
                               !other.node->IsInside(node) && other.box.Contains(box.Center());
                    });
                    if (!standsIn) plate = own;
                }
                for (const Node* each : below) {
                    if (each->GetComponent<Graphic>()->plateFor == node.Name()) plate = seenAs(*each);
                }
                if (plate) plates[plate].push_back(&node);
            }
        });
    }
    return plates;
}

/// Plates that show with none of their texts: each text of them is inactive, empty or faded out.
void CheckPlates(const std::vector<Seen>& graphics, std::vector<LayoutProblem>& problems) {
    for (const auto& [plate, texts] : Plates(graphics)) {
        if (std::ranges::any_of(texts, [](const Node* text) { return Shows(*text); })) continue;
        // A plate lying wholly under another part of its own template is a layer of it, and shows.
        const auto hides = [&](const Seen& cover) {
            return !cover.node->IsInside(*plate->node->Parent()) && Hides(cover, *plate, plate->box);
        };
        if (std::ranges::any_of(graphics, hides)) continue;
        const Node& text = *texts.front();
        const char* why = !text.IsActiveInHierarchy()                       ? "inactive"
                          : text.GetComponent<Text>()->Characters().empty() ? "empty"
                                                                            : "faded out";
        problems.push_back(
            {text.Path(), fmt::format("an empty plate: {} shows, and its text is {}", plate->node->Path(), why)});
    }
}

/// The part of a node's own space that takes its taps: its collider's box, or its rectangle.
Rect OwnTapBox(const Node& node) {
    const Ref<BoxCollider2D> collider = node.GetComponent<BoxCollider2D>();
    return collider ? collider->LocalBox() : node.LocalRect();
}

/// Where a node takes taps: its own box, turned as it is drawn, or else the box of the parts that take them for it.
Quad TapArea(const Node& node) {
    if (!node.LocalRect().IsEmpty() || node.GetComponent<BoxCollider2D>())
        return Placement(node).Corners(OwnTapBox(node));
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    EachActive(node, [&](const Node& part) {
        const Ref<Graphic> graphic = part.GetComponent<Graphic>();
        if ((graphic && graphic->raycastTarget) || part.GetComponent<BoxCollider2D>())
            area = area.Union(Placement(part).Bounds(OwnTapBox(part)));
    });
    return QuadOf(area);
}

struct Target {
    Ref<Node> node;
    /// On the screen, clipped by its masks.
    Rect area;
    Quad quad;
    DrawnAt drawn;
};

void CheckTapSizes(const std::vector<Target>& targets, std::vector<LayoutProblem>& problems) {
    for (const Target& target : targets) {
        const Vec2 size = target.area.Size() * ToDesign();
        if (size.x >= kLeastTapSide - 0.5f && size.y >= kLeastTapSide - 0.5f) continue;
        problems.push_back(
            {target.node->Path(), fmt::format("tap area {:.0f}×{:.0f} px, under {:.0f} by {:.0f}", size.x, size.y,
                                              kLeastTapSide, kLeastTapSide - std::min(size.x, size.y))});
    }
}

/// Whether both lie in a stack marked with `Overlap`, such as a fan of cards, whose children lie over one another by
/// design.
bool InOneStack(const Node& a, const Node& b) {
    for (Ref<Node> each = a.Parent(); each; each = each->Parent()) {
        if (each->GetComponent<Overlap>()) return b.IsInside(*each);
    }
    return false;
}

/// Whether one target lies in part over another drawn before it. A control wholly on a larger one, such as a button
/// on a row, is a part of it.
bool CoversInPart(const Target& front, const Target& back) {
    if (front.drawn <= back.drawn || !Meet(front.area, back.area) || Contains(back.area, front.area)) return false;
    if (Depth(front.quad, back.quad) <= kSlack) return false;
    const Node &a = *front.node, &b = *back.node;
    return !a.IsInside(b) && !b.IsInside(a) && !InOneStack(a, b);
}

/// One line for each target covered in part: the one in front that covers the most of it.
void CheckTapCovers(const std::vector<Target>& targets, std::vector<LayoutProblem>& problems) {
    for (const Target& back : targets) {
        const Target* worst = nullptr;
        Rect worstPart{};
        for (const Target& front : targets) {
            const Rect both = front.area.Intersection(back.area);
            if (CoversInPart(front, back) && Area(both) > Area(worstPart)) worst = &front, worstPart = both;
        }
        if (!worst) continue;
        problems.push_back({back.node->Path(), fmt::format("tap area covered by {} over {} by {}", worst->node->Path(),
                                                           Px(worstPart.Width()), Px(worstPart.Height()))});
    }
}

void CheckTapTargets(const Windows& windows, std::vector<LayoutProblem>& problems) {
    std::vector<Target> targets;
    for (const Ref<Node>& node : TappableNodes()) {
        const Quad quad = TapArea(*node);
        targets.push_back({node, BoundsOf(quad).Intersection(ClipOf(*node)), quad, windows.DrawnAtOf(*node)});
    }
    CheckTapSizes(targets, problems);
    CheckTapCovers(targets, problems);
}

/// One line for each text with a word too wide for a line, which is split across two.
void CheckSplitWords(const std::vector<const ShownLetters*>& texts, std::vector<LayoutProblem>& problems) {
    for (const ShownLetters* text : texts) {
        if (text->text->SplitsAWord()) problems.push_back({PathOf(*text->text), "a word split across two lines"});
    }
}

/// A pop-up in front may lie over the texts of its neighbours, but leaves in sight what is tagged `kClearOfPopups` in
/// its window: one line for each such graphic or text that a part of a pop-up lies on, with the part that covers the
/// most. A pop-up over another window, or over its own item, is a cover like any other.
void CheckKeptInSight(const std::vector<Seen>& covers, const std::vector<const ShownLetters*>& texts,
                      std::vector<LayoutProblem>& problems) {
    struct Kept {
        const Seen* seen;
        Rect shown;
        std::string path;
    };
    std::vector<Kept> kept;
    for (const Seen& each : covers) {
        if (each.node->Tag() == kClearOfPopups) kept.push_back({&each, each.box, each.node->Path()});
    }
    for (const ShownLetters* each : texts) {
        if (each->seen.node->Tag() == kClearOfPopups)
            kept.push_back({&each->seen, each->ink.Intersection(each->seen.clip), PathOf(*each->text)});
    }
    std::vector<std::pair<const Seen*, Ref<Node>>> fronts;
    for (const Seen& each : covers) {
        if (const Ref<Node> owner = PopupOwner(*each.node)) fronts.emplace_back(&each, owner);
    }
    for (const Kept& each : kept) {
        const auto hides = [&](const Seen& cover) {
            return cover.window != each.seen->window && !PopupOf(*cover.node) && Hides(cover, *each.seen, each.shown);
        };
        if (std::ranges::any_of(covers, hides)) continue;
        const Seen* worst = nullptr;
        Rect worstPart{};
        for (const auto& [front, owner] : fronts) {
            if (front->window != each.seen->window || front->drawn <= each.seen->drawn) continue;
            if (each.seen->node->IsInside(*owner) || !Meet(front->box, each.shown)) continue;
            const Rect both = front->box.Intersection(each.shown);
            if (Depth(front->quad, QuadOf(each.shown)) > kSlack && Area(both) > Area(worstPart))
                worst = front, worstPart = both;
        }
        if (!worst) continue;
        problems.push_back(
            {each.path, fmt::format("covered by {} of a pop-up in front over {} by {}, though it must show",
                                    worst->node->Path(), Px(worstPart.Width()), Px(worstPart.Height()))});
    }
}

/// One line for each pop-up in front that comes nearer than `kLeastPopupRoom` to the screen's edge.
void CheckPopupRoom(const std::vector<Seen>& covers, std::vector<LayoutProblem>& problems) {
    std::map<const Node*, Rect> popups;
    for (const Seen& each : covers) {
        const Ref<Node> popup = PopupOf(*each.node);
        if (!popup) continue;
        const auto [place, added] = popups.try_emplace(popup.Get(), BoundsOf(each.quad));
        if (!added) place->second = place->second.Union(BoundsOf(each.quad));
    }
    const Vec2 screen = ScreenSize();
    for (const auto& [popup, box] : popups) {
        const float room = std::min({box.min.x, box.min.y, screen.x - box.max.x, screen.y - box.max.y}) * ToDesign();
        if (room >= kLeastPopupRoom - 0.5f) continue;
        const std::string where = room <= -0.5f
                                      ? fmt::format("runs past the screen's edge by {:.0f} px", -room)
                                      : fmt::format("lies {:.0f} px from the screen's edge", std::max(room, 0.f));
        problems.push_back(
            {popup->Path(), fmt::format("{}, under {:.0f} by {:.0f}", where, kLeastPopupRoom, kLeastPopupRoom - room)});
    }
}

}  // namespace

std::vector<LayoutProblem> CheckLayout() {
    const Windows windows;
    const std::vector<Seen> covers = Graphics(windows);
    const std::vector<ShownLetters> texts = Letters(windows);
    std::vector<LayoutProblem> problems;
    std::vector<const ShownLetters*> unhidden;
    for (const ShownLetters& text : texts) {
        if (IsHidden(text, covers)) continue;
        unhidden.push_back(&text);
        CheckText(text, covers, problems);
    }
    CheckOverlaps(unhidden, problems);
    CheckSplitWords(unhidden, problems);
    CheckKeptInSight(covers, unhidden, problems);
    CheckPopupRoom(covers, problems);
    CheckPlates(covers, problems);
    CheckTapTargets(windows, problems);
    return problems;
}

int ReportLayout(std::string_view where, std::ostream& out) {
    const std::vector<LayoutProblem> problems = CheckLayout();
    for (const LayoutProblem& problem : problems)
        out << "  " << where << ": " << problem.path << ": " << problem.what << '\n';
    return static_cast<int>(problems.size());
}

std::optional<std::vector<float>> LayoutMotion() {
    std::vector<float> motion;
    for (const ShownText& each : ShownTexts()) {
        const Ref<Text> text = each.node->GetComponent<Text>();
        if (text->IsTyping()) return std::nullopt;
        const Vec2 center = ScreenCenterOf(*each.node);
        motion.insert(motion.end(), {center.x, center.y, AlphaOf(*text)});
    }
    for (const auto& scene : Service<Scenes>().All()) {
        EachActive(*scene, [&](const Node& node) {
            if (const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>()) motion.push_back(group->alpha);
        });
    }
    return motion;
}

}  // namespace dusk
