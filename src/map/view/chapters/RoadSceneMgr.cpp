/*
 * Decides what each point and link of a road map looks like, and moves the road on when a point
 * has been played. RefreshMapPoint rebuilds the picture at once by comparing each point's
 * BelongPointID with the current one: smaller is behind, equal is current, larger is ahead.
 * RefreshPreMapPoint and LeaveDungeon animate instead: a line grows, then its callback shows the
 * next point and retires the old one. The end of a branch carries a TransferID, and its link is
 * drawn from the fork where the branch began, not from the branch's last point.
 */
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
    // A jump point is framed by the point it leads to.
    return current.IsJumpPoint ? current.RearID1 : current.PointID;
}

void TheNordicSceneMgr::OnTransferRestored() { Log::Debug("33333"); }

void RoadSceneMgr::InitCameraScreen() {
    // Without a layout there is nothing to frame; the scene has said so.
    const MapRelationLine* current =
        MapLayout::Point(PlayerPointID() > 0 ? PlayerPointID() : MapLayout::StartPointID());
    if (!current) return;
    // At the end of a branch the view takes in both the fork and the point that the branch leads
    // back to.
    Map().StartAdapterScreen(current->TransferID > 0 ? Map().GetScreenFocusPosition(
                                                           MapLayout::ParentOf(*current).PointID, current->TransferID)
                                                     : Map().GetScreenFocusPosition(PointToFrame(*current)));
}

void RoadSceneMgr::ShowMapPointFocus(int pointID, Delegate<> onShowFinished) {
    if (const Ref<MapPointView> view = FindView(pointID)) {
        return view.As<MapPoint>()->ShowSwordShowEffect(onShowFinished);
    }
    // The callback also runs when the point has no view, so a caller that goes on from it is not
    // left waiting.
    onShowFinished();
}

void RoadSceneMgr::ShowMapPointUnFocus(int pointID, Delegate<> onShowFinished) {
    if (const Ref<MapPointView> view = FindView(pointID)) {
        return view.As<MapPoint>()->ShowSwordHideEffect(std::move(onShowFinished));
    }
    onShowFinished();
}

std::vector<int> RoadSceneMgr::WaysOut(const MapRelationLine& point) const {
    std::vector<int> ways = MapLayout::Rears(point);
    // With RearID1 4 and RearID2 5, rears of 4, 5 and 9 leave 4 and 5.
    std::erase_if(ways, [&](int id) { return id != point.RearID1 && id != point.RearID2; });
    return ways;
}

// ---- The map as a scene start finds it

void RoadSceneMgr::InitStartPoint() {
    const int start = MapLayout::StartPointID();
    // Only the start shows; the rest of the road appears as the player reaches it.
    for (const auto& [id, view] : mDictMapPoint) view->SetActive(id == start);
    const Ref<MapPoint> view = View(start);
    view->GetLineParent()->SetActive(false);
    view->ShowWaitEffect(true);
}

void RoadSceneMgr::RefreshMapPoint(const MapRelationLine& current) {
    // Stored before the loop, which compares ids with it and reads it again in ShowNext.
    if (current.TransferID > 0) Map().SetTranslateID(current.TransferID);

    for (const MapRelationLine* line : MapLayout::All()) {
        const int id = line->PointID;
        MapPoint& view = *View(id);
        // With the current point at step 3, a point at step 2 is behind and one at step 4 shows
        // only if it is a way out or the transfer target; other points ahead are hidden.
        if (line->BelongPointID < current.BelongPointID) {
            ShowBehind(view, *line);
        } else if (line->BelongPointID == current.BelongPointID) {
            ShowCurrent(view);
        } else if (id == Map().TranslateID() || Contains(WaysOut(current), id)) {
            ShowNext(view, id, current);
        } else {
            view.SetActive(false);
        }
        // Comes after the drawing above, which may have switched these lines on.
        if (view.GetMapPointData()->GetPointType() == MapPointType::JumpPoint) view.GetLineParent()->SetActive(false);
    }
    // After the loop, so that what it did to the main-road point does not undo this. A negative
    // TransferID leaves the loop's picture as it is.
    if (current.IsBranch && current.TransferID >= 0) AnotherPointHide(current, current.TransferID > 0);
}

