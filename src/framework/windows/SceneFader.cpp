/*
 * Hides and reveals the screen around a scene change. A component loaded with a scene collects the
 * parts and hands them over in Start, and only the first set is kept. FadeIn raises a cover and
 * the raycaster, and FadeOut takes down the cover remembered in mShowingCanvas. Both use the parts
 * unchecked, so Adopt must come first.
 */
#include "framework/windows/SceneFader.h"

#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

constexpr int kMoveAnima = 0;
constexpr int kColorAnima = 1;
constexpr int kColorBackAnima = 2;

/// Brings the fader its parts. In a later scene it is a duplicate, and removes its node.
class SceneFaderParts : public Component {
public:
    void Load(Attributes& attributes) override {
        attributes.Require("splash", mParts.Splash);
        attributes.Require("loading", mParts.Loading);
        attributes.Require("animation", mParts.UIAnima);
        attributes.Require("raycaster", mParts.ObjRaycaster);
    }

    void Start() override {
        if (SceneFader::Instance().Adopt(mParts)) {
            GetNode()->KeepAcrossScenes();
        } else {
            GetNode()->Destroy();
        }
    }

private:
    SceneFader::Parts mParts;
};

}  // namespace

DUSK_COMPONENT_AS(SceneFaderParts, SceneFader);

bool SceneFader::Adopt(Parts parts) {
    if (mParts.Splash) return false;
    mParts = std::move(parts);
    mParts.UIAnima->GetComponents<TweenAnimation>().at(kMoveAnima)->Pause();
    // FadeIn returns at once while this is set, so it must be clear for the splash to show.
    mIsFading = false;
    FadeIn(FaderType::Splash);
    return true;
}

void SceneFader::FadeIn(FaderType type, Delegate<> callback) {
    if (std::exchange(mIsFading, true)) return;
    mParts.Splash->SetActive(false);
    mParts.Loading->SetActive(false);
    mParts.UIAnima->SetActive(type == FaderType::UISwitch);
    mParts.ObjRaycaster->SetActive(true);
    const Delegate<> finish(this, [this, callback] {
        // The state is reset before the callback, so the callback may start another fade without
        // having it undone here.
        mIsFading = false;
        mParts.ObjRaycaster->SetActive(false);
        callback();
    });

    if (type == FaderType::UISwitch) {
        Restart(kMoveAnima, finish);
        // No callback here: the move animation alone reports the end, so finish runs once.
        Restart(kColorAnima, {});
        return;
    }
    // All names no canvas of its own and reuses the last one shown, which exists because Adopt
    // begins with the splash.
    if (type != FaderType::All) mShowingCanvas = type == FaderType::Splash ? mParts.Splash : mParts.Loading;
    mShowingCanvas->SetActive(true);
    mShowingCanvas->FadeTo(1, 0).OnComplete(finish);
}

void SceneFader::FadeOut(FaderType type, Delegate<> callback) {
    mParts.ObjRaycaster->SetActive(true);
    const Delegate<> finish(this, [this, callback] {
        mShowingCanvas->SetActive(false);
        mParts.ObjRaycaster->SetActive(false);
        callback();
    });
    // With All both lines run and share finish, so the callback must stand being run twice.
    if (type != FaderType::UISwitch) mShowingCanvas->FadeTo(0, 1).OnComplete(finish);
    if (type == FaderType::UISwitch || type == FaderType::All) Restart(kColorBackAnima, finish);
}

void SceneFader::Restart(int animation, Delegate<> onComplete) {
    const Ref<TweenAnimation> tween = mParts.UIAnima->GetComponents<TweenAnimation>().at(animation);
    // Handlers stay on the tween between runs, so without this the callbacks of earlier fades
    // would fire again.
    tween->onComplete.Clear();
    tween->onComplete += std::move(onComplete);
    tween->Restart();
}

}  // namespace dusk
