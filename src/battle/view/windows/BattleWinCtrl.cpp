/*
 * Pays for a won battle and lets the player pick rewards. `Active` gathers the fixed card and
 * artifact rewards, pays gold and experience, and lists the options. Rewards run through `Apply`
 * into `EventModel`, which gets this window as receiver; the `Add...` and `Bonus...` methods
 * collect what comes back. Once an option is chosen, or at once if there are none,
 * `ShowRewardPages` shows the collected rewards page by page and closes the window.
 */
#include "battle/view/windows/BattleWinCtrl.h"

#include "engine/core/Log.h"
#include "events/model/EventModel.h"
#include "framework/core/Localize.h"
#include "framework/effects/UIEffectCtrl.h"
#include "framework/widgets/Pictures.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "progression/windows/rewards/AwardCardPage.h"
#include "progression/windows/rewards/OutcomeText.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

// Options of a monster event that artifacts unlock.
constexpr int kExtraGold = 23;
constexpr int kRecover = 24;
constexpr int kHighRecover = 25;

constexpr int kVictoryEffect = 0;

bool IsUnlocked(int option) { return GamePlayer::Instance().IsEventUnLock(EventEnum::Monster, option); }

// The first result alone decides the picture, so an option must have at least one. An option that
// gives gold and then heals gets the gold icon.
std::string_view IconOf(const MonsterAwardTable::Line& option) {
    switch (option.resultList.front().result) {
        case Outcome::Heal:
        case Outcome::HealRatio: return "battle_spoil_heal";
        case Outcome::Gold: return "battle_spoil_gold";
        case Outcome::Attribute:
        case Outcome::AttributeRatio: return "battle_spoil_train";
        default: return "battle_spoil_item";
    }
}

}  // namespace

void BattleWinItem::Bind(Binder& bind) {
    bind(mItemName, "nameText");
    bind(mDesc, "descText");
    bind(mIcon, "Icon");
}

void BattleWinItem::Init(const MonsterAwardTable::Line& data, Delegate<> onSelected) {
    // Points into the table and does not own the row.
    mData = &data;
    mItemName->SetText(Localize(data.title));
    mDesc->SetText(Localize(data.desc));
    UtilExtension::SetSprite(mIcon, IconOf(data));
    // Adds a listener without removing any, so call this once per row.
    GetComponent<Button>()->onClick += std::move(onSelected);
}

void BattleWinCtrl::Bind(Binder& bind) {
    bind(mGrid, "Grid");
    bind(mSelectItem, "item");
    bind(mGlodAndExpGlodText, "GlodAndExpGlodText");
    bind(mCardCountText, "CardCountText");
    bind(mTxtExtralGold, "TxtExtralGold");
    bind(mExpText, "ExpText");
    bind(m_Title, "Title");
    bind(m_Text, "Page/Text");
    bind(chinese_mBattleWin, "chinese_battleWinImange");
    bind(english_mBattleWin, "english_battleWinImange");
    bind.Click("BtnRecover", {this, &BattleWinCtrl::OnRecover});
}

Routine BattleWinCtrl::Active(Any data) {
    const BattleWinConfig config = data.Or(BattleWinConfig{});
    if (!config.EventLine || !config.SelectLine) {
        Log::Error("[BattleWin] with error param!!!!");
        // The close goes through a zero delay and is not made from within `Active`.
        Delay(0, [this] { Close(); });
        co_return;
    }

    // The same battle won at the same place offers the same things.
    GamePlayer::Instance().SetRandomSeed(0);
    // The collectors only append, so whatever an earlier battle left must go before `InitAwardID`
    // starts to fill them.
    mAwardProperty.Properties.clear();
    mBonusCards.clear();
    mArtifacts.clear();
    InitAwardID(*config.EventLine);
    PayGoldAndExp(*config.SelectLine);
    InitFramOption();

    m_Title->SetText(Localize("Localization_8"));
    m_Text->SetText(Localize("Localization_9"));
    chinese_mBattleWin->SetActive(UtilExtension::IsChinese());
    english_mBattleWin->SetActive(!UtilExtension::IsChinese());
    GetComponent<Animator>()->SetTrigger("show");
    UIEffectCtrl::Instance().PlayEffectByConfig(GetNode(), kVictoryEffect);
    // With nothing to choose, `Selected` will never run, so the pages start from here.
    if (mAwardLineList.empty()) Run(ShowRewardPages());
}

