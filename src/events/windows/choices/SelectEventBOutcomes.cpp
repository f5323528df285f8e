// The page that each outcome of a paged choice event opens.
#include "battle/view/effects/ShakeCamera.h"
#include "battle/view/windows/StartBattleUICtrl.h"
#include "engine/core/Log.h"
#include "events/windows/RandomChangePage.h"
#include "events/windows/choices/SelectEventBUICtrl.h"
#include "events/windows/services/ForgeUICtrl.h"
#include "events/windows/services/RecycleUICtrl.h"
#include "framework/core/Localize.h"
#include "framework/effects/UIEffectCtrl.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "progression/windows/rewards/AwardCardPage.h"
#include "progression/windows/rewards/AwardPropertyPage.h"
#include "progression/windows/rewards/AwardTarotPage.h"
#include "progression/windows/rewards/OutcomeText.h"

namespace dusk {
namespace {

using ChangeType = RandomChangePage::RandomChangeType;
using RecycleType = RecycleUICtrl::RecycleType;

// The title is a localization key and is looked up here; the amount is shown as given, so callers
// pass finished text.
AwardPropertyPage::Param OneLine(const std::string& title, std::string amount) {
    return {.Properties = {{Localize(title), std::move(amount)}}};
}

/// Says why not. The chain then waits, and the player may choose again.
bool IsEnoughCardToAction(ChangeType type) {
    // One card in the filtered pile is enough, however many the outcome asks for.
    if (!GamePlayer::Instance().GetCardPile(CardPileFilter::UpgradableNotTarot).empty()) return true;
    if (auto* page = BaseUI::FindWindow<RandomChangePage>()) page->Close();
    ShowToast(type == ChangeType::Upgrade ? Localize("no_card_can_upgrade") : Localize("no_card_can_change"));
    return false;
}

}  // namespace

// Links a page to the chain: closing it runs the callback, which calls ExecuteResults for the next
// outcome. An outcome that opens no step therefore leaves the chain standing where it is.
template <class Page>
void SelectEventBUICtrl::ShowStep(typename Page::Param data, std::function<void(const typename Page::Result&)> take) {
    ShowPage<Page>(std::move(data), {this, [this, take](const typename Page::Result& result) {
                                         // The result is handed over first, because ExecuteResults
                                         // may open the next page or close the window. The test is
                                         // needed as the default `take` is empty, and calling an
                                         // empty std::function throws.
                                         if (take) take(result);
                                         ExecuteResults();
                                     }});
}

// Only shows the amount; the balance is not changed here. The camera shakes once the page has
// closed, and only for a loss: -30 shakes it, 0 and 30 do not.
void SelectEventBUICtrl::AddGold(int gold, const std::string& title) {
    ShowStep<AwardPropertyPage>(OneLine(title, OutcomeText::Gold(gold)), [gold](const Any&) {
        if (gold < 0) ShakeCamera::Instance().shake();
    });
}

void SelectEventBUICtrl::AddHP(int hp, const std::string& title) {
    AwardPropertyPage::Param page = OneLine(title, OutcomeText::HP(hp));
    // Only a gain plays the recovery effect. At 0 or below the callback stays unset.
    if (hp > 0) page.OnUIShowEffectCallBack = {&UIEffectCtrl::Instance(), &UIEffectCtrl::PlayRecoverEffect};
    ShowStep<AwardPropertyPage>(std::move(page));
}

void SelectEventBUICtrl::UpdateProperty(int id, int val, const std::string& title) {
    ShowStep<AwardPropertyPage>(OneLine(title, OutcomeText::Attribute(id, val)));
}

// The item is granted before the page opens, so the page merely reports it. Cards, tarots and
// artifacts are added on closing instead, since the page's result says which were taken.
void SelectEventBUICtrl::AddItem(int itemID, int number, const std::string& title) {
    GamePlayer::Instance().AddItem(itemID, number);
    ShowStep<AwardPropertyPage>(OneLine(title, OutcomeText::Item(itemID, number)));
}

// The title is read from the current outcome, so it has to be fetched while mResultIndex still
// points at this one, before the page's closing moves the chain on.
void SelectEventBUICtrl::BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) {
    ShowStep<AwardCardPage>({.cardList = std::move(cards),
                             .Abandon = canGiveUp,
                             .Selectable = selectable,
                             .Title = GetTitleByEvent(selectable)},
                            [](const auto& result) { GamePlayer::Instance().AddIntoCardPile(result.selectedCards); });
}

