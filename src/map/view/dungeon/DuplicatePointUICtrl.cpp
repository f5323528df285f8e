/*
 * Builds and animates a dungeon's small map, where slots hold point views and sliders between them
 * fill as the way is walked. ShowDuplicate reads the run, draws the points and lays empty links;
 * RefreshDuplicatePoint then fills the walked ones and returns the slot where the way ends.
 * Opening the window puts the next points in reach at once, while a played point arrives as a
 * message, rebuilds the map and unlocks them as their links fill up. Views and links are kept by
 * slot and reused, so a build first hides what the last one showed.
 */
#include "map/view/dungeon/DuplicatePointUICtrl.h"

#include "framework/core/Localize.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "map/view/Known.h"
#include "map/view/PointLook.h"
#include "player/state/GamePlayer.h"
#include "tables/MapLayoutTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr float kBackdropAlpha = 191 / 255.f;
// Where the panel rests outside the opening: it slides from here to 0, and back here on closing.
constexpr float kPanelAwayY = 1100;
constexpr float kUpperExitY = 247.2f;
constexpr float kOnlyExitY = -72;
constexpr float kBranchExitShift = 50;

MapController& TheMap() { return MapController::Instance(); }

}  // namespace

void DuplicatePointUICtrl::Bind(Binder& bind) {
    bind(mDuplicate, "Duplicate");
    bind(mCGUIRoot, "Duplicate");
    bind(mClonePoint, "MapPoint");
    bind(mCloneLine, "SliderLine");
    bind(mCGEndPointTips, "EndPointTips");
    bind(mTxtEndPointTips, "TxtEndPointTips");
    bind(mImgDuplicateUIBg, "ImgDuplicateUIBg");
    bind(mImgDuplicateClose, "BtnDuplicateClose");
    bind(mCGPointRoot, "PointRoot");
    bind(mTrsfLineParent, "LineRoot");
    bind(mCavern, "Cavern");

    const auto bindSlot = [&](int slot) { bind(mDictDuplicatePointSlot[slot], fmt::format("Point{}", slot)); };
    for (int slot : {DungeonSlot::Start, DungeonSlot::FirstExit, DungeonSlot::SecondExit}) bindSlot(slot);
    // An inner slot's number is row * 10 + column, so row 2, column 3 is slot 23, bound to
    // "Point23".
    for (int row = 1; row <= DungeonSlot::GridSize; ++row) {
        for (int column = 1; column <= DungeonSlot::GridSize; ++column) bindSlot(row * 10 + column);
    }
    // Kept because ShowExit moves these nodes. Were the position read from the node at each build,
    // a branch exit would drift another 50 to the right every time.
    mVctDuplicateEndPoint1 = mDictDuplicatePointSlot[DungeonSlot::FirstExit]->LocalPosition();
    mVctDuplicateEndPoint2 = mDictDuplicatePointSlot[DungeonSlot::SecondExit]->LocalPosition();
}

void DuplicatePointUICtrl::OnUIInit() {
    BaseUI::OnUIInit();
    AttachListener(MsgDef::REFRESH_DUPLICATE_UI_POINT, {this, &DuplicatePointUICtrl::OnRefreshDuplicateUIPoint});
    AttachListener(MsgDef::DUPLICATE_POINT_UI_HIDE_WINDOW, {this, &DuplicatePointUICtrl::OnDuplicatePointUiHideWindow});
    // With empty maps the next build clones its views and links afresh, since it clones just those
    // it does not find.
    mDictDuplicatePoint.clear();
    mDictDuplicateLine.clear();
    TheMap().DuplicatePointID = 0;
}

Routine DuplicatePointUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    UtilExtension::SetIndivalSprite(mCavern, Table<SceneConfigTable>().ChapterPicture("Map_Dungeon"));
    // No message will unlock the next points here, so the build itself has to put them in reach.
    InitMapByCruPoint(true);
    PlayOpening();
}

void DuplicatePointUICtrl::OnResume() {
    BaseUI::OnResume();
    GamePlayer::Instance().DuplicateChallengeWinPoint = 0;
}

void DuplicatePointUICtrl::Hide() {
    BaseUI::Hide();
    // Puts the window back to where PlayOpening starts from, whichever step a slide had reached.
    // The check covers a Hide that comes before Bind.
    if (mDuplicate) ResetStartTween();
}

// ---- Coming and going

