/*
 * Composes the entrance of a reward page as one sequence tied to the cover. The fades, the slide
 * and the closing of the grid all start at 0 and run side by side, so the longest one sets the
 * length.
 */
#include "framework/effects/WindowEffect.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

namespace dusk::WindowEffect {
namespace {

constexpr float kBarSeconds = 0.44f;
constexpr float kTitleBarY = 470;

Tween FadeGroup(const Ref<Node>& node, float alpha, float seconds) {
    return node->GetComponent<CanvasGroup>()->FadeTo(alpha, seconds);
}

}  // namespace

Sequence AwardCardWindowShowSequence(const std::vector<Ref<Node>>& images, const Ref<Node>& coverImage,
                                     const Ref<Node>& titleBar, const Ref<Node>& okButton, const Ref<Node>& grid) {
    const Sequence sequence(coverImage);
    for (const Ref<Node>& image : images) sequence.Insert(0, FadeGroup(image, 0.7f, 0.66f));
    // Only the horizontal spacing closes to 0; the vertical one keeps its value.
    const Ref<GridLayoutGroup> layout = grid->GetComponent<GridLayoutGroup>();
    // The grid takes longest, at 0.75 seconds. The callback that lifts the cover is appended last,
    // so it comes after that and not after the shorter fades.
    sequence.Insert(0, FadeGroup(titleBar, 1, kBarSeconds))
        .Insert(0, titleBar->LocalMoveYTo(kTitleBarY, kBarSeconds))
        .Insert(0, layout->SpacingTo({0, layout->Spacing().y}, 0.75f))
        .Insert(0, FadeGroup(okButton, 1, kBarSeconds))
        .InsertCallback(0, [coverImage] { coverImage->SetActive(true); })
        .AppendCallback([coverImage] { coverImage->SetActive(false); });
    return sequence;
}

}  // namespace dusk::WindowEffect
