/*
 * Runs the home scene: its intro, its logo and the objects that open windows when pressed. `Awake`
 * finds the nodes and gives each pressable one a `SceneButton`. `ShowMainView` sets up what
 * depends on the language, and `PlayEnterGame` starts the intro. The intro ends by itself or by a
 * press seen in `Update`, and both ways lead to `EnableObjects`, which turns on the colliders.
 */
#include "player/windows/home/MainManager.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/ResMgr.h"
#include "framework/audio/SoundManager.h"
#include "player/state/GamePlayer.h"
#include "player/windows/home/MainUICtrl.h"
#include "player/windows/home/SystemSettingUICtrl.h"
#include "player/windows/services/HomePageGiftUICtrl.h"
#include "progression/windows/start/IntoGameUICtrl.h"
#include "progression/windows/tarot/TarotEntranceUICtrl.h"

namespace dusk {
namespace {

/// Makes a scene object answer a press with a bounce and a call.
class SceneButton : public Component, public IPointerHandler {
public:
    explicit SceneButton(Delegate<> onPress) : mOnPress(std::move(onPress)) {}

    void OnPointerDown(const PointerEvent&) override {
        // A window that has been asked for takes a frame before it covers the scene.
        if (!BaseUI::GetWindow<MainUICtrl>()) return;
        // Finishes a bounce that is still running, so that a second press within its 0.25 seconds
        // starts from the resting scale and not from a half-way one.
        mBounce.Complete();
        mBounce = GetNode()->PunchScale(Vec2(-0.04f), 0.25f);
        mOnPress();
    }

private:
    Delegate<> mOnPress;
    Tween mBounce;
};

}  // namespace

DUSK_COMPONENT(MainManager);

Ref<MainManager> MainManager::Instance() { return Service<Scenes>().FindComponent<MainManager>(); }

void MainManager::Awake() {
    mDirector = GetComponent<Director>();
    // Covers an intro that plays to its end; `PlayEnterGameEnd` makes the same call for one that
    // is skipped.
    mDirector->onFinished += {this, &MainManager::EnableObjects};
    mObjAwardRedPoint = GetNode()->Find("ObjAwardRedPoint");
    mObjLogoParent = GetNode()->Find("ObjLogoParent");
    AddObject("BtnStartAdventure", &MainManager::StartGame);
    AddObject("BtnCheckAbility", &MainManager::ShowAbility);
    AddObject("BtnAward", &MainManager::ShowAward);
    AddObject("BtnSetting", &MainManager::ShowSettings);
}

void MainManager::AddObject(std::string_view name, void (MainManager::*onPress)()) {
    mObjects.push_back(GetNode()->Find(name));
    mObjects.back()->AddComponent<SceneButton>(Delegate<>(this, onPress));
}

void MainManager::EnableObjects() {
    for (const Ref<Node>& object : mObjects) object->GetComponent<BoxCollider2D>()->SetEnabled(true);
}

void MainManager::Update() {
    // A quick tap is pressed and released in one frame, and must not skip the intro that it starts.
    if (mDirector->IsPlaying() && mDirector->Position() > 0 && Service<Input>().WasPressed()) PlayEnterGameEnd();
}

void MainManager::ShowMainView() {
    LoadLogo();
    LocalizePicture();
}

void MainManager::LoadLogo() {
    const GamePlayer& player = GamePlayer::Instance();
    // Without a first game both the logo and the red point stay as they are, and `mObjLogo` is not
    // set here.
    if (!player.IsFirstGame) return;
    mObjLogo = ResMgr::Instance().InstantiateUI(player.LocaLanguage() + "Logo", mObjLogoParent);
    mObjAwardRedPoint->SetActive(player.IsIntoHomePageGift() == 0);
}

void MainManager::LocalizePicture() {
    // Any language other than "English" shows the "Chinese" child, so each object needs children
    // with both names.
    const bool english = GamePlayer::Instance().LocaLanguage() == "English";
    for (const Ref<Node>& object : mObjects) {
        object->FindChild("English")->SetActive(english);
        object->FindChild("Chinese")->SetActive(!english);
    }
}

void MainManager::LogoFadeOut() {
    // There is nothing to fade when `LoadLogo` returned early.
    if (!mObjLogo) return;
    for (const Ref<SpriteRenderer>& sprite : mObjLogo->GetComponentsInChildren<SpriteRenderer>()) sprite->FadeTo(0, 1);
}

void MainManager::PlayEnterGame() {
    LogoFadeOut();
    mDirector->Play();
}

void MainManager::PlayEnterGameEnd() {
    // Hides the logo at once, since a skip may come before its fade is over.
    mObjLogoParent->SetActive(false);
    // Moves to the last frame before stopping, so that the scene takes the pose it would have
    // after a full intro.
    mDirector->Seek(mDirector->Length());
    mDirector->Stop();
    EnableObjects();
}

void MainManager::StartGame() {
    SoundManager::Instance().PlayStartGameSound();
    BaseUI::ShowPage<IntoGameUICtrl>();
}

void MainManager::ShowAbility() {
    SoundManager::Instance().PlayShowAbilitySound();
    BaseUI::ShowPage<TarotEntranceUICtrl>();
}

void MainManager::ShowAward() {
    SoundManager::Instance().PlayNormalButtonSound();
    // Hides the mark for now only; `LoadLogo` sets it again from the player's own record.
    mObjAwardRedPoint->SetActive(false);
    BaseUI::ShowPage<HomePageGiftUICtrl>();
}

void MainManager::ShowSettings() {
    SoundManager::Instance().PlayNormalButtonSound();
    BaseUI::ShowPage<SystemSettingUICtrl>();
}

}  // namespace dusk