void DuplicatePointUICtrl::PlayOpening() {
    // After a battle the window is shown twice: with its activity, and again by the chapter's scene.
    mSlide.Kill();
    // The steps run one after another, 0.3 + 0.5 + 1 = 1.8 seconds in all: backdrop, panel,
    // points. The points' root is switched on just before its own fade.
    mSlide = Sequence(Showing())
                 .Append(mImgDuplicateClose->FadeTo(kBackdropAlpha, 0.3f))
                 .Append(mImgDuplicateUIBg->LocalMoveYTo(0, 0.5f).SetEase(Ease::OutBack))
                 .AppendCallback([this] { mCGPointRoot->SetActive(true); })
                 .Append(mCGPointRoot->FadeTo(1, 1));
}

void DuplicatePointUICtrl::OnDuplicatePointUiHideWindow() {
    mSlide.Kill();
    // The opening in reverse, 0.3 + 0.5 + 0.1 = 0.9 seconds. Close is the last step, so the window
    // stays open until the slide has ended.
    mSlide = Sequence(Showing())
                 .Append(mCGPointRoot->FadeTo(0, 0.3f))
                 .AppendCallback([this] { mCGPointRoot->SetActive(false); })
                 .Append(mImgDuplicateUIBg->LocalMoveYTo(kPanelAwayY, 0.5f).SetEase(Ease::OutBack))
                 .Append(mImgDuplicateClose->FadeTo(0, 0.1f))
                 .AppendCallback([this] { Close(); });
}

void DuplicatePointUICtrl::ResetStartTween() {
    mCGUIRoot->alpha = 1;
    mImgDuplicateClose->SetAlpha(0);
    mCGPointRoot->alpha = 0;
    mCGPointRoot->SetActive(false);
    mImgDuplicateUIBg->SetLocalY(kPanelAwayY);
}

// ---- Building

void DuplicatePointUICtrl::InitMapByCruPoint(bool prepareNext) {
    if (!ShowDuplicate()) return;
    const int last = RefreshDuplicatePoint();
    // On a rebuild after a played point, the caller animates the links and unlocks the next points
    // itself.
    if (!prepareNext) return;
    for (int next : NextSlots(last)) {
        Link(last, next)->SetValue(1);
        PointView(next)->PreParePoint();
        PointView(next)->ShowWaitEffect(true);
    }
}

// Gives false when the start, its layout line, the nodes or the entrance is lacking;
// InitMapByCruPoint then marks nothing.
bool DuplicatePointUICtrl::ShowDuplicate() {
    const MapPointPtr start = TheMap().GetMapPointDataByPointID(TheMap().GetDuplicateStartPointID());
    const MapRelationLine* line = start ? start->GetMapRelationInfo() : nullptr;
    if (!line) return false;

    mEndPointCount = MapLayout::ExitCount(*line);
    GamePlayer::Instance().EnterDumplicateRelation(start->PointID);
    TheMap().PrepareDuplicateStartPoint(start);
    const auto nodes = Table<DuplicateRelationTable>().GetRandomLineByEndPointCount(mEndPointCount);
    if (nodes.empty()) return false;

    // IsShown goes by the active flag, so a view left on from an earlier build would count as part
    // of this one.
    for (const auto& [slot, view] : mDictDuplicatePoint) view->SetActive(false);
    // The points have their events already; drawing again leaves the random source as the first draw did.
    const std::size_t eventCount = TheMap().DrawDuplicateEvents(static_cast<int>(nodes.size()) - 1).size();
    // The first node is the start, hence one event fewer than nodes, and i from 1. With 8 nodes
    // and 7 events, nodes 1 to 7 get views; with 5 events, nodes 6 and 7 stay without one and
    // NextSlots leaves them out.
    for (std::size_t i = 1; i <= eventCount && i < nodes.size(); ++i) {
        if (const Ref<DuplicatePoint> view = ShowPoint(nodes[i]->PointID)) view->RecordDuplicatePointInfo(nodes[i]);
    }

    const Ref<DuplicatePoint> entrance = ShowPoint(DungeonSlot::Start);
    if (!entrance) return false;
    entrance->RecordDuplicatePointInfo(nodes.front());
    entrance->RefreshLv3StartPoint();
    if (line->RearID1 > 0) {
        // With two exits the first goes up to 247.2 and the second keeps the template's place; a
        // single first exit sits at -72.
        ShowExit(DungeonSlot::FirstExit, {mVctDuplicateEndPoint1.x, mEndPointCount == 2 ? kUpperExitY : kOnlyExitY});
    }
    if (line->RearID2 > 0) ShowExit(DungeonSlot::SecondExit, mVctDuplicateEndPoint2);

    // Has to follow ShowExit, which moves the exits' nodes: the links are laid between the slots'
    // positions as they are now.
    InitDuplicatePointLinkLine(nodes);
    mDuplicate->SetActive(true);
    return true;
}

