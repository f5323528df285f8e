/*
 * Defines what each transition does while TransitionPlayer keeps the cover up. Each awaits the
 * wrapped routine once, moving it out, so a transition object serves for a single play.
 */
#include "framework/windows/Transitions.h"

#include "engine/render/Material.h"
#include "framework/windows/TransitionPlayer.h"

namespace dusk {
namespace {

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kCurtain = Color::Rgb(0x0F0705);
constexpr Color kBlack = Color::Rgb(0x000000);

}  // namespace

Routine FadeTransition::onScreenObscured(TransitionPlayer* player) {
    player->CoverMaterial().color = kClear;
    co_await std::move(mTransitionIter);
    co_await player->tickProgressPropertyInMaterial(duration);
}

std::string_view LowerCurtainTransition::ShaderForTransition() const { return shaders::kLowerCurtain; }

Routine LowerCurtainTransition::onScreenObscured(TransitionPlayer* player) {
    player->CoverMaterial().color = kCurtain;
    co_await player->tickProgressPropertyInMaterial(duration, true);
    // Drops the captured picture, so the old screen is not what the second half shows.
    player->SetCoverPicture(Texture::Solid(kClear));
    co_await std::move(mTransitionIter);
    // Swapped only after the work, so the lowered curtain stays up throughout. The second run
    // makes the whole last twice the duration.
    player->CoverMaterial().SetShader(shaders::kFade);
    player->CoverMaterial().color = kBlack;
    co_await player->tickProgressPropertyInMaterial(duration, true);
}

// A null picture would make the player capture the screen instead.
TexturePtr TransparentTransition::TextureForTransition() const { return Texture::Solid(kClear); }

Routine TransparentTransition::onScreenObscured(TransitionPlayer* player) {
    player->CoverMaterial().color = kClear;
    co_await std::move(mTransitionIter);
}

}  // namespace dusk
