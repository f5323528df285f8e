#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

#include <vector>

namespace dusk {

/// Drives the home scene: its logo, its intro, and the four objects that open windows.
class MainManager : public Component {
public:
    /// Empty unless the home scene is loaded.
    static Ref<MainManager> Instance();

    /// Shows the labels of the language in use, and its logo if no map has been entered since launch.
    void ShowMainView();
    /// Fades the logo out and plays the intro. A tap skips it.
    void PlayEnterGame();
    /// Shows the scene at rest.
    void PlayEnterGameEnd();

    void Awake() override;
    void Update() override;

private:
    void AddObject(std::string_view name, void (MainManager::*onPress)());
    void EnableObjects();
    void LoadLogo();
    void LocalizePicture();
    void LogoFadeOut();

    void StartGame();
    void ShowAbility();
    void ShowAward();
    void ShowSettings();

    std::vector<Ref<Node>> mObjects;
    Ref<Director> mDirector;
    Ref<Node> mObjAwardRedPoint;
    Ref<Node> mObjLogoParent;
    Ref<Node> mObjLogo;
};

}  // namespace dusk
