/*
 * Runs a map that lies open from the start: points out of reach are greyed rather than hidden, and
 * a tower beside them can be tapped. InitStartPoint and RefreshMapPoint set the whole picture at
 * once, while RefreshPreMapPoint and LeaveDungeon retire the point just left and unlock its exits.
 * Highlight lines have a table of their own, and their tween is kept because IsPlayerAway reads it
 * to refuse taps. The tower's texts are filled in at Start and again after a successful build.
 */
#include "map/view/chapters/TheLastJudgmentSceneMgr.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Localize.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/widgets/Triggers.h"
#include "framework/windows/NetWindowsMgr.h"
#include "framework/windows/NodeUtil.h"
#include "map/model/IMapScreens.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "map/view/PointLook.h"
#include "player/state/GamePlayer.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

MapController& Map() { return MapController::Instance(); }

constexpr float kLabelFadeSeconds = 0.25f;

/// Null once the tower is complete.
const Level3BabelTowerMissionTable::Line* NextTowerLayer() {
    return Table<Level3BabelTowerMissionTable>().GetLineByID(GamePlayer::Instance().GetBabelTowerLayer());
}

}  // namespace

DUSK_COMPONENT(TheLastJudgmentSceneMgr);

void TheLastJudgmentSceneMgr::Awake() {
    ChapterSceneMgr::Awake();
    UIMsgMgr::Instance().AttachListener(MsgDef::BABEL_BUILD_SUCCESSED,
                                        {this, &TheLastJudgmentSceneMgr::OnBabelBuildSuccessed});

    const Binder bind(GetNode(), typeid(*this));
    // This effect may be absent, so OnBabelBuildSuccessed tests it before use.
    bind.Optional(mObjBuildSuccessEffect, "Effect_UI_TongTianTa_JianZao");
    bind(mObjBuildSuccessArrowEffect, "Effect_UI_TongTianTa");
    bind(mTxtTowerOfBabel, "TxtTowerOfBabel");
    bind(mTxtFreeInquiry, "TxtFreeInquiry");
    bind(mTxtTravelTo, "TxtTravelTo");

    Ref<ButtonTrigger> tower;
    bind.Add(tower, "TheTowerOfBabel");
    tower->AddListener({this, &TheLastJudgmentSceneMgr::PointClickEvent});

    Ref<Canvas> canvas;
    bind(canvas, "TxtCanvas");
    // The camera is found by its tag among the scenes, not among this node's children.
    canvas->SetCamera(Service<Scenes>().FindWithTag("MapCamera")->GetComponent<Camera>());
    LocalizeTexts(canvas->GetNode());
    // The same node as the canvas, taken as a group so that one alpha fades the names together.
    bind(mLabels, "TxtCanvas");
}

void TheLastJudgmentSceneMgr::Start() {
    ChapterSceneMgr::Start();
    RefreshTowerTxt();
}

void TheLastJudgmentSceneMgr::Update() {
    // Under a window the names would run into what it shows, dimmed or not.
    const bool show = NetWindowsMgr::Instance().Stack().Top() == nullptr;
    // Fades only on a change; without this test a new fade would start on every frame.
    if (show == mLabelsShown) return;
    mLabelsShown = show;
    mLabels->FadeTo(show ? 1 : 0, kLabelFadeSeconds);
}

std::vector<int> TheLastJudgmentSceneMgr::WaysOut(const MapRelationLine& point) const {
    // Every rear counts as a way out here; there is no limit to RearID1 and RearID2 as on the road
    // maps.
    return MapLayout::Rears(point);
}

void TheLastJudgmentSceneMgr::ShowMapPointFocus(int pointID, Delegate<> onShowFinished) {
    if (const Ref<MapPointView> view = FindView(pointID)) {
        return view.As<JudgmentMapPoint>()->ShowFocus(true, std::move(onShowFinished));
    }
    // Without a view there is nothing to animate, but the caller still gets its callback.
    onShowFinished();
}

