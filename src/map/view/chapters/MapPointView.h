#pragma once

#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "framework/core/TimeDelay.h"
#include "framework/windows/Binder.h"
#include "player/state/MapPointData.h"

namespace dusk {

/// One point of a chapter's map. The scene decides which look it takes; the view only carries that out.
class MapPointView : public Component, public IPointerHandler {
public:
    /// Draws the point by its kind, white and tappable.
    void RefreshPoint(MapPointPtr mapPointData);
    const MapPointPtr& GetMapPointData() const { return mMapPointData; }
    float GetBelongPointID() const;
    bool IsBranch() const;
    /// Holds every line that starts at this point.
    const Ref<Node>& GetLineParent() const { return mTrsfLineParent; }

    /// Grey and untappable, or white and tappable; its lines take the same colour.
    void GrayPoint(bool isSet);
    void GrayLine(bool isSet);
    /// True turns the tap area off, and false leaves it as it is.
    void SetBoxCollider2D(bool isSet);
    void ShowUnlockEffect(bool isShow);
    void ZeroAlpha() { SetFadingColor({1, 1, 1, 0}); }
    void FadeIn();

protected:
    /// The level's first point is played at once, since the player comes from nowhere.
    static constexpr int kFirstPointID = 1;

    /// An override calls its base.
    virtual void Bind(Binder& bind);
    /// Shows the parts of a kind, all parts having been hidden.
    virtual void ShowPointIconByType(MapPointType kind) = 0;

    void ShowNumber();
    void ShowIcon();
    void ShowBranch();
    void ShowPortal();
    /// Takes the focus from the point that the player stands on.
    static void UnFocusCurrentPoint();
    void PointClickEffect();
    void PointClickEvent();

    MapPointPtr mMapPointData;
    Ref<Node> mRoot, mObjWaitEffect;
    Ref<SpriteRenderer> mSptMapPoint, mSptEliteMonsterBg, mSptBossBg, mSptDuplicateBg, mSptNormalBg;
    /// Hidden before each drawing.
    std::vector<Ref<Node>> mKindParts;
    /// These turn grey with the fading parts, but do not fade in.
    std::vector<Ref<SpriteRenderer>> mSolidParts;

private:
    void SetFadingColor(Color color);

    Ref<SpriteRenderer> mSptMapBranchPoint, mSptMapBranchPointParent, mSptMapBossPoint;
    Ref<Text> mTxtMapIndex;
    Ref<Node> mTrsfLineParent, mSptEventPortal, mObjUnlockEffect, mObjPointClickEffect;
    Ref<BoxCollider2D> mPointCollider;
    Tween mFade;
    TimeDelay mTDPointClickEffect;
};

}  // namespace dusk
