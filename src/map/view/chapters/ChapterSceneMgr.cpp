/*
 * Lays a level's points and links out in the scene and keeps them in step with the run. `Awake`
 * registers the scene with `MapController`, and `Start` then calls its `StartPrepare`. Showing or
 * resetting the map goes through `LayOut`, which places the views, draws the links and lets the
 * chapter's subclass give the points their look. Later refresh messages also end in the subclass,
 * which opens the way on. Views, slots and lines are kept by point id and reused, so what a new
 * layout lacks is hidden, not destroyed.
 */
#include "map/view/chapters/ChapterSceneMgr.h"

#include "engine/core/Log.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "map/model/IMapScreens.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "map/view/PointLook.h"
#include "player/state/GamePlayer.h"
#include "tables/LineSearch.h"

namespace dusk {

void ChapterSceneMgr::Awake() {
    UIMsgMgr::Instance().AttachListener(MsgDef::REFRESH_MAP_UI_POINT, {this, &ChapterSceneMgr::OnRefreshMapUIPoint});
    UIMsgMgr::Instance().AttachListener(MsgDef::RESET_MAP_POINT, {this, &ChapterSceneMgr::ResetMap});

    const Binder bind(GetNode(), typeid(*this));
    bind(mPointRoot, "PointRoot");
    std::vector<Ref<Node>> slots;
    bind(slots, "Point", mPointRoot->ChildCount());
    // The slot at index 0 belongs to point 1, so the key is the index plus one.
    for (std::size_t i = 0; i < slots.size(); ++i) mSlots[static_cast<int>(i) + 1] = slots[i];
    bind(mClonePoint, "MapPoint");
    bind(mCloneLine, "SptLine");
    MapController::Instance().mapSceneMgr = {this, *this};
}

void ChapterSceneMgr::Start() { MapController::Instance().StartPrepare(); }

void ChapterSceneMgr::ShowMap() {
    LayOut();
    SetActive(true);
}

void ChapterSceneMgr::ResetMap() {
    // Until the level has been shown once, there may be no records to bind.
    if (mDictMapPoint.empty()) return;
    InitCameraScreen();
    LayOut();
}

void ChapterSceneMgr::LayOut() {
    const Lines<MapRelationLine> mapList = MapLayout::All();
    // A level that has just been left has no records, though its scene may stay for a moment.
    if (mapList.empty() || MapController::Instance().GetMapPointDataDict().empty()) return;
    // The points go first: drawing a link looks up the views and slots of its ends, and `Known`
    // throws on a miss.
    InitMapRelationPoint(mapList);
    InitMapPointLinkLine(mapList);

    if (const MapRelationLine* current = MapLayout::Point(PlayerPointID())) {
        RefreshMapPoint(*current);
    } else {
        // Reached when the layout has no line for the player's point, as before the first one is
        // entered.
        InitStartPoint();
    }
    // Cleared only after the looks are given, because `IsAheadHidden` reads it to keep the points
    // ahead hidden.
    MapController::Instance().IsBattleExit = false;
}

void ChapterSceneMgr::InitMapRelationPoint(const Lines<MapRelationLine>& mapList) {
    // Moving the old views out leaves the dictionary with the new layout's ids alone, while
    // `before` still tells which views have dropped out.
    const std::map<int, Ref<MapPointView>> before = std::exchange(mDictMapPoint, {});
    for (const MapRelationLine* line : mapList) {
        // The deal gives every point of the layout its record.
        const Ref<Node>& slot = SlotOf(*line, mapList);
        Ref<MapPointView> view = slot->GetComponentInChildren<MapPointView>();
        // A slot keeps its view between layouts, so the template is cloned just for a slot that
        // has none yet.
        if (!view) view = ClonePointInSlot(slot);
        view->RefreshPoint(MapController::Instance().GetMapPointDataByPointID(line->PointID));
        mDictMapPoint[line->PointID] = view;
    }
    // The last chapter has a new layout every day, which may lack some of yesterday's points.
    for (const auto& [id, view] : before) {
        if (!mDictMapPoint.contains(id)) view->SetActive(false);
    }
}

const Ref<Node>& ChapterSceneMgr::SlotOf(const MapRelationLine& point, const Lines<MapRelationLine>& mapList) {
    if (const auto found = mSlots.find(point.PointID); found != mSlots.end()) return found->second;

    // It stands between the points that it joins, so that its lines run along the road.
    std::vector<int> joined = MapLayout::Rears(point);
    // `Rears` gives the points ahead; this adds those that lead here, so that the new slot falls
    // between both sides.
    for (const MapRelationLine* line : mapList) {
        const std::vector<int> rears = MapLayout::Rears(*line);
        if (std::ranges::find(rears, point.PointID) != rears.end()) joined.push_back(line->PointID);
    }
    Vec2 sum(0);
    int count = 0;
    for (const int id : joined) {
        if (const auto slot = mSlots.find(id); slot != mSlots.end()) {
            sum += slot->second->LocalPosition();
            ++count;
        }
    }
    const Ref<Node> slot = Node::Create(fmt::format("Point{}", point.PointID), mPointRoot);
    // The mean of the joined slots: neighbours at (0, 0) and (4, 2) give (2, 1). With no neighbour
    // in the scene it stands at the root's origin.
    slot->SetLocalPosition(count > 0 ? sum / static_cast<float>(count) : Vec2(0));
    // Once a launch, though each scene start makes the slot again.
    if (FirstMiss(typeid(*this), point.PointID)) {
        Log::Error("The scene has no slot for map point {}; one is made between the points that it joins",
                   point.PointID);
    }
    // Storing it lets later layouts, and the `Slot` look-ups that lay the links, find the same
    // node.
    return mSlots[point.PointID] = slot;
}

Ref<MapPointView> ChapterSceneMgr::ClonePointInSlot(const Ref<Node>& slot) {
    const Ref<Node> point = ComUtil::CloneTransform(mClonePoint, slot);
    point->SetActive(true);
    return AddView(*point);
}

void ChapterSceneMgr::InitMapPointLinkLine(const Lines<MapRelationLine>& mapList) {
    // Lines outlive a layout, so the old links are switched off before the current ones are shown.
    // Each hangs under the view that it starts from.
    for (const auto& [id, view] : mDictMapPoint) {
        for (const Ref<Node>& line : view->GetLineParent()->Children()) line->SetActive(false);
    }
    for (const MapRelationLine* line : mapList) {
        for (int rear : WaysOut(*line)) ShowLink(line->PointID, rear);
    }
}

void ChapterSceneMgr::OnRefreshMapUIPoint(int, const Any& first, const Any&) {
    const MapPointPtr current = MapController::Instance().GetCurPointData();
    // The message may come before the map has been laid out, when there is no view to change.
    if (!current || mDictMapPoint.empty()) return;
    // An int in `first` is the exit taken from a dungeon; anything else means that an ordinary
    // point has been played.
    if (const auto exitID = first.As<int>()) {
        LeaveDungeon(*current, *exitID);
    } else {
        RefreshPreMapPoint();
    }
}

Vec2 ChapterSceneMgr::GetMapPointPosition(int pointID) const {
    const Ref<MapPointView> view = FindView(pointID);
    return view ? view->GetNode()->Position() : Vec2(0);
}

int ChapterSceneMgr::PlayerPointID() {
    const MapController& map = MapController::Instance();
    // A dungeon's start point takes precedence over the current point for as long as its id is
    // above 0.
    return map.GetDuplicateStartPointID() > 0 ? map.GetDuplicateStartPointID() : map.GetCurPointID();
}

bool ChapterSceneMgr::IsPointStillInPlay() {
    const MapController& map = MapController::Instance();
    // Only the window of a point opens the way when it closes; a battle in the tower belongs to no point.
    const bool isWon = map.IsBattleWin == BattleResultEnum::Win && Service<IMapScreens>().IsPointInPlay() &&
                       !GamePlayer::Instance().IsBabelTowerBattle;
    // Inside a dungeon the point counts as still in play, whatever the last battle's result.
    return isWon || map.GetDuplicateStartPointID() > 0;
}

bool ChapterSceneMgr::IsAheadHidden() {
    return GamePlayer::Instance().IsInnerDuplicate() || MapController::Instance().IsBattleExit;
}

Ref<MapPointView> ChapterSceneMgr::FindView(int pointID) const {
    const auto found = mDictMapPoint.find(pointID);
    return found == mDictMapPoint.end() ? Ref<MapPointView>() : found->second;
}

ChapterSceneMgr::LinkLine ChapterSceneMgr::TakeLine(LineTable& lines, int parentPoint, int rearPoint) {
    // The first request inserts an empty entry, which is filled below; later ones get the same
    // line. The key has a direction: {3, 5} and {5, 3} are two lines, and the first is named
    // "3_5".
    LinkLine& line = lines[{parentPoint, rearPoint}];
    if (!line) {
        const Ref<Node> copy = ComUtil::CloneTransform(mCloneLine, ViewOf(parentPoint)->GetLineParent());
        copy->SetName(fmt::format("{}_{}", parentPoint, rearPoint));
        line = copy->GetComponent<SpriteRenderer>();
    }
    return line;
}

void ChapterSceneMgr::AttachTwoPoint(int selfIndex, int rearIndex, const LinkLine& line) {
    const MapPointType kind = ViewOf(rearIndex)->GetMapPointData()->GetPointType();
    // The far end alone decides the sprite, so a road point's link to a branch looks different
    // from its link to the next road point.
    const bool isSideWay = kind == MapPointType::Branch || kind == MapPointType::InnerDuplicate;
    UtilExtension::SetSprite(line, isSideWay ? "map_link_line2" : "map_link_line1");
    PointLook::LayAlong(*line->GetNode(), Slot(rearIndex)->Position() - Slot(selfIndex)->Position());
    line->SetActive(true);
}

ChapterSceneMgr::LinkLine ChapterSceneMgr::ShowLink(int selfIndex, int rearIndex) {
    const LinkLine line = GetMapPointLine(selfIndex, rearIndex);
    AttachTwoPoint(selfIndex, rearIndex, line);
    return line;
}

Tween ChapterSceneMgr::LinkLineTween(const LinkLine& line, Delegate<> onTweenFinished) {
    const Ref<Node> node = line->GetNode();
    // The present width is the target, so the line must be laid by `AttachTwoPoint` first, and the
    // width read before it is set to 0.
    const float length = node->Size().x;
    node->SetWidth(0);
    return TweenValue(line, 0.f, length, mLineSeconds, [node](float width) { node->SetWidth(width); })
        .OnComplete(std::move(onTweenFinished));
}

}  // namespace dusk
