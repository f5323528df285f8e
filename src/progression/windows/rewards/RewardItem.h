#pragma once

#include "engine/input/PointerEvent.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

class ArtifactTemplate;
class CardTemplate;
class Toggle;

/// One offer of a reward page: a toggle with a face under its child "Root". Holding it explains the face's keywords.
class RewardItem : public ViewBehaviour, public IPointerHandler {
public:
    /// Makes the face and shows the offer. It glows while on only if `glows`.
    void Show(int id, bool glows);
    int cardID() const { return mCardID; }
    virtual bool CanPick() const { return true; }
    /// On, and may be picked.
    bool IsOn() const;
    void SetIsOn(bool on);
    void MakeTransparent();

protected:
    void Bind(Binder& bind) override;
    void OnPointerClick(const PointerEvent&) override;
    virtual void OnToggled(bool on);
    virtual void ShowFace() = 0;
    virtual void Glow(bool on) = 0;

    Ref<Node> Root;

private:
    Ref<Toggle> mToggle;
    int mCardID = 0;
    bool mBgLightActive = false;
};

class AwardCardCommonItem : public RewardItem {
protected:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void ShowFace() override;
    void Glow(bool on) override;

    Ref<CardTemplate> mCard;
};

/// A tarot that is not in the collection is shown locked, and refuses to be picked.
class AwardTarotCommonItem : public AwardCardCommonItem {
public:
    bool CanPick() const override;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnToggled(bool on) override;
};

class AwardArtifactCommonItem : public RewardItem {
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void ShowFace() override;
    void Glow(bool on) override;

    Ref<ArtifactTemplate> mArtifact;
};

}  // namespace dusk
