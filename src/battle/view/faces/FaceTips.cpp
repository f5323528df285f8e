#include "battle/view/faces/FaceTips.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "framework/core/Localize.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {

DUSK_COMPONENT(FaceTips);

namespace {

/// The narrowest a pop-up may become, as a share of its width; the widest, and the steps by which it widens.
constexpr float kNarrowest = 0.6f;
constexpr float kWidest = 2;
constexpr float kWidenBy = 0.1f;
/// In pixels of a screen 1080 high: the least room between a pop-up and the screen's edge, and the gap that it leaves
/// under a cost that it is lowered beneath.
constexpr float kEdgeRoom = 24;
constexpr float kUnderCost = 6;

/// The length in the world of a pixel of a screen 1080 high.
float PixelOf(const Node& node) { return Camera::WorldRect(CameraOf(node).Get()).Height() / 1080; }

/// What a pop-up leaves in sight: the boxes of what is tagged so in the window of its face, other than on the face.
std::vector<Rect> KeptInSight(const Node& face) {
    std::vector<Rect> boxes;
    const Ref<Canvas> canvas = face.GetComponentInParent<Canvas>();
    if (!canvas) return boxes;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node.IsActiveSelf() || &node == &face) return;
        if (node.Tag() == kClearOfPopups) boxes.push_back(node.WorldBounds());
        for (const auto& child : node.ChildList()) self(self, *child);
    };
    visit(visit, *canvas->Root().GetNode());
    return boxes;
}

}  // namespace

void FaceTips::Bind(Binder& bind) {
    bind(mTrsfDesc, "TrsfDesc");
    bind(mCGDescParent, "DescParent");
    bind(mCloneDescItem, "DescItem");
}

void FaceTips::Show(std::string key) {
    Hide();
    mDelayShowDesc = TimeDelay::Delay(this, 0.2f, [this, key] { Open(Localize(key)); });
}

void FaceTips::Hide() {
    mDelayShowDesc.Destroy();
    KillTweens(mCGDescParent);
    if (mTrsfDesc) mTrsfDesc->SetActive(false);
}

void FaceTips::Open(const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    Place(lines);

    mTrsfDesc->SetActive(true);
    mCGDescParent->alpha = 0;
    mCGDescParent->FadeTo(1, 0.6f);
}

void FaceTips::Place(const std::vector<std::string>& lines) {
    const Ref<Node>& box = mCGDescParent->GetNode();
    if (mFullWidth == 0) mFullWidth = box->Size().x, mTop = box->LocalPosition().y;
    const Rect screen = Camera::WorldRect(CameraOf(*GetNode()).Get());
    const float edge = kEdgeRoom * PixelOf(*GetNode());
    const Rect room{screen.min + edge, screen.max - edge};
    const std::vector<Rect> costs = KeptInSight(*GetNode()->Parent());
    const float inward = GetNode()->Position().x > screen.Center().x ? -1 : 1;
    const std::vector<float> sides = mOutward ? std::vector{-inward, inward} : std::vector{inward};
    // Widened only where no side has room for it as it is: too tall for the room between what it must leave in sight
    // above and below, it takes fewer lines.
    for (const bool widened : {false, true}) {
        for (const float side : sides) {
            if (widened ? FitsWidened(lines, side, costs, room) : FitsNarrowed(lines, side, costs, room)) return;
        }
    }
    // With no room clear of them, it opens inward, and moves back onto the screen, over the face, if need be.
    const Rect shown = Lay(lines, inward, mFullWidth);
    const float back = std::max(room.min.x - shown.min.x, 0.f) - std::max(shown.max.x - room.max.x, 0.f);
    if (back != 0) box->SetLocalX(box->LocalPosition().x + back * box->Size().x / shown.Width());
}

