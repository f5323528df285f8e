/*
 * Turns SHOW_TIPS messages into short animated toasts. OnShowTips unpacks the message and ShowTips
 * clones the template, sizes it to its text and starts its animation, while mLastTip keeps the
 * clone so that the next toast can remove it.
 */
#include "player/windows/home/TipsUICtrl.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {
namespace {

constexpr float kStandSeconds = 0.7f;
constexpr float kRise = 100;
constexpr float kBackingHeight = 100;
/// Each side: the outline, and the ink of a letter that runs past its advance, lie outside the text's width.
constexpr float kInkRoom = 8;

}  // namespace

TipsUICtrl::TipsUICtrl() : BaseUI(WindowDef::TipsUI, PanelType::PanelTips) {
    mInStack = false;
    mDontDestory = true;
}

void TipsUICtrl::Bind(Binder& bind) {
    bind(mCloneTips, "TipsItem");
    AttachListener(MsgDef::SHOW_TIPS, {this, &TipsUICtrl::OnShowTips});
}

// A message without text is ignored, and one without a time fades for 1 second.
void TipsUICtrl::OnShowTips(int, const Any& text, const Any& flyTime) {
    if (!text.HasValue()) return;
    ShowTips(*ValidateUIData<std::string>(text), flyTime.HasValue() ? *ValidateUIData<float>(flyTime) : 1);
}

void TipsUICtrl::ShowTips(const std::string& content, float flyTime) {
    // A finished toast is only deactivated, so this also removes one that has already faded.
    if (mLastTip) mLastTip->DestroyNow();
    const Ref<Node> tip = mLastTip = ComUtil::CloneTransform(mCloneTips, mCloneTips->Parent());

    const Ref<Text> text = tip->Find("TxtTips")->GetComponent<Text>();
    text->SetText(content);
    // The width is measured after the text is set. A text 200 wide gets a backing of 200 + 2 * 8 =
    // 216.
    text->GetNode()->Parent()->SetSize({text->PreferredWidth() + 2 * kInkRoom, kBackingHeight});
    tip->SetActive(true);

    // The fade and the rise run together after the wait, so a toast with the default time lasts
    // 0.7 + 1 = 1.7 seconds.
    Sequence(tip)
        .AppendInterval(kStandSeconds)
        .Append(tip->GetComponent<CanvasGroup>()->FadeTo(0, flyTime))
        .Join(tip->LocalMoveYTo(tip->LocalPosition().y + kRise, flyTime))
        .AppendCallback([tip] { tip->SetActive(false); });
}

}  // namespace dusk