void BattleWinCtrl::Hide() {
    BaseUI::Hide();
    // Artifacts that act on a win fire as the window goes, after gold and experience have been
    // paid in `Active`.
    GamePlayer::Instance().TriggerArtifact(TriggerEnum::Win);
}

void BattleWinCtrl::InitAwardID(const MonsterEventTable::Line& event) {
    const MonsterAwardTable& awards = Table<MonsterAwardTable>();
    // The better recovery wins if both are unlocked; with neither, the plain options are offered.
    // These lines are only offered, not applied.
    mAwardLineList = awards.GetLineByID(IsUnlocked(kHighRecover) ? event.HighRecoverGatherID
                                        : IsUnlocked(kRecover)   ? event.RecoverGatherID
                                                                 : event.AwardGatherID);
    for (const int gather : {event.CardGatherID, event.ArtifactGatherID}) {
        // Cards and artifacts are no option: they are applied at once, the first result of each
        // line, and wait in the lists for their pages.
        for (const MonsterAwardTable::Line* line : awards.GetLineByID(gather)) Apply(line->resultList.front());
    }
}

void BattleWinCtrl::PayGoldAndExp(const MonsterSelectTable::Line& group) {
    GamePlayer& player = GamePlayer::Instance();
    const int share = IsUnlocked(kExtraGold) ? player.GetEventParam(EventEnum::Monster, kExtraGold) : 0;
    // The share counts in ten-thousandths and the result is cut to a whole number: a share of 2500
    // on 50 gold gives 125000 / 10000 = 12. When the option is locked the share is 0, and so is
    // the extra.
    const int extra = share * group.GetGold / 10000;

    mGlodAndExpGlodText->SetText(std::to_string(group.GetGold));
    mTxtExtralGold->SetText(fmt::format("+{}", extra));
    mTxtExtralGold->SetActive(IsUnlocked(kExtraGold));
    mExpText->SetText(fmt::format("x {}", group.GetExp));
    mCardCountText->SetText("x 1");

    // Paid on opening and not on a choice, so no later step may pay it again.
    player.AddGold(group.GetGold + extra);
    player.AddExp(group.GetExp);
}

void BattleWinCtrl::InitFramOption() {
    mGridChildList.clear();
    for (const MonsterAwardTable::Line* option : mAwardLineList) {
        const Ref<BattleWinItem> row = ComUtil::CloneTransform(mSelectItem, mGrid)->AddComponent<BattleWinItem>();
        // The callback keeps the pointer to the table row, which must stay valid as long as the
        // row can be clicked.
        row->Init(*option, {this, [this, option] { Selected(*option); }});
        row->SetActive(true);
        mGridChildList.push_back(row);
    }
}

void BattleWinCtrl::Selected(const MonsterAwardTable::Line& option) {
    // Every row is switched off first, so that a second click can't apply another option.
    for (const Ref<BattleWinItem>& row : mGridChildList) row->InteractableBtn(false);
    GetComponent<Animator>()->SetTrigger("hide");
    for (const MonsterAwardTable::Result& result : option.resultList) {
        // A result of 0 ends the list: with gold, heal, 0 the first two are applied and anything
        // after the 0 is ignored.
        if (result.result == 0) break;
        Apply(result);
    }
    Run(ShowRewardPages());
}

void BattleWinCtrl::OnRecover() {
    // Paid before the page opens; the page only reports it.
    GamePlayer::Instance().AddHP(mRecoverHP);
    AwardPropertyPage::AwardPropertyData page{.showBlack = false};
    page.Properties.push_back({.desc = Localize("battle_recover_title"), .info = fmt::format("HP + {}", mRecoverHP)});
    ShowPage<AwardPropertyPage>(page, {this, &BattleWinCtrl::Close});
}