bool FaceTips::FitsNarrowed(const std::vector<std::string>& lines, float side, const std::vector<Rect>& costs,
                            const Rect& room) {
    // Narrowed to fit between the face and the edge, down to a box that still holds whole words, a few a line, and
    // takes at most one line more.
    Rect shown = Lay(lines, side, mFullWidth);
    const std::optional<int> whole = LineCount();
    const float past = std::max({shown.max.x - room.max.x, room.min.x - shown.min.x, 0.f});
    if (past > 0) {
        const float narrowed = mFullWidth - past * mFullWidth / shown.Width();
        if (narrowed < mFullWidth * kNarrowest) return false;
        shown = Lay(lines, side, narrowed);
    }
    const std::optional<int> narrow = LineCount();
    if (!narrow || (whole && *narrow > *whole + 1)) return false;
    return ClearOf(costs, room, shown);
}

bool FaceTips::FitsWidened(const std::vector<std::string>& lines, float side, const std::vector<Rect>& costs,
                           const Rect& room) {
    for (float share = 1 + kWidenBy; share <= kWidest + kWidenBy / 2; share += kWidenBy) {
        const Rect shown = Lay(lines, side, mFullWidth * share);
        if (shown.max.x > room.max.x || shown.min.x < room.min.x) return false;
        if (LineCount() && ClearOf(costs, room, shown)) return true;
    }
    return false;
}

Rect FaceTips::Lay(const std::vector<std::string>& lines, float side, float width) {
    const Ref<Node>& box = mCGDescParent->GetNode();
    box->SetWidth(width);
    // From the face's edge, and growing away from it when scaled.
    mTrsfDesc->SetLocalX(side * GetNode()->Size().x / 2);
    box->SetLocalPosition({side * width / 2, mTop});
    for (const Ref<Node>& each : mDescItemList) each->SetActive(false);
    for (std::size_t i = 0; i < lines.size(); ++i) FillBox(i, lines[i], i + 1 == lines.size());
    MarkLayoutDirty(*box);
    UpdateLayouts();
    return box->WorldBounds();
}

bool FaceTips::ClearOf(const std::vector<Rect>& costs, const Rect& room, Rect shown) {
    const Ref<Node>& box = mCGDescParent->GetNode();
    const float gap = kUnderCost * PixelOf(*GetNode());
    // Each step clears the lowest cost that it lies on.
    for (std::size_t step = 0; step <= costs.size() && shown.min.y >= room.min.y; ++step) {
        float top = shown.max.y;
        for (const Rect& cost : costs) {
            if (cost.Overlaps(shown)) top = std::min(top, cost.min.y - gap);
        }
        if (top == shown.max.y) return top <= room.max.y;
        const Vec2 down = mTrsfDesc->ToLocal(Vec2(0, top - shown.max.y)) - mTrsfDesc->ToLocal(Vec2(0));
        box->SetLocalPosition(box->LocalPosition() + down);
        shown = box->WorldBounds();
    }
    return false;
}

std::optional<int> FaceTips::LineCount() const {
    int count = 0;
    for (const Ref<Node>& box : mDescItemList) {
        if (!box->IsActiveSelf()) continue;
        const Ref<Text> text = box->Find("TxtDesc")->GetComponent<Text>();
        if (text->SplitsAWord()) return std::nullopt;
        count += text->LineCount();
    }
    return count;
}

void FaceTips::FillBox(std::size_t index, const std::string& line, bool isLast) {
    if (index == mDescItemList.size()) {
        mDescItemList.push_back(ComUtil::CloneTransform(mCloneDescItem, mCGDescParent->GetNode()));
    }
    const Ref<Node>& box = mDescItemList[index];
    // The boxes keep their margin in a narrowed pop-up.
    box->SetWidth(mCGDescParent->GetNode()->Size().x - (mFullWidth - mCloneDescItem->Size().x));
    const auto text = box->Find("TxtDesc")->GetComponent<Text>();
    text->SetText(line);
    box->SetHeight(text->PreferredHeight() + 30);
    box->Find("line")->SetActive(!isLast);
    box->SetActive(true);
}

}  // namespace dusk
