/*
 * Steps through a list of messages, with mShown as the index of the one on screen.
 */
#include "player/windows/home/StoreNoticeUICtrl.h"

#include "engine/text/Text.h"

namespace dusk {

void StoreNoticeUICtrl::Bind(Binder& bind) {
    bind(mTxtMessage, "TxtMessage");
    bind.Click("BtnOk", {this, &StoreNoticeUICtrl::OnOk});
}

Routine StoreNoticeUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mMessages = data.Or(Param());
    mShown = 0;
    mTxtMessage->SetText(mMessages.empty() ? std::string() : mMessages.front());
}

// With two messages, the first press shows index 1 and the second reaches 2 and closes. An empty
// list closes on the first press.
void StoreNoticeUICtrl::OnOk() {
    if (++mShown >= mMessages.size()) return Close();
    mTxtMessage->SetText(mMessages[mShown]);
}

}  // namespace dusk
