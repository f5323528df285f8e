#pragma once

#include "framework/windows/BaseUI.h"
#include "player/backend/Mail.h"

namespace dusk {

class LinkOpener;
class Text;

/// One whole mail. Showing it reports it as read; a reward is claimed from the back end, which is where it is paid.
class AnnouncementDetailUICtrl : public BaseUI {
public:
    using Param = Mail;

    AnnouncementDetailUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    Ref<Text> mTxtADTitle;
    Ref<Text> mTxtExpireTime;
    Ref<Text> mTxtContent;
    Ref<LinkOpener> mLinks;
    Ref<Node> mAward;
    std::string mEmailID;
};

}  // namespace dusk