void RoadSceneMgr::ShowBehind(MapPoint& view, const MapRelationLine& line) {
    view.GrayPoint(true);
    // Main-road points stay as grey history, and so does a branch that was challenged. A branch
    // that was passed by disappears below, together with its link.
    if (!line.IsBranch || Contains(Map().GetBranchChallengedPointList(), MapLayout::BranchKey(line.BelongPointID))) {
        return;
    }

    view.SetActive(false);
    const MapRelationLine& fork = MapLayout::ParentOf(line);
    for (int way : WaysOut(fork)) {
        // Only links to branch points go; the fork keeps its link along the main road.
        if (View(way)->IsBranch()) HideLink(fork.PointID, way);
    }
}

void RoadSceneMgr::ShowCurrent(MapPoint& view) {
    // A point in play can be tapped and shows no lines onward; once it is done, it turns grey and
    // its lines appear.
    const bool isInPlay = IsPointStillInPlay();
    view.GrayPoint(!isInPlay);
    view.GetLineParent()->SetActive(!isInPlay);
    view.ShowWaitEffect(isInPlay);
}

void RoadSceneMgr::ShowNext(MapPoint& view, int pointID, const MapRelationLine& current) {
    if (IsAheadHidden()) {
        view.SetActive(false);
        // The current point's lines would otherwise end at hidden points.
        View(current.PointID)->GetLineParent()->SetActive(false);
        return;
    }

    // Once the player has set out for one point, the others are closed.
    const int inUse = Map().GetUsingPointID();
    // With current point 5 and exits 6 and 7, a point in use of 5 opens both, while 6 opens only 6
    // and removes the link to 7.
    const bool isOpen = inUse == pointID || inUse == current.PointID;
    // An open exit stays hidden while the current point is in play, though its look is still
    // prepared below.
    view.SetActive(isOpen && !IsPointStillInPlay());
    if (isOpen) {
        view.GetLineParent()->SetActive(false);
        view.GrayPoint(false);
        view.ShowWaitEffect(true);
    } else {
        HideLink(current.PointID, pointID);
    }

    // With a transfer pending, the links to draw are the fork's: white to this point, grey the
    // other way.
    if (Map().TranslateID() > 0) {
        OnTransferRestored();
        const MapRelationLine& fork = MapLayout::ParentOf(current);
        LinkSelectPoint(fork, pointID);
        Map().FocusBetween(fork.PointID, Map().TranslateID());
    }
}

void RoadSceneMgr::LinkSelectPoint(const MapRelationLine& fork, int needPoint) {
    ShowLink(fork.PointID, needPoint)->color = PointLook::Shade(false);
    if (const int other = OtherWay(fork, needPoint); other > 0) {
        ShowLink(fork.PointID, other)->color = PointLook::Shade(true);
    }
}

/// The main road is hidden while the player is on a branch, until its end leads back there.
void RoadSceneMgr::AnotherPointHide(const MapRelationLine& branch, bool isShowAnother) {
    const MapRelationLine& fork = MapLayout::ParentOf(branch);
    // A way that the table's load has dropped is 0, and has no view.
    const int branchSide = fork.RearID1 > 0 && View(fork.RearID1)->IsBranch() ? fork.RearID1 : fork.RearID2;
    const int mainSide = OtherWay(fork, branchSide);
    ShowLink(fork.PointID, branchSide);
    if (mainSide <= 0) return;
    View(mainSide)->SetActive(isShowAnother);
    if (isShowAnother) {
        // The whole fork turns grey first and the link to the main road white after it; the other
        // order would grey that link too.
        View(fork.PointID)->GrayLine(true);
        ShowLink(fork.PointID, mainSide)->color = PointLook::Shade(false);
    } else {
        HideLink(fork.PointID, mainSide);
    }
}

