/*
 * Lets the player pick one of two languages and stores the choice only on confirmation. Active
 * turns on the toggle of the current language, HighlightChoice redraws both toggles after a
 * change, and OnConfirm saves and restarts the login activity.
 */
#include "player/windows/home/ManuallyChangeLanguageUICtrl.h"

#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Localize.h"
#include "player/activities/GameManager.h"
#include "player/state/GamePlayer.h"

namespace dusk {

void ManuallyChangeLanguageUICtrl::Bind(Binder& bind) {
    bind(mToggleCN, "ToggleCN");
    bind(mToggleEN, "ToggleEN");
    // The handler is attached before Active sets the first toggle, so that change can reach it
    // too.
    for (const Ref<Toggle>& toggle : {mToggleCN, mToggleEN})
        toggle->onValueChanged += {this, &ManuallyChangeLanguageUICtrl::HighlightChoice};
    // closeBtn applies the choice, while AbandonBtn_Award closes the window and stores nothing.
    bind.Click("closeBtn", {this, &ManuallyChangeLanguageUICtrl::OnConfirm});
    bind.Click("AbandonBtn_Award", {this, &BaseUI::Close});
}

Routine ManuallyChangeLanguageUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    (UtilExtension::IsChinese() ? mToggleCN : mToggleEN)->SetIsOn(true);
}

// Restyles both toggles from their state, so it need not know which one changed.
void ManuallyChangeLanguageUICtrl::HighlightChoice() {
    for (const Ref<Toggle>& toggle : {mToggleCN, mToggleEN}) {
        const Ref<Node> node = toggle->GetNode();
        node->GetComponentInChildren<Text>()->color = Color::Rgb(toggle->IsOn() ? 0xEBA732 : 0xFFFFFF);
        node->Parent()->SetScale(toggle->IsOn() ? 1.1f : 1);  // The toggle's own scale belongs to its press.
    }
}

void ManuallyChangeLanguageUICtrl::OnConfirm() {
    GamePlayer& player = GamePlayer::Instance();
    player.AddUpdatLanguage(mToggleCN->IsOn() ? "Chinese" : "English");
    player.SaveGameData();
    GameManager::Instance().ChangeActivity<LoginActivity>();
}

}  // namespace dusk