// The offer comes from the player's collection, whatever library the outcome names.
void SelectEventBUICtrl::BonusTarots(std::vector<int>, bool canGiveUp, bool selectable) {
    ShowStep<AwardTarotPage>({.tarotList = GamePlayer::Instance().tarotManager().BattleFirstTarotByProbability(),
                              .Abandon = canGiveUp,
                              .Selectable = selectable,
                              .Title = GetTitleByEvent(selectable)},
                             [](const auto& result) { GamePlayer::Instance().AddIntoCardPile(result.selectedTarots); });
}

// The title arrives with the call here, so GetTitleByEvent is not asked. The unnamed flag is not
// passed to the page.
void SelectEventBUICtrl::BonusAtifact(std::vector<int> artifact, bool, bool selectable, const std::string& title,
                                      int artifacttype) {
    ShowStep<AwardArtifactPage>(
        {.artifactList = std::move(artifact),
         .Selectable = selectable,
         .title = Localize(title),
         .artifactType = artifacttype},
        [](const auto& result) { GamePlayer::Instance().AddArtifactRange(result.selectedArtifact); });
}

// With `selectable` the player picks the cards, free of charge; otherwise RandomChangePage picks
// them. If the check fails, no step opens and mResultIndex stays on this outcome until another tap
// starts a new chain.
void SelectEventBUICtrl::Forge(int number, bool selectable) {
    if (selectable)
        ShowStep<ForgeUICtrl>({.CostMoney = false, .number = number});
    else if (IsEnoughCardToAction(ChangeType::Upgrade))
        ShowStep<RandomChangePage>({.number = number, .type = ChangeType::Upgrade});
}

void SelectEventBUICtrl::RandomCard(int number, bool selectable) {
    if (selectable)
        ShowStep<RecycleUICtrl>({.Type = RecycleType::Change, .number = number, .CostMoney = false});
    else if (IsEnoughCardToAction(ChangeType::Change))
        ShowStep<RandomChangePage>({.number = number, .type = ChangeType::Change});
}

// The random branch goes straight to the page without IsEnoughCardToAction, whose messages cover
// only upgrading and changing.
void SelectEventBUICtrl::RecyleCards(int number, bool selectable) {
    if (selectable)
        ShowStep<RecycleUICtrl>({.Type = RecycleType::Recyle, .number = number, .CostMoney = false});
    else
        ShowStep<RandomChangePage>({.number = number, .type = ChangeType::Recycle});
}

void SelectEventBUICtrl::Fight(int monsterEventID, int pointLV) {
    ShowStep<StartBattleUICtrl>({.MonsterEventID = monsterEventID, .MonsterLV = pointLV});
}

// The outcome's own title wins. Without one, the text depends on whether the player chooses or
// simply receives.
std::string SelectEventBUICtrl::GetTitleByEvent(bool selectable) const {
    const Outcome* outcome = curResult();
    // Null when no chain is loaded or the index has run past its end; the page then gets an empty
    // title.
    if (!outcome) {
        Log::Error("选择事件B表的数据空");
        return {};
    }
    if (!outcome->ResultTitle.empty()) return Localize(outcome->ResultTitle);
    return selectable ? Localize("PLEASE_SELECT_A_CARD") : Localize("RECEIVED_THE_FOLLOWING_CARDS");
}

}  // namespace dusk
