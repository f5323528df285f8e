#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

namespace dusk {

/// A card object's trail, burn and upgrade frames.
class CardEffect : public Component {
public:
    void Awake() override;

    /// A trail that is switched off lets its last sparks die out.
    void TailFlameDisplay(bool isShow);
    /// Starts a fade of a second, and does not wait for it.
    Routine Burning(Delegate<> onCompleted);
    /// The frame hides itself after a while.
    Routine UpgradeFrameDisplay();

private:
    Ref<Node> mObjBurnFrame, mObjTailFlame, mObjUpgradeFrame;
    RoutineHandle mUpgradeHide;
};

/// Makes a card object glow exactly while its owner may play it.
class CardFrameEffect : public Component {
public:
    void Update() override;
};

class CardSound : public Component {
public:
    void PlayCardFromCardPileFlyInHandSound();
    /// Silent but for the hero's discard at the end of the turn.
    void PlayCardFromHandFlyInDiscardSound();
};

}  // namespace dusk