Ref<DuplicatePoint> DuplicatePointUICtrl::ShowPoint(int slot) {
    // A new entry is filled at once, so loops over the map can use each view without a null check.
    Ref<DuplicatePoint>& view = mDictDuplicatePoint[slot];
    if (!view) {
        view = ComUtil::CloneTransform(mClonePoint, SlotNode(slot))->AddComponent<DuplicatePoint>();
        // Attached just once, when the view is made; doing it at each build would make one tap
        // call the handlers several times.
        view->onChosen += {this, &DuplicatePointUICtrl::CloseOtherWays};
        view->onShowTips += {this, &DuplicatePointUICtrl::ShowEndPointTips};
        view->onHideTips += {this, &DuplicatePointUICtrl::HideEndPointTips};
    }
    if (!view->RefreshPoint(TheMap().GetPointDataByID(slot, MapType::Duplicate, TheMap().GetDuplicateStartPointID()))) {
        return nullptr;
    }
    // Each point starts out of reach. RefreshDuplicatePoint, InitMapByCruPoint and Unlock then
    // raise those that are played or next.
    view->ChallengesPoint(false);
    view->SetActive(true);
    return view;
}

void DuplicatePointUICtrl::ShowExit(int slot, Vec2 position) {
    const Ref<DuplicatePoint> view = ShowPoint(slot);
    if (!view) return;
    // An exit leads to a point of the layout, as the table's load has made sure.
    const MapRelationLine& target = *MapLayout::Point(view->GetMapPointData()->PointID);
    // Size and shift follow the point's own type, while the choice of look below follows the
    // layout's target.
    const bool isBranch = view->GetMapPointData()->GetPointType() == MapPointType::Branch;
    view->SetPintScale(isBranch ? 1.7f : 1.3f);
    SlotNode(slot)->SetLocalPosition(position + Vec2(isBranch ? kBranchExitShift : 0, 0));

    if (!target.IsBranch) return view->SetOtherEndPoint();
    const GamePlayer& player = GamePlayer::Instance();
    view->SetDuplicateEndPointUI(Table<MapRelationTable>().GetBranchEndPointID(
        player.GameLevel(), static_cast<int>(target.BelongPointID), player.MapRandomIndex()));
}

void DuplicatePointUICtrl::InitDuplicatePointLinkLine(const Lines<DuplicateRelationTable::Line>& nodes) {
    for (const auto& [ends, link] : mDictDuplicateLine) link->SetActive(false);
    // The table's load has left only points and links that the window has slots for.
    for (const auto* node : nodes) {
        const Vec2 from = SlotNode(node->PointID)->LocalPosition();
        for (int rear : MapLayout::Rears(*node)) {
            Ref<Slider>& link = mDictDuplicateLine[{node->PointID, rear}];
            if (!link) {
                link = ComUtil::CloneTransform(mCloneLine, mTrsfLineParent)->GetComponent<Slider>();
                link->GetNode()->SetName(fmt::format("{}_{}", node->PointID, rear));
            }
            // A fill still running from an earlier build would otherwise go on and overwrite the 0
            // set next.
            KillTweens(link);
            link->SetValue(0);
            link->GetNode()->SetLocalPosition(from);
            PointLook::LayAlong(*link->GetNode(), SlotNode(rear)->LocalPosition() - from);
            link->SetActive(true);
        }
    }
}

/// Marks the way that has been walked, and returns the slot at its end.
int DuplicatePointUICtrl::RefreshDuplicatePoint() {
    int previous = DungeonSlot::Start;
    PointView(previous)->StartPoint();
    for (int slot : TheMap().GetChallengedDuplicatePoint()) {
        const auto link = mDictDuplicateLine.find({previous, slot});
        // A recorded slot that is not linked to the way so far, or has no view, is skipped and the
        // way goes on from the slot before it. With 11 and 22 recorded, the result is 22, or 11 if
        // no link joins the two. With nothing recorded it is the start.
        if (link == mDictDuplicateLine.end() || !IsShown(slot)) continue;
        link->second->SetValue(1);
        PointView(slot)->ChallengesPoint(true);
        previous = slot;
    }
    return previous;
}

