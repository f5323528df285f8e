#pragma once

#include "framework/windows/BaseUI.h"
#include "player/backend/Mail.h"

namespace dusk {

/// Lists the system mail. A tap on a row opens that mail.
class AnnouncementUICtrl : public BaseUI {
public:
    using Param = MailList;

    AnnouncementUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    Ref<Node> mTrsfADItem;
    Ref<Node> mGrid;
};

}  // namespace dusk
