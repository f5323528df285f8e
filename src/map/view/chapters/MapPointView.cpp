/*
 * Draws one map point and carries out the looks that a scene asks for. The first RefreshPoint
 * binds the nodes, so it must come before the other calls; each RefreshPoint then hides the parts,
 * resets the colour and leaves the kind's own parts to the subclass. GrayPoint and FadeIn write
 * the same colours and share one tween, so the later call wins. A tap leaves as a message that
 * carries the point's data.
 */
#include "map/view/chapters/MapPointView.h"

#include "framework/core/UIMsgMgr.h"
#include "framework/widgets/Pictures.h"
#include "map/model/MapController.h"
#include "map/model/MapLayout.h"
#include "map/view/PointLook.h"

namespace dusk {

void MapPointView::Bind(Binder& bind) {
    bind(mRoot, "Root");
    bind(mSptMapPoint, "SptMapPoint");
    bind(mSptEliteMonsterBg, "SptEliteMonsterBg");
    bind(mSptMapBranchPoint, "SptMapBranchPoint");
    bind(mSptMapBranchPointParent, "SptMapBranchPointParent");
    bind(mTxtMapIndex, "TxtMapIndex");
    bind(mSptBossBg, "SptBossBg");
    bind(mSptMapBossPoint, "SptMapBossPoint");
    bind(mSptDuplicateBg, "SptDuplicateBg");
    bind(mSptNormalBg, "SptNormalBg");
    bind(mTrsfLineParent, "Line");
    bind(mSptEventPortal, "SptEventPortal");
    bind(mObjUnlockEffect, "ObjUnlockEffect");
    bind(mObjWaitEffect, "ObjWaitEffect");
    bind(mObjPointClickEffect, "ObjPointClickEffect");
    mPointCollider = GetComponent<BoxCollider2D>();
    // The wait, unlock and click effects are not in this list, so hiding the parts does not touch
    // them.
    mKindParts = {mSptBossBg->GetNode(),      mSptEventPortal,
                  mSptDuplicateBg->GetNode(), mSptNormalBg->GetNode(),
                  mSptMapPoint->GetNode(),    mSptMapBranchPointParent->GetNode(),
                  mTxtMapIndex->GetNode(),    mSptEliteMonsterBg->GetNode()};
}

void MapPointView::RefreshPoint(MapPointPtr mapPointData) {
    mMapPointData = std::move(mapPointData);
    // An unset root means that nothing is bound yet; later refreshes skip the binding.
    if (!mRoot) {
        Binder bind(GetNode(), typeid(*this));
        Bind(bind);
    }
    // Hidden first, because the drawing by kind only switches parts on.
    for (const Ref<Node>& part : mKindParts) part->SetActive(false);
    GrayPoint(false);
    ShowPointIconByType(mMapPointData->GetPointType());
}

float MapPointView::GetBelongPointID() const {
    const MapRelationLine* line = MapLayout::Point(mMapPointData->PointID);
    return line ? line->BelongPointID : 0;
}

bool MapPointView::IsBranch() const {
    const MapRelationLine* line = mMapPointData->GetMapRelationInfo();
    return line && line->IsBranch;
}

void MapPointView::ShowNumber() {
    mTxtMapIndex->SetText(std::to_string(mMapPointData->MainID));
    mTxtMapIndex->SetActive(true);
}

void MapPointView::ShowIcon() {
    UtilExtension::SetSprite(mSptMapPoint, mMapPointData->GetIconName());
    mSptMapPoint->GetNode()->SetScale(1);
    mSptMapPoint->SetActive(true);
}

void MapPointView::ShowBranch() {
    mObjWaitEffect->SetLocalPosition({0, 0});
    mObjUnlockEffect->SetLocalPosition({0, 0});
    UtilExtension::SetSprite(mSptMapBranchPoint, mMapPointData->GetIconName());
    mSptMapBranchPoint->SetActive(true);
    mSptMapBranchPointParent->SetActive(true);
}

void MapPointView::ShowPortal() {
    mSptNormalBg->SetActive(true);
    mSptEventPortal->SetActive(true);
    ShowNumber();
}

void MapPointView::GrayPoint(bool isSet) {
    // A fade still running would paint its white over the grey on its next step.
    mFade.Kill();
    SetFadingColor(PointLook::Shade(isSet));
    for (const auto& part : mSolidParts) part->color = PointLook::Shade(isSet);
    // This turns the tap area back on for white, so SetBoxCollider2D(true) has to come after
    // GrayPoint(false) to last.
    mPointCollider->SetEnabled(!isSet);
    GrayLine(isSet);
}

void MapPointView::GrayLine(bool isSet) {
    // Looked up on each call, so lines added since the last one are coloured too.
    for (const auto& line : mTrsfLineParent->GetComponentsInChildren<SpriteRenderer>()) {
        line->color = PointLook::Shade(isSet);
    }
}

void MapPointView::SetBoxCollider2D(bool isSet) {
    if (isSet) mPointCollider->SetEnabled(false);
}

void MapPointView::SetFadingColor(Color color) {
    mTxtMapIndex->color = color;
    // Parts outside this list keep their alpha when the point fades.
    for (const auto& part : {mSptMapPoint, mSptBossBg, mSptMapBossPoint, mSptDuplicateBg, mSptNormalBg,
                             mSptMapBranchPointParent, mSptMapBranchPoint}) {
        part->color = color;
    }
}

void MapPointView::FadeIn() {
    mFade.Kill();
    mFade = TweenValue(this, 0.f, 1.f, 0.5f, [this](float alpha) { SetFadingColor({1, 1, 1, alpha}); });
}

void MapPointView::ShowUnlockEffect(bool isShow) { PointLook::Replay(mObjUnlockEffect, isShow); }

void MapPointView::UnFocusCurrentPoint() {
    MapController& map = MapController::Instance();
    const int current = map.GetCurPointID();
    // Before the player has a current point the id is not positive, and the start point stands in
    // for it.
    map.mapSceneMgr->ShowMapPointUnFocus(current > 0 ? current : MapLayout::StartPointID(), {});
}

void MapPointView::PointClickEffect() {
    PointLook::Replay(mObjPointClickEffect);
    // Taps at 0 and 0.5 seconds would otherwise let the first timer hide the effect at 0.65, only
    // 0.15 seconds into its replay.
    mTDPointClickEffect.Destroy();
    mTDPointClickEffect = TimeDelay::Delay(this, 0.65f, [this] { mObjPointClickEffect->SetActive(false); });
}

void MapPointView::PointClickEvent() { UIMsgMgr::Instance().DispatchMessage(MsgDef::MAP_POINT_CLICK, mMapPointData); }

}  // namespace dusk
