/*
 * Types a dialogue out letter by letter, lingers and closes itself. Active picks the background
 * and starts TypeOut, which keeps mIsTyping set until the whole text is shown; until then OnTap
 * does nothing.
 */
#include "events/windows/judgment/CommonDialogueUICtrl.h"

#include "engine/text/Text.h"

namespace dusk {
namespace {

constexpr float kLetterSeconds = 0.03f;
constexpr float kLingerSeconds = 1.5f;

bool StartsLetter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

CommonDialogueUICtrl::CommonDialogueUICtrl() : BaseUI(WindowDef::CommonDialogueUI, PanelType::PanelNormal) {
    mExitAnimation = TransitionType::Fade;
}

void CommonDialogueUICtrl::Bind(Binder& bind) {
    bind(mTxtTips, "TxtTips");
    bind(mObjBg1, "Bg1");
    bind(mObjBg2, "Bg2");
    bind(mObjGoOn, "GoOn");
    bind.Click("BtnBg", {this, &CommonDialogueUICtrl::OnTap});
}

Routine CommonDialogueUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    const auto dialogue = ValidateUIData<DialogueData>(data);
    mObjBg1->SetActive(dialogue->bgType == kDawn);
    mObjBg2->SetActive(dialogue->bgType != kDawn);
    // An earlier routine would otherwise go on writing into the same text.
    mTyping.Stop();
    mTyping = Run(TypeOut(dialogue->content));
}

Routine CommonDialogueUICtrl::TypeOut(std::string text) {
    mIsTyping = true;
    for (std::size_t typed = 1; typed <= text.size(); ++typed) {
        // Cuts only where a UTF-8 letter begins. For "é!", which is 3 bytes, typed 1 is skipped, 2
        // shows "é", and 3 reads the terminating null, which counts as a start and so shows
        // everything.
        if (!StartsLetter(text[typed])) continue;
        // The rest is clear but present, so that the lines break where they will in the end.
        mTxtTips->SetText(fmt::format("{}<color=#13171800>{}</color>", text.substr(0, typed), text.substr(typed)));
        co_await Seconds(kLetterSeconds);
    }
    mIsTyping = false;
    mObjGoOn->SetActive(true);
    co_await Seconds(kLingerSeconds);
    Close();
}

void CommonDialogueUICtrl::OnTap() {
    if (!mIsTyping) Close();
}

}  // namespace dusk