void TheLastJudgmentSceneMgr::ShowMapPointUnFocus(int pointID, Delegate<> onShowFinished) {
    if (const Ref<MapPointView> view = FindView(pointID)) {
        return view.As<JudgmentMapPoint>()->ShowUnFocus(std::move(onShowFinished));
    }
    onShowFinished();
}

void TheLastJudgmentSceneMgr::LinkHighlightTween(const MapPointData& pointData, int linkPointID,
                                                 Delegate<> onTweenFinished) {
    // Taken from the highlight table, so the ordinary link between the two points keeps its own
    // colour and state.
    const LinkLine line = TakeLine(mDictMapHighlightLine, pointData.PointID, linkPointID);
    AttachTwoPoint(pointData.PointID, linkPointID, line);
    line->color = PointLook::Shade(false);
    line->GetNode()->SetAsLastSibling();
    // Kept so that IsPlayerAway stays true while the line is still growing.
    mHighlight = LinkLineTween(line, std::move(onTweenFinished));
}

bool TheLastJudgmentSceneMgr::IsPlayerAway() const {
    const MapPointPtr inUse = Map().GetUsingPointData();
    // With no point in use, the last test is simply false.
    return mHighlight.IsActive() || Map().GetDuplicateStartPointID() > 0 || (inUse && inUse->IsDuplicateEndPoint);
}

// ---- The map as a scene start or a new day finds it

void TheLastJudgmentSceneMgr::InitStartPoint() {
    const int start = MapLayout::StartPointID();
    for (const auto& [id, view] : mDictMapPoint) {
        view->SetActive(true);
        view->GetLineParent()->SetActive(true);
        view->ShowUnlockEffect(false);
        // The start is left out here and gets the focus below.
        if (id != start) ShowOutOfReach(*view.As<JudgmentMapPoint>());
    }
    const Ref<JudgmentMapPoint> view = View(start);
    // The start has the focus, but its ways onward are not open yet, so its lines are grey.
    view->GrayLine(true);
    view->FocusStatus();
}

void TheLastJudgmentSceneMgr::RefreshMapPoint(const MapRelationLine& current) {
    const std::vector<int> exits = WaysOut(current);
    for (const MapRelationLine* line : MapLayout::All()) {
        const int id = line->PointID;
        JudgmentMapPoint& view = *View(id);
        if (line->BelongPointID == current.BelongPointID) {
            const bool isInPlay = IsPointStillInPlay();
            view.GrayPoint(!isInPlay);
            view.GetLineParent()->SetActive(!isInPlay);
            // Both tests are needed. With the current point at step 3 and exits 8 and 9, point 8
            // at step 4 is next, while point 12 at step 4 is greyed, as are the points of step 2.
            view.ShowFocus(isInPlay);
        } else if (line->BelongPointID > current.BelongPointID && std::ranges::find(exits, id) != exits.end()) {
            ShowNext(view, id, current.PointID);
        } else {
            ShowOutOfReach(view);
        }
    }
}

void TheLastJudgmentSceneMgr::ShowOutOfReach(JudgmentMapPoint& view) {
    // Grey also turns off the tap area, so the point can be seen but not chosen.
    view.GrayPoint(true);
    view.UnFocusStatus();
}

void TheLastJudgmentSceneMgr::ShowNext(JudgmentMapPoint& view, int pointID, int curPoint) {
    // The exits stay hidden while the current point is being played.
    view.SetActive(!IsAheadHidden() && !IsPointStillInPlay());
    const int inUse = Map().GetUsingPointID();
    if (IsAheadHidden()) {
        View(curPoint)->GetLineParent()->SetActive(false);
    } else if (inUse == pointID || inUse == curPoint) {
        view.GetLineParent()->SetActive(false);
        view.ShowFocus(true);
    } else {
        // Only the link goes; the exit that was not chosen may stay on the map.
        HideLink(curPoint, pointID);
    }
}

// ---- Moving on

