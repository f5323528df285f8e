/*
 * Sends a picked reward item along a curved path to a target, spinning and shrinking it on the
 * way. `Play` adds the sound and the delayed callback to the bare motion of `Fly`.
 */
#include "battle/view/faces/SeekCardSelectEffect.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"

namespace dusk {

void SeekCardSelectEffect::Play(const Ref<Node>& targetPoint, const Ref<Node>& card, Delegate<> onHideCardComplete) {
    // The path runs in the space of the item's parent, so the world position is converted first.
    Fly(card, card->Parent()->ToLocal(targetPoint->Position()), [=] { After(card, 1, onHideCardComplete); });
    SoundManager::Instance().PlayRewardFlySound();
}

void SeekCardSelectEffect::Fly(const Ref<Node>& card, Vec2 localTarget, std::function<void()> onVanished) {
    const Ref<Node> trail = card->FindChild("ObjTaril");
    trail->SetActive(true);
    // A full turn and 47 degrees more. The turn and the shrinking end by 0.3 seconds, halfway
    // along the path.
    card->RotateTo(-407, 0.2f, Turn::Literal).SetEase(Ease::InCubic);
    card->ScaleTo(0.2f, 0.3f);
    card->LocalPathTo({card->LocalPosition() + Vec2(80, -100), localTarget}, 0.6f)
        .SetEase(Ease::InCubic)
        .OnComplete([=] {
            card->FindChild("Root")->GetComponent<CanvasGroup>()->alpha = 0;
            if (onVanished) onVanished();
        });
}

}  // namespace dusk