void BattleWinCtrl::Apply(const MonsterAwardTable::Result& result) {
    const Outcome outcome{.ResultTitle = result.resultTitle,
                          .ResultType = result.result,
                          .ResultParam1 = result.param1,
                          .ResultParam2 = result.param2};
    // Passing `*this` is what brings the outcome back to the collecting methods further down.
    EventModel::ParseResult(outcome, *this);
}

Wait BattleWinCtrl::PageClosed() {
    // The flag is raised here and lowered by the callback of the open page, so each page needs its
    // own call. Without the wait the pages would open on top of each other.
    waitForNextStage = true;
    return Until([this] { return !waitForNextStage; });
}

// Shows up to three pages in a fixed order: properties, cards, artifacts. A page with nothing to
// show is skipped, and with all three empty the window closes after one frame.
Routine BattleWinCtrl::ShowRewardPages() {
    co_await NextFrame();
    if (!mAwardProperty.Properties.empty()) {
        ShowPage<AwardPropertyPage>(mAwardProperty, {this, [this] { waitForNextStage = false; }});
        co_await PageClosed();
    }
    if (!mBonusCards.empty()) {
        AwardCardPage::AwardCardData page;
        page.cardList = mBonusCards;
        page.Abandon = true;
        page.Selectable = true;
        page.showBlack = false;
        page.Title = Localize("PLEASE_SELECT_A_CARD");
        ShowPage<AwardCardPage>(page, {this, [this](const AwardCardPage::Result& chosen) {
                                           // The chosen cards join the deck before the flag falls,
                                           // so they are there when the next page opens.
                                           GamePlayer::Instance().AddIntoCardPile(chosen.selectedCards);
                                           waitForNextStage = false;
                                       }});
        co_await PageClosed();
    }
    if (!mArtifacts.empty()) {
        AwardArtifactPage::AwardArtifacrData page;
        page.artifactList = mArtifacts;
        page.Selectable = true;
        page.title = Localize("battlechoice_10005_succee1");
        page.artifactType = Outcome::ArtifactsChosen;
        ShowPage<AwardArtifactPage>(page, {this, [this](const AwardArtifactPage::Result& chosen) {
                                               // As with the cards, only what was picked is given;
                                               // the rest of the list is dropped.
                                               GamePlayer::Instance().AddArtifactRange(chosen.selectedArtifact);
                                               waitForNextStage = false;
                                           }});
        co_await PageClosed();
    }
    Close();
}

// Adds text for the property page and gives the player nothing by itself.
void BattleWinCtrl::AddLine(std::string_view titleKey, std::string info) {
    mAwardProperty.Properties.push_back({.desc = Localize(titleKey), .info = std::move(info)});
}

void BattleWinCtrl::BonusCards(std::vector<int> cards, bool, bool) {
    // Appended, because several results may bring cards, and they are all offered on one page.
    mBonusCards.insert(mBonusCards.end(), cards.begin(), cards.end());
}

void BattleWinCtrl::BonusAtifact(std::vector<int> artifact, bool, bool, const std::string&, int) {
    mArtifacts.insert(mArtifacts.end(), artifact.begin(), artifact.end());
}

// This and the next two methods only record a line; the player's values are not changed here.
void BattleWinCtrl::AddHP(int hp, const std::string& title) { AddLine(title, OutcomeText::HP(hp)); }

void BattleWinCtrl::AddGold(int gold, const std::string& title) { AddLine(title, OutcomeText::Gold(gold)); }

void BattleWinCtrl::UpdateProperty(int id, int val, const std::string& title) {
    AddLine(title, OutcomeText::Attribute(id, val));
}

void BattleWinCtrl::AddItem(int itemID, int number, const std::string& title) {
    std::string info = OutcomeText::Item(itemID, number);
    // An item without a text is neither given nor listed.
    if (info.empty()) return;
    // Unlike cards and artifacts, items need no pick and are given straight away.
    GamePlayer::Instance().AddItem(itemID, number);
    AddLine(title, std::move(info));
}

}  // namespace dusk
