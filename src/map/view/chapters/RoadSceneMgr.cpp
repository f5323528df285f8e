#include "map/view/chapters/RoadSceneMgr.h"

#include "engine/core/Log.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "map/view/PointLook.h"

namespace dusk {
namespace {

MapController& Map() { return MapController::Instance(); }

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

/// The way out of a fork that is not `taken`; 0 where the road does not fork.
int OtherWay(const MapRelationLine& fork, int taken) { return taken == fork.RearID1 ? fork.RearID2 : fork.RearID1; }

}  // namespace

DUSK_COMPONENT(TheNordicSceneMgr);
DUSK_COMPONENT(TheGreekSceneMgr);

int TheNordicSceneMgr::PointToFrame(const MapRelationLine& current) const {
    return current.IsJumpPoint ? current.RearID1 : current.PointID;
}

void TheNordicSceneMgr::OnTransferRestored() { Log::Debug("33333"); }

void RoadSceneMgr::InitCameraScreen() {
    const MapRelationLine* current =
        MapLayout::Point(PlayerPointID() > 0 ? PlayerPointID() : MapLayout::StartPointID());
    if (!current) return;
    const MapRelationLine* fork = current->TransferID > 0 ? MapLayout::ParentOf(*current) : nullptr;
    Map().StartAdapterScreen(fork ? Map().GetScreenFocusPosition(fork->PointID, current->TransferID)
                                  : Map().GetScreenFocusPosition(PointToFrame(*current)));
}

void RoadSceneMgr::ShowMapPointFocus(int pointID, Delegate<> onShowFinished) {
    if (const Ref<MapPoint> view = View(pointID)) return view->ShowSwordShowEffect(onShowFinished);
    onShowFinished();
}

void RoadSceneMgr::ShowMapPointUnFocus(int pointID, Delegate<> onShowFinished) {
    if (const Ref<MapPoint> view = View(pointID)) return view->ShowSwordHideEffect(std::move(onShowFinished));
    onShowFinished();
}

std::vector<int> RoadSceneMgr::WaysOut(const MapRelationLine& point) const {
    std::vector<int> ways = MapLayout::Rears(point);
    std::erase_if(ways, [&](int id) { return id != point.RearID1 && id != point.RearID2; });
    return ways;
}

// ---- The map as a scene start finds it

void RoadSceneMgr::InitStartPoint() {
    const int start = MapLayout::StartPointID();
    for (const auto& [id, view] : mDictMapPoint) view->SetActive(id == start);
    if (const Ref<MapPoint> view = View(start)) {
        view->GetLineParent()->SetActive(false);
        view->ShowWaitEffect(true);
    }
}

void RoadSceneMgr::RefreshMapPoint(const MapRelationLine& current) {
    if (current.TransferID > 0) Map().SetTranslateID(current.TransferID);

    for (const MapRelationLine* line : MapLayout::All()) {
        const int id = line->PointID;
        if (!View(id)) continue;
        if (line->BelongPointID < current.BelongPointID) {
            ShowBehind(id);
        } else if (line->BelongPointID == current.BelongPointID) {
            ShowCurrent(id);
        } else if (id == Map().TranslateID() || Contains(WaysOut(current), id)) {
            ShowNext(id, current);
        } else {
            View(id)->SetActive(false);
        }
        if (View(id)->GetMapPointData()->GetPointType() == MapPointType::JumpPoint) {
            View(id)->GetLineParent()->SetActive(false);
        }
    }
    if (current.IsBranch && current.TransferID >= 0) AnotherPointHide(current, current.TransferID > 0);
}

void RoadSceneMgr::ShowBehind(int pointID) {
    const Ref<MapPoint> view = View(pointID);
    view->GrayPoint(true);
    const int key = MapLayout::BranchKey(view->GetBelongPointID());
    if (!view->IsBranch() || Contains(Map().GetBranchChallengedPointList(), key)) return;

    view->SetActive(false);
    const MapRelationLine* line = MapLayout::Point(pointID);
    const MapRelationLine* fork = line ? MapLayout::ParentOf(*line) : nullptr;
    if (!fork) return;
    for (int way : WaysOut(*fork)) {
        if (const Ref<MapPoint> side = View(way); side && side->IsBranch()) HideLink(fork->PointID, way);
    }
}

void RoadSceneMgr::ShowCurrent(int pointID) {
    const Ref<MapPoint> view = View(pointID);
    const bool isInPlay = IsPointStillInPlay();
    view->GrayPoint(!isInPlay);
    view->GetLineParent()->SetActive(!isInPlay);
    view->ShowWaitEffect(isInPlay);
}

void RoadSceneMgr::ShowNext(int pointID, const MapRelationLine& current) {
    const Ref<MapPoint> view = View(pointID);
    if (IsAheadHidden()) {
        view->SetActive(false);
        if (const Ref<MapPoint> from = View(current.PointID)) from->GetLineParent()->SetActive(false);
        return;
    }

    // Once the player has set out for one point, the others are closed.
    const int inUse = Map().GetUsingPointID();
    const bool isOpen = inUse == pointID || inUse == current.PointID;
    view->SetActive(isOpen && !IsPointStillInPlay());
    if (isOpen) {
        view->GetLineParent()->SetActive(false);
        view->GrayPoint(false);
        view->ShowWaitEffect(true);
    } else {
        HideLink(current.PointID, pointID);
    }

    if (Map().TranslateID() > 0) {
        OnTransferRestored();
        const MapRelationLine* fork = MapLayout::ParentOf(current);
        if (!fork) return;
        LinkSelectPoint(*fork, pointID);
        Map().FocusBetween(fork->PointID, Map().TranslateID());
    }
}

void RoadSceneMgr::LinkSelectPoint(const MapRelationLine& fork, int needPoint) {
    if (const LinkLine line = ShowLink(fork.PointID, needPoint)) line->color = PointLook::Shade(false);
    if (const int other = OtherWay(fork, needPoint); other > 0) {
        if (const LinkLine line = ShowLink(fork.PointID, other)) line->color = PointLook::Shade(true);
    }
}

/// The main road is hidden while the player is on a branch, until its end leads back there.
void RoadSceneMgr::AnotherPointHide(const MapRelationLine& branch, bool isShowAnother) {
    const MapRelationLine* found = MapLayout::ParentOf(branch);
    const Ref<MapPoint> firstWay = found ? View(found->RearID1) : Ref<MapPoint>();
    if (!firstWay) return;
    const MapRelationLine& fork = *found;
    const int branchSide = firstWay->IsBranch() ? fork.RearID1 : fork.RearID2;
    const int mainSide = OtherWay(fork, branchSide);
    ShowLink(fork.PointID, branchSide);
    if (const Ref<MapPoint> main = View(mainSide)) main->SetActive(isShowAnother);
    if (isShowAnother) {
        if (const Ref<MapPoint> from = View(fork.PointID)) from->GrayLine(true);
        if (const LinkLine line = ShowLink(fork.PointID, mainSide)) line->color = PointLook::Shade(false);
    } else {
        HideLink(fork.PointID, mainSide);
    }
}

// ---- Moving on

void RoadSceneMgr::RefreshPreMapPoint() {
    const MapPointPtr point = Map().GetCurPointData();
    const MapRelationLine* line = point ? point->GetMapRelationInfo() : nullptr;
    if (!line) {
        Log::Error("The map cannot open the way on from point {}", Map().GetCurPointID());
        return;
    }
    const MapRelationLine& current = *line;
    if (current.IsBranch) Map().AddIntoChallengedBranchPoint(current.BelongPointID);
    CloseWaysNotTaken(current.PointID);

    if (Map().TranslateID() > 0) {
        Transfer(current, Map().TranslateID());
    } else {
        for (int next : WaysOut(current)) OpenWay(*point, next);
    }
    if (current.IsBranch && current.TransferID == 0) AnotherPointHide(current, false);
}

void RoadSceneMgr::CloseWaysNotTaken(int pointID) {
    for (const MapRelationLine* fork : MapLayout::All()) {
        if (const int other = OtherWay(*fork, pointID); other > 0 && Contains(WaysOut(*fork), pointID)) Retire(other);
    }
}

void RoadSceneMgr::LeaveDungeon(const MapPointData& dungeon, int exitID) {
    OpenWay(dungeon, exitID);
    const MapRelationLine* line = dungeon.GetMapRelationInfo();
    if (const int other = line ? OtherWay(*line, exitID) : 0; other > 0) {
        HideLink(dungeon.PointID, other);
        if (const Ref<MapPoint> view = View(other)) view->SetActive(false);
    }
}

void RoadSceneMgr::OpenWay(const MapPointData& from, int nextPoint) {
    const int curPoint = from.PointID;
    if (from.GetPointType() == MapPointType::JumpPoint) return SetNextPointStatus(curPoint, nextPoint, true);

    if (const Ref<MapPoint> view = View(curPoint)) view->GetLineParent()->SetActive(true);
    LinkLineTween(ShowLink(curPoint, nextPoint), {this, [=, this] { SetNextPointStatus(curPoint, nextPoint); }});
}

void RoadSceneMgr::Transfer(const MapRelationLine& branchEnd, int target) {
    const int curPoint = branchEnd.PointID;
    const MapRelationLine* parent = MapLayout::ParentOf(branchEnd);
    const Ref<MapPoint> view = View(target);
    if (!parent || !view) return;
    const int fork = parent->PointID;
    // A scene that starts at a branch's end shows the target, which must wait for its line like any other.
    view->SetActive(false);
    HideLink(fork, target);
    const auto growLine = [=, this] {
        LinkLineTween(ShowLink(fork, target), {this, [=, this] { SetNextPointStatus(curPoint, target); }});
    };
    Map().FocusBetween(fork, target, {this, growLine});
}

void RoadSceneMgr::SetNextPointStatus(int curPoint, int nextPoint, const Any& param) {
    const Ref<MapPoint> next = View(nextPoint);
    if (!next) return Retire(curPoint);
    next->ShowUnlockEffect(true);
    next->GetLineParent()->SetActive(false);
    next->GrayPoint(false);
    next->ZeroAlpha();
    next->SetActive(true);
    next->FadeIn();
    next->ShowWaitEffect(true);
    Map().AdapterMapCameraPosition(next->GetNode()->Position(), param);
    Retire(curPoint);
}

void RoadSceneMgr::Retire(int pointID) {
    const Ref<MapPoint> view = View(pointID);
    if (!view) return;
    view->GrayPoint(true);
    view->ShowWaitEffect(false);
}

}  // namespace dusk
