/*
 * Holds the typed or random name in `mNameData` until OK hands it to the player, saves and closes;
 * abandoning only closes.
 */
#include "player/windows/home/ChangenameUICtrl.h"

#include "engine/ui/InputField.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"

namespace dusk {

void ChangenameUICtrl::Bind(Binder& bind) {
    bind(mInput, "InputFieldname");
    mInput->onEndEdit += {this, [this](const std::string& text) { mNameData = text; }};
    bind.Click("RandomBut", {this, &ChangenameUICtrl::RandomNameCall});
    bind.Click("OKBtn_Award", {this, &ChangenameUICtrl::OkBtnCall});
    bind.Click("AbandonBtn_Award", {this, &BaseUI::Close});
}

Routine ChangenameUICtrl::Active(Any data) {
    // Otherwise a name left from an earlier opening could be confirmed without touching the input.
    mNameData.reset();
    co_await BaseUI::Active(data);
}

void ChangenameUICtrl::RandomNameCall() {
    mInput->SetText(Localize("rename_random_name"));
    // Set here directly, so the random name counts without an edit by the player.
    mNameData = mInput->GetText();
}

void ChangenameUICtrl::OkBtnCall() {
    GamePlayer& player = GamePlayer::Instance();
    player.AddUpdateName(mNameData);
    player.SaveGameData();
    Close();
}

}  // namespace dusk