void TheLastJudgmentSceneMgr::RefreshPreMapPoint() {
    // The point just played, which is now the current one.
    const int played = Map().GetPreMapPointID();
    const Ref<JudgmentMapPoint> view = View(played);
    view->UnFocusStatus();
    Retire(played);
    // After a battle the lines were hidden along with the exits.
    view->GetLineParent()->SetActive(true);
    // The exits unlock at once, with no line growing towards them first as in LeaveDungeon.
    for (int exit : WaysOut(*Map().GetCurPointData()->GetMapRelationInfo())) Unlock(exit);
}

void TheLastJudgmentSceneMgr::LeaveDungeon(const MapPointData& dungeon, int exitID) {
    const int dungeonID = dungeon.PointID;
    // The parent holds the new line, which could not be seen growing under a hidden one.
    View(dungeonID)->GetLineParent()->SetActive(true);
    // Runs when the line has arrived, so the dungeon's point is not retired while the line grows.
    const auto arrive = [=, this] {
        Unlock(exitID);
        Retire(dungeonID);
    };
    LinkLineTween(ShowLink(dungeonID, exitID), {this, arrive});

    for (int other : WaysOut(*dungeon.GetMapRelationInfo())) {
        // The exits not taken lose both their link and their point.
        if (other == exitID) continue;
        HideLink(dungeonID, other);
        View(other)->SetActive(false);
    }
}

void TheLastJudgmentSceneMgr::Unlock(int pointID) {
    const Ref<JudgmentMapPoint> view = View(pointID);
    view->ShowUnlockEffect(true);
    view->GetLineParent()->SetActive(false);
    view->GrayPoint(false);
    // Must follow GrayPoint, which sets full alpha, and precede SetActive, or the point would show
    // before its fade.
    view->ZeroAlpha();
    view->SetActive(true);
    // The unlock effect plays alone for half a second before the point fades in beneath it.
    TimeDelay::Delay(view, 0.5f, [view] {
        view->FadeIn();
        view->ShowFocus(true);
    });
}

void TheLastJudgmentSceneMgr::Retire(int pointID) {
    const Ref<JudgmentMapPoint> view = View(pointID);
    // The lines that start at this point turn grey with it.
    view->GrayPoint(true);
    view->ShowFocus(false);
}

// ---- The tower

void TheLastJudgmentSceneMgr::PointClickEvent() {
    if (IsPlayerAway()) return;
    // A finished tower is tested first, so it gets its own message whatever CanChallengeBabelTower
    // would answer.
    if (!NextTowerLayer()) {
        ShowToast(Localize("Localization_29"));
    } else if (!GamePlayer::Instance().CanChallengeBabelTower()) {
        ShowToast(Localize("Localization_30"));
    } else {
        Service<IMapScreens>().ShowTower();
    }
}

void TheLastJudgmentSceneMgr::OnBabelBuildSuccessed() {
    ShowToast(Localize("Localization_31"));
    // The optional effect decides for both: without it, the arrow effect is not played either.
    if (mObjBuildSuccessEffect) {
        PointLook::Replay(mObjBuildSuccessEffect);
        PointLook::Replay(mObjBuildSuccessArrowEffect);
        TimeDelay::Delay(this, 4, [this] { mObjBuildSuccessArrowEffect->SetActive(false); });
    }
    // The next layer is looked up again, so the title follows the build.
    RefreshTowerTxt();
}

void TheLastJudgmentSceneMgr::RefreshTowerTxt() {
    const auto* layer = NextTowerLayer();
    // A null layer means that there is nothing left to build, and a fixed text replaces the title.
    mTxtTowerOfBabel->SetText(layer ? Localize(layer->Title) : Localize("map_tower_finished"));
    mTxtFreeInquiry->SetText(Localize("LastJudgement_FreeInquiry"));
    mTxtTravelTo->SetText(Localize("LastJudgement_TravelTo"));
}

}  // namespace dusk
