/*
 * Waits out an optional animation, applies a set of outcomes and then shows the rewards one page
 * after another. Each outcome goes through EventModel::ParseResult, which calls back into this
 * page's reward methods. Those gather cards, text lines and artifacts in the members, and AddItem
 * also grants its item. ShowUpUI then shows one gathered kind at a time and is called again when
 * the card or text page is done; after the artifacts, or with nothing left, the page closes.
 */
#include "events/windows/DivinationPage.h"

#include "engine/core/Log.h"
#include "events/model/EventModel.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/WindowDef.h"
#include "framework/effects/UIEffectCtrl.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "progression/windows/rewards/OutcomeText.h"
#include "tables/Extend/RandomDivinationTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

DivinationPage::DivinationPage() : BaseUI(WindowDef::DivinationUI, PanelType::PanelPopUp) {}

void DivinationPage::Bind(Binder& bind) { bind(mEffectRoot, "EffectRoot"); }

Routine DivinationPage::Active(Any data) {
    if (!data.Is<Param>()) Log::Error("[DivinationPage] must show with DivinationConfig!!!");
    // Data of another type is logged and replaced by an empty config, which has no outcomes, so
    // the page simply closes again.
    const Param config = data.Or(Param{});
    mEffectRoot->SetActive(config.WithAnimation);
    co_await BaseUI::Active(data);
    // Started without being awaited, so that Active can finish while Divine waits. Divine takes
    // its config by value because it outlives this coroutine's local one.
    Run(Divine(config));
}

Routine DivinationPage::Divine(DivinationConfig config) {
    if (config.WithAnimation) SoundManager::Instance().PlayDivinationEffectSound();
    // Even without the animation, this page must have started before another covers it.
    co_await Seconds(config.WithAnimation ? 3.6f : 0);

    mTextAwards.clear();
    mCardBonus.reset();
    mArtifacts.clear();
    mIsShowAddHpEffect = false;
    for (const Outcome& outcome : config.AppendResult) Apply(outcome);
    if (config.ID != 0) {
        for (const auto* line : Table<RandomDivinationTable>().SelectLine(config.ID)) Apply(line->ToOutcome());
    }
    ShowUpUI();
}

void DivinationPage::Apply(const Outcome& outcome) {
    // Must be set before ParseResult, since AddExp and BonusCards are given no title and read this
    // one.
    mTitle = outcome.ResultTitle;
    EventModel::ParseResult(outcome, *this);
}

void DivinationPage::ShowUpUI() {
    if (mCardBonus) {
        // The exchange empties the member before the page opens. Otherwise the ShowUpUI call that
        // follows would find the same cards and show them again.
        ShowPage<AwardCardPage>(*std::exchange(mCardBonus, {}),
                                {this, [this](const AwardCardPage::Result& taken) {
                                     // Cards enter the pile only now, once the player's choice is
                                     // known.
                                     GamePlayer::Instance().AddIntoCardPile(taken.selectedCards);
                                     ShowUpUI();
                                 }});
    } else if (!mTextAwards.empty()) {
        AwardPropertyPage::Param lines;
        lines.Properties = std::exchange(mTextAwards, {});
        if (mIsShowAddHpEffect)
            lines.OnUIShowEffectCallBack = {&UIEffectCtrl::Instance(), &UIEffectCtrl::PlayRecoverEffect};
        ShowPage<AwardPropertyPage>(lines, {this, &DivinationPage::ShowUpUI});
    } else if (!mArtifacts.empty()) {
        const AwardArtifactPage::Param offer{std::exchange(mArtifacts, {}), true,
                                             Localize("battlechoice_10005_succee1"), Outcome::ArtifactsChosen};
        ShowPage<AwardArtifactPage>(offer, {this, [this](const AwardArtifactPage::Result& taken) {
                                                GamePlayer::Instance().AddArtifactRange(taken.selectedArtifact);
                                                Close();
                                            }});
    } else {
        Close();
    }
}

void DivinationPage::AddTextAwards(const std::string& descKey, std::string info) {
    mTextAwards.push_back({Localize(descKey), std::move(info)});
}

void DivinationPage::AddGold(int gold, const std::string& title) { AddTextAwards(title, OutcomeText::Gold(gold)); }

void DivinationPage::UpdateProperty(int id, int val, const std::string& title) {
    AddTextAwards(title, OutcomeText::Attribute(id, val));
}

void DivinationPage::AddExp(int val) { AddTextAwards(mTitle, OutcomeText::Experience(val)); }

void DivinationPage::AddHP(int hp, const std::string& title) {
    AddTextAwards(title, OutcomeText::HP(hp));
    mIsShowAddHpEffect = hp > 0;
}

void DivinationPage::BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) {
    mCardBonus = AwardCardPage::Param{std::move(cards), canGiveUp, selectable, Localize(mTitle)};
}

void DivinationPage::AddItem(int itemID, int number, const std::string& title) {
    GamePlayer::Instance().AddItem(itemID, number);
    AddTextAwards(title, OutcomeText::Item(itemID, number));
}

// Artifacts of several outcomes join one offer. The flags, title and type passed in are ignored,
// as ShowUpUI sets its own for the whole offer.
void DivinationPage::BonusAtifact(std::vector<int> artifact, bool, bool, const std::string&, int) {
    mArtifacts.insert(mArtifacts.end(), artifact.begin(), artifact.end());
}

}  // namespace dusk
