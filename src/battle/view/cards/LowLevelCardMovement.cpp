/*
 * Turns one card order into one tween on the card's node. Some orders hold the caller until the
 * tween is over, others give control back after a frame while the tween runs on.
 */
#include "battle/view/cards/LowLevelCardMovement.h"

namespace dusk {

constexpr float kSteppedSeconds = 0.25f;
constexpr float kToSlotSeconds = 0.5f;

Routine DefaultLowLevelCardMovement::move(Ref<Node> card, Vec2 position) {
    if (card) co_await card->MoveTo(position, kSteppedSeconds).SetEase(Ease::Linear);
}

Routine DefaultLowLevelCardMovement::rotate(Ref<Node> card, float degrees) {
    if (card) co_await card->RotateTo(degrees, kSteppedSeconds).SetEase(Ease::Linear);
}

// The tween is not awaited: with a duration of 0.5 the caller goes on after one frame and must
// wait out the rest itself if it needs the final angle.
Routine DefaultLowLevelCardMovement::rotate(Ref<Node> card, float degrees, float duration) {
    if (!card) co_return;
    card->RotateTo(degrees, duration);
    co_await NextFrame();
}

Routine DefaultLowLevelCardMovement::scale(Ref<Node> card, float scale, float duration) {
    if (!card) co_return;
    card->ScaleTo(scale, duration);
    co_await NextFrame();
}

Routine DefaultLowLevelCardMovement::moveFromCardPileToHand(Ref<Node> card, int, Vec2 position) {
    if (!card) co_return;
    card->MoveTo(position, kToSlotSeconds).SetEase(Ease::OutCubic);
    co_await NextFrame();
}

// Shares its duration with `moveFromCardPileToHand`, so a card started on both in the same frame
// arrives and stops turning together.
Routine DefaultLowLevelCardMovement::rotateFromCardPileToHand(Ref<Node> card, int, float degrees) {
    return rotate(std::move(card), degrees, kToSlotSeconds);
}

}  // namespace dusk
