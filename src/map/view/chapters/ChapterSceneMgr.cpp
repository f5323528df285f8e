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

namespace dusk {

void ChapterSceneMgr::Awake() {
    UIMsgMgr::Instance().AttachListener(MsgDef::REFRESH_MAP_UI_POINT, {this, &ChapterSceneMgr::OnRefreshMapUIPoint});
    UIMsgMgr::Instance().AttachListener(MsgDef::RESET_MAP_POINT, {this, &ChapterSceneMgr::ResetMap});

    const Binder bind(GetNode(), typeid(*this));
    Ref<Node> pointRoot;
    bind(pointRoot, "PointRoot");
    bind(mSlots, "Point", pointRoot->ChildCount());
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
    InitMapRelationPoint(mapList);
    InitMapPointLinkLine(mapList);

    if (const MapRelationLine* current = MapLayout::Point(PlayerPointID())) {
        RefreshMapPoint(*current);
    } else {
        InitStartPoint();
    }
    MapController::Instance().IsBattleExit = false;
}

void ChapterSceneMgr::InitMapRelationPoint(const Lines<MapRelationLine>& mapList) {
    const std::map<int, Ref<MapPointView>> before = std::exchange(mDictMapPoint, {});
    for (const MapRelationLine* line : mapList) {
        // A point without a slot or a record is left out, and so are the lines to it.
        const bool hasSlot = line->PointID >= 1 && line->PointID <= std::ssize(mSlots);
        if (!hasSlot) Log::Error("The scene has no slot for map point {}", line->PointID);
        MapPointPtr record = hasSlot ? MapController::Instance().GetMapPointDataByPointID(line->PointID) : nullptr;
        if (!record) continue;
        Ref<MapPointView> view = Slot(line->PointID)->GetComponentInChildren<MapPointView>();
        if (!view) view = ClonePointInSlot(line->PointID);
        view->RefreshPoint(std::move(record));
        mDictMapPoint[line->PointID] = view;
    }
    // The last chapter has a new layout every day, which may lack some of yesterday's points.
    for (const auto& [id, view] : before) {
        if (!mDictMapPoint.contains(id)) view->SetActive(false);
    }
}

Ref<MapPointView> ChapterSceneMgr::ClonePointInSlot(int index) {
    const Ref<Node> point = ComUtil::CloneTransform(mClonePoint, Slot(index));
    point->SetActive(true);
    return AddView(*point);
}

void ChapterSceneMgr::InitMapPointLinkLine(const Lines<MapRelationLine>& mapList) {
    for (const auto& [id, view] : mDictMapPoint) {
        for (const Ref<Node>& line : view->GetLineParent()->Children()) line->SetActive(false);
    }
    for (const MapRelationLine* line : mapList) {
        for (int rear : WaysOut(*line)) ShowLink(line->PointID, rear);
    }
}

void ChapterSceneMgr::OnRefreshMapUIPoint(int, const Any& first, const Any&) {
    const MapPointPtr current = MapController::Instance().GetCurPointData();
    if (!current || mDictMapPoint.empty()) return;
    if (const auto exitID = first.As<int>()) {
        LeaveDungeon(*current, *exitID);
    } else {
        RefreshPreMapPoint();
    }
}

Vec2 ChapterSceneMgr::GetMapPointPosition(int pointID) const {
    const auto found = mDictMapPoint.find(pointID);
    return found == mDictMapPoint.end() ? Vec2(0) : found->second->GetNode()->Position();
}

int ChapterSceneMgr::PlayerPointID() {
    const MapController& map = MapController::Instance();
    return map.GetDuplicateStartPointID() > 0 ? map.GetDuplicateStartPointID() : map.GetCurPointID();
}

bool ChapterSceneMgr::IsPointStillInPlay() {
    const MapController& map = MapController::Instance();
    // Only the window of a point opens the way when it closes; a battle in the tower belongs to no point.
    const bool isWon = map.IsBattleWin == BattleResultEnum::Win && Service<IMapScreens>().IsPointInPlay() &&
                       !GamePlayer::Instance().IsBabelTowerBattle;
    return isWon || map.GetDuplicateStartPointID() > 0;
}

bool ChapterSceneMgr::IsAheadHidden() {
    return GamePlayer::Instance().IsInnerDuplicate() || MapController::Instance().IsBattleExit;
}

Ref<MapPointView> ChapterSceneMgr::FindView(int pointID) const {
    const auto found = mDictMapPoint.find(pointID);
    if (found != mDictMapPoint.end()) return found->second;
    Log::Error("The map shows no point {}", pointID);
    return {};
}

ChapterSceneMgr::LinkLine ChapterSceneMgr::TakeLine(LineTable& lines, int parentPoint, int rearPoint) {
    const Ref<MapPointView> parent = FindView(parentPoint);
    if (!parent || !FindView(rearPoint)) return {};
    LinkLine& line = lines[{parentPoint, rearPoint}];
    if (!line) {
        const Ref<Node> copy = ComUtil::CloneTransform(mCloneLine, parent->GetLineParent());
        copy->SetName(fmt::format("{}_{}", parentPoint, rearPoint));
        line = copy->GetComponent<SpriteRenderer>();
    }
    return line;
}

void ChapterSceneMgr::AttachTwoPoint(int selfIndex, int rearIndex, const LinkLine& line) {
    const Ref<MapPointView> rear = FindView(rearIndex);
    if (!line || !rear || !FindView(selfIndex)) return;
    const MapPointType kind = rear->GetMapPointData()->GetPointType();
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

void ChapterSceneMgr::HideLink(int selfIndex, int rearIndex) {
    if (const LinkLine line = GetMapPointLine(selfIndex, rearIndex)) line->SetActive(false);
}

Tween ChapterSceneMgr::LinkLineTween(const LinkLine& line, Delegate<> onTweenFinished) {
    if (!line) {
        onTweenFinished();
        return {};
    }
    const Ref<Node> node = line->GetNode();
    const float length = node->Size().x;
    node->SetWidth(0);
    return TweenValue(line, 0.f, length, mLineSeconds, [node](float width) { node->SetWidth(width); })
        .OnComplete(std::move(onTweenFinished));
}

}  // namespace dusk
