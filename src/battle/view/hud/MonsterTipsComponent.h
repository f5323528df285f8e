#pragma once

#include "battle/rules/CardUIManager.h"
#include "battle/rules/HandCardData.h"
#include "engine/input/PointerEvent.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

/// An intent bubble: announces one card of the monster's coming turn, and explains it while pressed.
class MonsterTipsComponent : public ViewBehaviour, public ICardUIRefresh, public IPointerHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    void FillData(const std::shared_ptr<HandCardData>& card);
    /// Fades out, as its card is played.
    void HideIntent();
    /// At once.
    void HideTips() { SetActive(false); }
    void RefreshCardUI() override;

private:
    void Bind(Binder& bind) override;
    void ActiveImageIndex(int kind);
    void ShowIntent();

    std::array<Ref<Node>, 3> MTypeImage;
    Ref<Text> MText;
    Ref<CanvasGroup> mIntentContent;
    Ref<Node> mObjIntentHideEffect, mObjIntentShowEffect;
    std::shared_ptr<HandCardData> CardData;
    int mTipsType = 0;
    bool mHeld = false;  ///< Pressed, with its tip up.
};

/// A bubble, as the journey of a monster's card takes it.
struct TipsCardWrapper {
    Ref<MonsterTipsComponent> tipsComponent;
};

}  // namespace dusk
