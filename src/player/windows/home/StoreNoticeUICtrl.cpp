#include "player/windows/home/StoreNoticeUICtrl.h"

#include "engine/text/Text.h"

namespace dusk {

void StoreNoticeUICtrl::Bind(Binder& bind) {
    bind(mTxtMessage, "TxtMessage");
    bind.Click("BtnOk", {this, &BaseUI::Close});
}

Routine StoreNoticeUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    mTxtMessage->SetText(data.Or(std::string()));
}

}  // namespace dusk