bool DuplicatePointUICtrl::IsShown(int slot) const {
    const auto view = mDictDuplicatePoint.find(slot);
    return view != mDictDuplicatePoint.end() && view->second->GetNode()->IsActiveSelf();
}

std::vector<int> DuplicatePointUICtrl::NextSlots(int slot) const {
    std::vector<int> next;
    // Relies on mEndPointCount, so ShowDuplicate must have run first.
    for (const auto* node : Table<DuplicateRelationTable>().GetLineByIDAndEndPointCount(slot, mEndPointCount)) {
        std::ranges::copy_if(MapLayout::Rears(*node), std::back_inserter(next),
                             [this](int rear) { return IsShown(rear); });
    }
    return next;
}

// ---- Walking

void DuplicatePointUICtrl::OnRefreshDuplicateUIPoint(int, const Any& first, const Any&) {
    const MapPointPtr played = first.As<MapPointData>();
    if (!played) return;
    // Must come before the rebuild, which reads this list to mark the point as played and fill the
    // link to it.
    TheMap().AddIntoChallengedDuplicatePoint(played->PointID);
    InitMapByCruPoint(false);
    for (int next : NextSlots(played->PointID)) {
        // The rebuild has set these links to 0. Each fills in 0.8 seconds, and only then does its
        // point come within reach.
        Link(played->PointID, next)->ValueTo(1, 0.8f).OnComplete([this, next] { Unlock(next); });
    }
    // Saved at once, while the links are still filling.
    GamePlayer::Instance().SaveGameData();
}

void DuplicatePointUICtrl::Unlock(int slot) {
    const Ref<DuplicatePoint> view = PointView(slot);
    view->ShowUnlockEffect(true);
    view->PreParePoint();
    TimeDelay::Delay(view, 0.5f, [view] {
        view->ShowUnlockEffect(false);
        // A tap within this half second runs CloseOtherWays, and a point it has put out of reach
        // must not start to show the wait effect.
        view->ShowWaitEffect(view->IsReachable());
    });
}

void DuplicatePointUICtrl::CloseOtherWays() {
    for (const auto& [slot, view] : mDictDuplicatePoint) {
        // Played points are not reachable, so the test keeps their look from being replaced by the
        // out-of-reach one.
        if (view->IsReachable()) view->ChallengesPoint(false);
    }
}

const Ref<Node>& DuplicatePointUICtrl::SlotNode(int slot) const {
    return Known<MissedSlot>(mDictDuplicatePointSlot, slot, "dungeon slot", slot);
}

// Also finds views that are hidden in this build, so callers check IsShown first or take their
// slots from NextSlots.
const Ref<DuplicatePoint>& DuplicatePointUICtrl::PointView(int slot) const {
    return Known<MissedView>(mDictDuplicatePoint, slot, "dungeon view", slot);
}

// The order of the ends matters: a link from 11 to 22 is not found as 22 to 11.
const Ref<Slider>& DuplicatePointUICtrl::Link(int from, int to) const {
    return Known<MissedLink>(mDictDuplicateLine, std::pair(from, to), fmt::format("dungeon link from slot {}", from),
                             to);
}

// ---- The tips of an exit

void DuplicatePointUICtrl::ShowEndPointTips(const std::string& tipsStr, Vec2 position) {
    mTxtEndPointTips->SetText(Localize(tipsStr));
    mCGEndPointTips->GetNode()->SetPosition(position + Vec2(-1.5f, 1.5f));
    mCGEndPointTips->alpha = 0;
    mCGEndPointTips->SetActive(true);
    // Stops a fade-out begun by HideEndPointTips, which would pull against the new fade-in.
    KillTweens(mCGEndPointTips);
    mCGEndPointTips->FadeTo(1, 0.5f).SetEase(Ease::OutCubic);
}

void DuplicatePointUICtrl::HideEndPointTips() {
    KillTweens(mCGEndPointTips);
    // The node stays active at alpha 0; the next ShowEndPointTips starts from there.
    mCGEndPointTips->FadeTo(0, 0.5f).SetEase(Ease::OutCubic);
}

}  // namespace dusk
