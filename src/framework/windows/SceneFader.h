#pragma once

#include "engine/anim/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/MonoSingleton.h"

namespace dusk {

/// Covers a scene change with a splash, a loading screen or a switch animation. It works once a scene has brought its
/// parts: `<SceneFader splash="..." loading="..." animation="..." raycaster="..."/>`, whose node is then kept.
class SceneFader : public MonoSingleton<SceneFader> {
public:
    enum class FaderType { All, Splash, Loading, UISwitch };

    struct Parts {
        Ref<CanvasGroup> Splash;
        Ref<CanvasGroup> Loading;
        /// Carries three tween animations, in this order: "movedown", "fadein" and "fadeout".
        Ref<Node> UIAnima;
        /// Blocks touches while it is active.
        Ref<Node> ObjRaycaster;
    };

    /// Takes the parts and shows the splash. False if it has its parts already.
    bool Adopt(Parts parts);

    /// Covers the screen. Ignored, callback and all, during another fade-in.
    void FadeIn(FaderType type, Delegate<> callback = {});
    /// Uncovers it. `All` runs both kinds of fade, and each calls back.
    void FadeOut(FaderType type, Delegate<> callback = {});

private:
    void Restart(int animation, Delegate<> onComplete);

    Parts mParts;
    Ref<CanvasGroup> mShowingCanvas;
    bool mIsFading = false;
};

}  // namespace dusk
