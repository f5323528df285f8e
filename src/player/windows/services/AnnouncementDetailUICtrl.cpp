/*
 * Displays the mail passed in as the window's data and tells the back end about it. Active copies
 * the id into mEmailID, which both the read report and the reward button use.
 */
#include "player/windows/services/AnnouncementDetailUICtrl.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "player/backend/NetManager.h"
#include "player/windows/services/LinkOpener.h"

namespace dusk {
namespace {

// The id of a link is itself the address to open.
void OpenLink(const std::string& id, const std::string&) {
    Log::Debug("linkID:{}", id);
    Platform::Current().OpenUrl(id);
}

}  // namespace

AnnouncementDetailUICtrl::AnnouncementDetailUICtrl() : BaseUI(WindowDef::AnnouncementDetailUI, PanelType::PanelPopUp) {
    mEnterAnimation = TransitionType::Fade;
    mBackgroundType = BackgroundType::Blur;
}

void AnnouncementDetailUICtrl::Bind(Binder& bind) {
    bind(mTxtADTitle, "TxtADTitle");
    bind(mTxtExpireTime, "TxtExpireTime");
    bind(mTxtContent, "TxtContent");
    // The same node is bound twice: as the text to fill, and as the opener that handles taps on
    // its links.
    bind(mLinks, "TxtContent");
    bind(mAward, "Award");
    mLinks->OnClickCallBack = {this, OpenLink};
    // Reads mEmailID at the tap, since it is Active that sets it.
    bind.Click("BtnGainAward", {this, [this] { NetManager::Instance().RequestEMailReward(mEmailID); }});
    bind.Click("BtnClose", {this, &BaseUI::Close});
}

Routine AnnouncementDetailUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    const auto mail = ValidateUIData<Mail>(data);
    mEmailID = mail->id;
    mTxtADTitle->SetText(mail->title);
    mTxtExpireTime->SetText(mail->startTime);
    mTxtContent->SetText(mail->content);
    mAward->SetActive(mail->hasReward);
    NetManager::Instance().RequestEMailReaded(mEmailID);
}

}  // namespace dusk