// ---- Moving on

void RoadSceneMgr::RefreshPreMapPoint() {
    // The current point is the one just played, a point of this layout.
    const MapPointPtr point = Map().GetCurPointData();
    const MapRelationLine& current = *point->GetMapRelationInfo();
    if (current.IsBranch) Map().AddIntoChallengedBranchPoint(current.BelongPointID);
    CloseWaysNotTaken(current.PointID);

    // A pending transfer replaces the ordinary ways out.
    if (Map().TranslateID() > 0) {
        Transfer(current, Map().TranslateID());
    } else {
        for (int next : WaysOut(current)) OpenWay(*point, next);
    }
    if (current.IsBranch && current.TransferID == 0) AnotherPointHide(current, false);
}

void RoadSceneMgr::CloseWaysNotTaken(int pointID) {
    for (const MapRelationLine* fork : MapLayout::All()) {
        // For a fork with ways 6 and 20, playing 20 retires 6. The Contains test is needed because
        // OtherWay also answers 6 for an id that does not belong to the fork.
        if (const int other = OtherWay(*fork, pointID); other > 0 && Contains(WaysOut(*fork), pointID)) Retire(other);
    }
}

void RoadSceneMgr::LeaveDungeon(const MapPointData& dungeon, int exitID) {
    OpenWay(dungeon, exitID);
    if (const int other = OtherWay(*dungeon.GetMapRelationInfo(), exitID); other > 0) {
        HideLink(dungeon.PointID, other);
        View(other)->SetActive(false);
    }
}

void RoadSceneMgr::OpenWay(const MapPointData& from, int nextPoint) {
    const int curPoint = from.PointID;
    // Jump points draw no lines, so the next point appears at once instead of after a tween.
    if (from.GetPointType() == MapPointType::JumpPoint) return SetNextPointStatus(curPoint, nextPoint, true);

    View(curPoint)->GetLineParent()->SetActive(true);
    // The next point waits for the line to reach it.
    LinkLineTween(ShowLink(curPoint, nextPoint), {this, [=, this] { SetNextPointStatus(curPoint, nextPoint); }});
}

void RoadSceneMgr::Transfer(const MapRelationLine& branchEnd, int target) {
    const int curPoint = branchEnd.PointID;
    const int fork = MapLayout::ParentOf(branchEnd).PointID;
    // A scene that starts at a branch's end shows the target, which must wait for its line like any other.
    View(target)->SetActive(false);
    // The link must be gone before the camera moves. The camera's callback then grows the line,
    // and the line's callback shows the target.
    HideLink(fork, target);
    const auto growLine = [=, this] {
        LinkLineTween(ShowLink(fork, target), {this, [=, this] { SetNextPointStatus(curPoint, target); }});
    };
    Map().FocusBetween(fork, target, {this, growLine});
}

void RoadSceneMgr::SetNextPointStatus(int curPoint, int nextPoint, const Any& param) {
    const Ref<MapPoint> next = View(nextPoint);
    next->ShowUnlockEffect(true);
    next->GetLineParent()->SetActive(false);
    // GrayPoint paints full white, so ZeroAlpha must follow it, and the point is activated only
    // once it is transparent. Otherwise it would flash before fading in.
    next->GrayPoint(false);
    next->ZeroAlpha();
    next->SetActive(true);
    next->FadeIn();
    next->ShowWaitEffect(true);
    Map().AdapterMapCameraPosition(next->GetNode()->Position(), param);
    // Retired last, so the old point keeps its look until the next one is on its way in.
    Retire(curPoint);
}

void RoadSceneMgr::Retire(int pointID) {
    const Ref<MapPoint> view = View(pointID);
    // This greys the point's lines too, including the one just travelled.
    view->GrayPoint(true);
    view->ShowWaitEffect(false);
}

}  // namespace dusk
