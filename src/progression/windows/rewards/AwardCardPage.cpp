/*
 * Turns the opener's card offer into the terms that CardRewardPage works with, and supplies the
 * card faces.
 */
#include "progression/windows/rewards/AwardCardPage.h"

#include "framework/core/WindowDef.h"
#include "progression/windows/rewards/RewardItem.h"

namespace dusk {

AwardCardPage::AwardCardPage() : CardRewardPage(WindowDef::AwardCardPage, PanelType::PanelPopUp) {}

Routine AwardCardPage::Active(Any data) {
    co_await BaseUI::Active(data);
    const auto offer = ValidateUIData<Param>(data);
    // Terms is filled by position, Abandon before Selectable; both are bools, so a swap would
    // still compile.
    Accept({offer->cardList, offer->Abandon, offer->Selectable, offer->Title, offer->showBlack});
}

Ref<RewardItem> AwardCardPage::AddItemView(Node& node) const { return node.AddComponent<AwardCardCommonItem>(); }

}  // namespace dusk
