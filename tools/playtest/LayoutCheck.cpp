#include "playtest/LayoutCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <tuple>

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
    Rect Bounds(const Rect& local) const {
        Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 point = Point(corner);
            box = box.Union({point, point});
        }
        return box;
    }
    float Scale() const { return glm::length(Point(Vec2(0, 1)) - Point(Vec2(0))); }
};

/// A drawn thing, as the check sees it.
struct Seen {
    Ref<Node> node;
    /// The place of its window in drawing order; -1 outside any canvas, so below them all.
    int window = -1;
    float alpha = 1;
    /// On the screen; the box of a graphic's mesh, clipped by its masks.
    Rect box;
    /// What its masks and the screen leave showing.
    Rect clip;
};

struct ShownLetters {
    Seen seen;
    Ref<Text> text;
    std::vector<Rect> letters;
    Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
    float smallest = INFINITY;
};

float AlphaOf(const Graphic& graphic) {
    float alpha = graphic.color.a * graphic.tint.a;
    for (Ref<Node> node = graphic.GetNode(); node; node = node->Parent()) {
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) alpha *= group->alpha;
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

/// The outermost canvases, in drawing order: by camera, then by order, then later nodes last.
class Windows {
public:
    Windows() {
        const std::vector<Ref<Camera>> cameras = Camera::All();
        std::map<std::tuple<int, int, int>, const Node*> order;
        int index = 0;
        const auto visit = [&](const auto& self, const Node& node) -> void {
            if (!node.IsActiveSelf() || node.IsDoomed()) return;
            if (const Ref<Canvas> canvas = node.GetComponent<Canvas>()) {
                const auto camera = std::ranges::find(cameras, Ref<Camera>(canvas->GetCamera()));
                order.emplace(std::tuple(int(camera - cameras.begin()), canvas->sortingOrder, index++), &node);
                return;
            }
            for (const auto& child : node.ChildList()) self(self, *child);
        };
        for (const auto& scene : Service<Scenes>().All()) visit(visit, *scene);
        for (const auto& [key, node] : order) mRank.emplace(node, int(mRank.size()));
    }

    int RankOf(const Node& node) const {
        const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
        if (!canvas) return -1;
        const auto found = mRank.find(canvas->Root().GetNode());
        return found == mRank.end() ? -1 : found->second;
    }

private:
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

/// The graphics other than texts that show, which may cover the texts of windows behind.
std::vector<Seen> Covers(const Windows& windows) {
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
            const Rect box = Placement(node).Bounds(mesh).Intersection(clip);
            if (!box.IsEmpty()) covers.push_back({&node, window, alpha, box, clip});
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
        ShownLetters letters{
            {each.node, windows.RankOf(node), AlphaOf(*text), place.Bounds(node.LocalRect()), ClipOf(node)}, text};
        const float scale = place.Scale() * ToDesign();
        for (const Text::Letter& letter : text->Letters()) {
            const Rect box = place.Bounds(letter.ink);
            letters.letters.push_back(box);
            letters.ink = letters.ink.Union(box);
            letters.smallest = std::min(letters.smallest, letter.size * scale);
        }
        // Scrolled away, or parked off the screen.
        if (letters.letters.empty() || !letters.ink.Overlaps(letters.seen.clip)) continue;
        shown.push_back(std::move(letters));
    }
    return shown;
}

bool IsHidden(const ShownLetters& text, const std::vector<Seen>& covers) {
    // What the screen and the masks cut off is reported as cut, and cannot be hidden as well.
    const Rect shown = text.ink.Intersection(text.seen.clip);
    return std::ranges::any_of(covers, [&](const Seen& cover) {
        const bool hides = cover.alpha >= kOpaque || Contains(cover.box, Screen());
        return cover.window > text.seen.window && hides && Contains(cover.box, shown);
    });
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

    // One line for each window in front: the part of it that covers the most.
    std::map<int, std::pair<const Seen*, Rect>> worst;
    for (const Seen& cover : covers) {
        if (cover.window <= text.seen.window || !Meet(cover.box, text.ink)) continue;
        if (std::ranges::none_of(text.letters, [&](const Rect& each) { return Meet(each, cover.box); })) continue;
        const Rect both = cover.box.Intersection(text.ink);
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
            if (!Meet(a.ink, b.ink)) continue;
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

/// Whether the text's parent is a plate shown for it alone, which without its words looks broken: a graphic at most
/// this many times its size either way.
constexpr float kPlateToText = 2;

bool HasOwnPlate(const Node& node) {
    const Ref<Node> parent = node.Parent();
    const Ref<Graphic> plate = parent ? parent->GetComponent<Graphic>() : nullptr;
    if (!plate || !plate->IsEnabled() || AlphaOf(*plate) < kUnseen) return false;
    const Vec2 size = node.Size() * kPlateToText;
    return parent->Size().x <= size.x && parent->Size().y <= size.y;
}

/// Texts that a language key or a window fills in, left empty on a plate of their own.
void CheckBoundTexts(std::vector<LayoutProblem>& problems) {
    for (const auto& scene : Service<Scenes>().All()) {
        EachActive(*scene, [&](Node& node) {
            const Ref<Text> text = node.GetComponent<Text>();
            const bool bound = text && (text->bound || node.Name().starts_with(kLocalizePrefix));
            if (!bound || !text->IsEnabled() || !IsDrawn(node) || AlphaOf(*text) < kUnseen) return;
            if (text->Characters().empty() && HasOwnPlate(node)) {
                problems.push_back({node.Path(), "empty on its plate, where a text is bound"});
            }
        });
    }
}

/// The box that takes a node's taps: its collider, its rectangle, or else those of the parts that take them for it.
Rect TapArea(const Node& node) {
    const auto own = [](const Node& part) -> Rect {
        if (const Ref<BoxCollider2D> collider = part.GetComponent<BoxCollider2D>()) {
            return Placement(part).Bounds(collider->LocalBox());
        }
        return Placement(part).Bounds(part.LocalRect());
    };
    if (!node.LocalRect().IsEmpty() || node.GetComponent<BoxCollider2D>()) return own(node);
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    EachActive(node, [&](const Node& part) {
        const Ref<Graphic> graphic = part.GetComponent<Graphic>();
        if ((graphic && graphic->raycastTarget) || part.GetComponent<BoxCollider2D>()) area = area.Union(own(part));
    });
    return area;
}

void CheckTapTargets(std::vector<LayoutProblem>& problems) {
    for (const Ref<Node>& node : TappableNodes()) {
        const Rect area = TapArea(*node).Intersection(ClipOf(*node));
        const Vec2 size = area.Size() * ToDesign();
        if (size.x >= kLeastTapSide - 0.5f && size.y >= kLeastTapSide - 0.5f) continue;
        problems.push_back(
            {node->Path(), fmt::format("tap area {:.0f}×{:.0f} px, under {:.0f} by {:.0f}", size.x, size.y,
                                       kLeastTapSide, kLeastTapSide - std::min(size.x, size.y))});
    }
}

}  // namespace

std::vector<LayoutProblem> CheckLayout() {
    const Windows windows;
    const std::vector<Seen> covers = Covers(windows);
    const std::vector<ShownLetters> texts = Letters(windows);
    std::vector<LayoutProblem> problems;
    std::vector<const ShownLetters*> unhidden;
    for (const ShownLetters& text : texts) {
        if (IsHidden(text, covers)) continue;
        unhidden.push_back(&text);
        CheckText(text, covers, problems);
    }
    CheckOverlaps(unhidden, problems);
    CheckBoundTexts(problems);
    CheckTapTargets(problems);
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
