#pragma once

#include "battle/rules/CardUIManager.h"
#include "battle/rules/HandCardData.h"
#include "battle/view/faces/CardTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CoroutineQueue.h"

namespace dusk {

class CanBeInteractedWith;

/// One of the hero's cards on the battle screen. It hosts the face, keeps the numbers that the face prints, and runs
/// its own moves, turns, scalings and effects each on a queue of their own.
class CardUIController : public Component, public ICardFormatArg, public ICardUIRefresh {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    const CardPtr& data() const { return mData; }
    void SetData(CardPtr card);

    int AttackNumber() const override { return mAttackNumber; }
    int AttackHarm() const override { return mAttackHarm; }
    int BlockVal() const override { return mBlockVal; }
    int AddNumber() const override { return mAddNumber; }
    int CostSp() const override { return mCostSp; }
    void RefreshCardUI() override;

    void Glow(bool isShow);
    void ShowCardBuffDesc();
    void HideCardBuffDesc();
    /// Only a lifted card prints its rules; in the fan or in flight it is too small. Following a finger at half size,
    /// it is a picture alone.
    void SetLook(CardLook look);

    int HandIndex() const { return mHandIndex; }
    void SetHandIndex(int index);
    void SetCardDepth(int order) { GetNode()->SetSiblingIndex(order); }
    void HighCardDepth();
    void RecoverCardDepth();
    void CardBlocksRayCastsEnable(bool enable) { group->blocksRaycasts = enable; }
    void AllowTouch(bool allowed);
    Vec2 GetCardSize() const { return GetNode()->Size(); }

    /// Ends whatever it was doing and makes it deaf to touch and to the hand's layout: it is on its way out.
    void Depart();
    bool HasDeparted() const { return mDeparted; }

    /// Sends it to its slot in a hand of `count`.
    void OnIndexChanged(int index, int count);
    void Move(Vec2 position);
    void MoveFromCardPileToHand(int index, Vec2 position);
    void Rotate(float degrees);
    void Rotate(float degrees, float duration);
    void RotateFromCardPileToHand(int index, float degrees);
    void Scale(float scale, float duration);
    void ScaleFromCardPileToHand() { Scale(1, 0.3f); }
    void MovementArbitraryCoroutine(Routine routine) { mMovementQueue.Add(std::move(routine)); }
    /// Burns away, and is then destroyed.
    void BurnOut();
    void UpgradeFrameDisplay();
    /// Hides the face at once, and destroys the object when its trail has faded.
    void DelayDestoryGO();

    /// Gates its taps.
    Ref<CanvasGroup> group;
    /// Holds the face, and carries its opacity.
    Ref<CanvasGroup> CardRoot;
    Ref<CardTemplate> CardModel;
    Ref<CanBeInteractedWith> AllowInteraction;

private:
    void UpdateCardParam();
    Routine WhileInHand(Routine motion);
    void FitRulesToTheFan();
    Routine DestroySoon();

    CardPtr mData;
    int mHandIndex = 0;
    /// Its place in the fan that it last took a place in, and that fan's cards; 0 before.
    int mHandSlot = 0, mHandCount = 0;
    bool mIsRecoverCardDepth = true;
    bool mDeparted = false;
    int mAttackNumber = 0, mAttackHarm = 0, mBlockVal = 0, mAddNumber = 0, mCostSp = 0;
    CoroutineQueue mMovementQueue, mRotateQueue, mScaleQueue, mEffectQueue;
};

}  // namespace dusk
