/*
 * Plays queued transitions on one cover image that it creates in Init. PlayTransition queues and
 * starts PlayAll if it is idle; PlayAll then dresses the cover, hands control to the transition
 * and hides the cover afterwards. The transition animates through the player's material and
 * progress methods.
 */
#include "framework/windows/TransitionPlayer.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace dusk {
namespace {

constexpr std::string_view kProgress = "_Progress";
constexpr int kCoverOrder = 100;

}  // namespace

void TransitionPlayer::Init() {
    GetNode()->AddComponent<Canvas>()->sortingOrder = kCoverOrder;
    const Ref<Node> cover = Node::Create("Cover", GetNode());
    cover->SetActive(false);
    cover->Stretch();
    mTransImg = cover->AddComponent<RawImage>();
    mTransImg->material = Material::Create(shaders::kFade);
}

void TransitionPlayer::PlayTransition(std::unique_ptr<ITransitionDelegate> transition) {
    mTransitions.push_back(std::move(transition));
    if (!mPlayer.IsRunning()) mPlayer = StartCoroutine(PlayAll());
}

Routine TransitionPlayer::PlayAll() {
    while (!mTransitions.empty()) {
        // The reference holds through the waits: push_back on a deque leaves references to its
        // elements valid, and this entry is popped only after it has finished.
        ITransitionDelegate& transition = *mTransitions.front();
        co_await EndOfFrame();
        const std::string_view shader = transition.ShaderForTransition();
        CoverMaterial().SetShader(shader.empty() ? shaders::kFade : shader);
        // The material is shared, so the colour and progress left by the previous transition must
        // be reset.
        CoverMaterial().color = Color();
        CoverMaterial().SetFloat(kProgress, 0);
        const TexturePtr picture = transition.TextureForTransition();
        SetCoverPicture(picture ? picture : CaptureScreen());
        mTransImg->SetActive(true);

        co_await transition.onScreenObscured(this);

        // Popped before the event, so a handler sees IsPlaying as true only if more are waiting.
        // One that it queues is picked up by this loop.
        mTransitions.pop_front();
        Guarded(onTransitionComplete);
        mTransImg->SetActive(false);
        SetCoverPicture(nullptr);
    }
}

Material& TransitionPlayer::CoverMaterial() const { return *mTransImg->material; }

void TransitionPlayer::SetCoverPicture(TexturePtr picture) { mTransImg->SetTexture(std::move(picture)); }

Routine TransitionPlayer::tickProgressPropertyInMaterial(float duration, bool reverse) {
    for (float elapsed = 0; elapsed < duration;) {
        // With a duration of 0.5 this takes 17 frames, and min caps the last share, 0.51 / 0.5, at
        // 1. Halfway, progress is 0.25. A duration of 0 leaves the progress untouched.
        elapsed += kDeltaTime;
        const float share = std::min(1.f, elapsed / duration);
        CoverMaterial().SetFloat(kProgress, reverse ? 1 - share * share : share * share);
        co_await NextFrame();
    }
}

}  // namespace dusk
