/*
 * Offers the tower mission of the player's current layer, takes its price or starts its battle,
 * and then raises the layer. A click goes through OnOptionSelected to StartBattle or ShowResults,
 * and both ways end in FinishLayer, which announces the layer, saves and closes. For a reward,
 * EventModel::ParseResult reports through the overridden interface methods, which collect cards,
 * artifacts, texts and a recycle count. ShowNextAward then opens a page for each kind until none
 * is left.
 */
#include "events/windows/judgment/BabelSelectEventUICtrl.h"

#include "battle/view/windows/StartBattleUICtrl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "events/model/EventModel.h"
#include "events/windows/RandomChangePage.h"
#include "events/windows/services/ServiceWindow.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "progression/windows/rewards/AwardCardPage.h"
#include "progression/windows/rewards/OutcomeText.h"
#include "tables/EventTextTables.h"

namespace dusk {
namespace {

constexpr float kHideSeconds = 0.5f;
constexpr int kGuardLevel = 1;

}  // namespace

void BabelSelectEventItem::Bind(Binder& bind) {
    bind(mItemName, "nameText");
    bind(mDesc, "descText");
    // The lambda reads mData and mCtrl at the click, not at binding, so Active may fill them in
    // after Bind.
    GetComponent<Button>()->onClick += {this, [this] { mCtrl->OnOptionSelected(*mData); }};
}

void BabelSelectEventItem::FillView() {
    mItemName->SetText(Localize(mData->Button1));
    mDesc->SetText(Localize(mData->Button2));
}

BabelSelectEventUICtrl::BabelSelectEventUICtrl() : BaseUI(WindowDef::BabelSelectEventUI, PanelType::PanelPopUp) {
    mEnterAnimation = mExitAnimation = TransitionType::Fade;
}

void BabelSelectEventUICtrl::Bind(Binder& bind) {
    bind(mBtnExit, "BtnExit");
    // This and the next binding name the same node: the button is needed to switch clicks off, the
    // item component to carry the mission.
    bind(mBtnItem, "item");
    bind.Add(mSelectItem, "item");
    bind(mTxtTitle, "TxtTitle");
    bind(mTxtContent, "TxtContent");
    bind(mTxtNeed, "TxtNeed");
    bind.Click("BtnExit", {this, &BabelSelectEventUICtrl::Close});
    mUIAnimatior = GetComponent<Animator>();
}

Routine BabelSelectEventUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    GamePlayer& player = GamePlayer::Instance();
    // Back from the mission's battle, the window only waits for the rewards to end.
    if (player.IsBabelTowerBattle) {
        UnInteractableBtns();
        co_return;
    }

    player.SetRandomSeed(0);
    const Line* mission = Table<Level3BabelTowerMissionTable>().GetLineByID(player.GetBabelTowerLayer());
    if (!mission) {
        Log::Error("[BabelSelectEventUICtrl] no mission for layer {}", player.GetBabelTowerLayer());
        Close();
        co_return;
    }
    mTxtTitle->SetText(Localize(mission->Title));
    mTxtContent->SetText(Localize(mission->Content));
    mTxtNeed->SetText(Localize(mission->Mission));
    // FillView and the click handler dereference mData unchecked, so it is set before the item is
    // shown.
    mSelectItem->mData = mission;
    mSelectItem->mCtrl = this;
    mSelectItem->SetActive(true);
    mUIAnimatior->SetTrigger("show");
}

void BabelSelectEventUICtrl::Hide() {
    BaseUI::Hide();
    // The reward methods append to these lists, so leftovers would turn up among the next
    // mission's rewards.
    mBonusCards.clear();
    mArtifacts.clear();
    mInfoContainer.clear();
    mRecycleCardNum = 0;
    GamePlayer::Instance().TriggerArtifact(TriggerEnum::Win);
}

void BabelSelectEventUICtrl::OnOptionSelected(const Line& line) {
    // This check also takes the price, so the buttons lock right after it passes, or a second
    // click would pay again. A refusal leaves them usable, and the player can still exit.
    if (!JudgementCondition(line)) return;
    UnInteractableBtns();
    if (static_cast<BabelEventType>(line.RequestType) == BabelEventType::Battle) {
        StartBattle(line);
    } else {
        Run(ShowResults(line.ResultID));
    }
}

// RequestParam changes its meaning with RequestType: here it is the gold or HP to pay, in
// StartBattle the first argument of the battle page. With 50 HP, a price of 60 is refused and
// nothing is taken. The types without a price simply pass.
bool BabelSelectEventUICtrl::JudgementCondition(const Line& line) {
    GamePlayer& player = GamePlayer::Instance();
    const auto request = static_cast<BabelEventType>(line.RequestType);
    if (request == BabelEventType::DeductGold) {
        if (!CheckGold(line.RequestParam)) return false;
        player.AddGold(-line.RequestParam);
    } else if (request == BabelEventType::DeductHP) {
        if (player.HP.Value() < line.RequestParam) {
            ShowToast(Localize("Localization_34"));
            return false;
        }
        player.AddHP(-line.RequestParam);
    }
    return true;
}

void BabelSelectEventUICtrl::UnInteractableBtns() { mBtnItem->interactable = mBtnExit->interactable = false; }

void BabelSelectEventUICtrl::StartBattle(const Line& line) {
    // Set before the page opens: if Active runs again while the flag is up, it locks the buttons
    // instead of offering the mission anew.
    GamePlayer::Instance().IsBabelTowerBattle = true;
    ShowPage<StartBattleUICtrl>({line.RequestParam, kGuardLevel}, {this, &BabelSelectEventUICtrl::OnBattleOver});
}

void BabelSelectEventUICtrl::OnBattleOver() {
    // Cleared before FinishLayer closes the window, so that the next opening offers a mission
    // again.
    GamePlayer::Instance().IsBabelTowerBattle = false;
    GamePlayer::Instance().UpdateBabelTowerLayer();
    FinishLayer();
}

Routine BabelSelectEventUICtrl::ShowResults(int gather) {
    mUIAnimatior->SetTrigger("hide");
    co_await Seconds(kHideSeconds);

    // The layer rises before anything is saved, or quitting on a reward page would earn the reward again.
    GamePlayer::Instance().UpdateBabelTowerLayer();
    const auto drawn = Table<RandomDivinationTable>().SelectLine(gather);
    if (drawn.empty()) {
        Log::Error("[BabelSelectEventUICtrl] gather {} has no result", gather);
        // The price is paid and the layer raised by now, so a missing result still finishes the
        // layer, only without a reward.
        FinishLayer();
        co_return;
    }
    // The texts are read right after this call, so the reports have to arrive before it returns.
    // An outcome of cards or artifacts alone adds no text, and the page then shows its title over
    // an empty line.
    EventModel::ParseResult(drawn.front()->ToOutcome(), *this);
    const std::string info = mInfoContainer.empty() ? "" : mInfoContainer.front();
    ShowPage<AwardPropertyPage>({.Properties = {{Localize(drawn.front()->ResultTitle), info}}, .showBlack = false},
                                {this, &BabelSelectEventUICtrl::ShowNextAward});
}

// Each page's callback leads back here, in the order cards, artifacts, recycling, finish. With 3
// cards and 1 artifact, the first call shows the cards, the second the artifact, and the third
// finishes the layer. The save at the top records what the previous page gave before the next one
// opens.
void BabelSelectEventUICtrl::ShowNextAward() {
    GamePlayer::Instance().SaveGameData();
    if (!mBonusCards.empty()) {
        const auto take = [this](const AwardCardPage::Result& result) {
            GamePlayer::Instance().AddIntoCardPile(result.selectedCards);
            ShowNextAward();
        };
        // The exchange empties the list while handing it over; if it stayed full, the callback
        // would show the same cards again without end.
        ShowPage<AwardCardPage>({.cardList = std::exchange(mBonusCards, {}),
                                 .Abandon = true,
                                 .Selectable = true,
                                 .Title = Localize("PLEASE_SELECT_A_CARD"),
                                 .showBlack = false},
                                {this, take});
    } else if (!mArtifacts.empty()) {
        const auto take = [this](const AwardArtifactPage::Result& result) {
            GamePlayer::Instance().AddArtifactRange(result.selectedArtifact);
            ShowNextAward();
        };
        ShowPage<AwardArtifactPage>(
            {std::exchange(mArtifacts, {}), true, Localize("battlechoice_10005_succee1"), Outcome::ArtifactsChosen},
            {this, take});
    } else if (mRecycleCardNum > 0) {
        ShowPage<RandomChangePage>({std::exchange(mRecycleCardNum, 0), RandomChangePage::RandomChangeType::Recycle},
                                   {this, &BabelSelectEventUICtrl::ShowNextAward});
    } else {
        FinishLayer();
    }
}

// The layer must be raised before this call, so that the save comes after it; OnBattleOver and
// ShowResults see to that.
void BabelSelectEventUICtrl::FinishLayer() {
    DispatchMessage(MsgDef::BABEL_BUILD_SUCCESSED);
    GamePlayer::Instance().SaveGameData();
    Close();
}

// Appends, so reports of {1, 2} and then {3} make one page of three cards.
void BabelSelectEventUICtrl::BonusCards(std::vector<int> cards, bool, bool) {
    mBonusCards.insert(mBonusCards.end(), cards.begin(), cards.end());
}

void BabelSelectEventUICtrl::BonusAtifact(std::vector<int> artifact, bool, bool, const std::string&, int) {
    mArtifacts.insert(mArtifacts.end(), artifact.begin(), artifact.end());
}

// Only writes the text for the reward page; the player's HP is not touched here.
void BabelSelectEventUICtrl::AddHP(int hp, const std::string&) { mInfoContainer.push_back(Localize("10000", hp)); }

void BabelSelectEventUICtrl::AddExp(int val) { mInfoContainer.push_back(OutcomeText::Experience(val)); }

void BabelSelectEventUICtrl::AddGold(int gold, const std::string&) {
    mInfoContainer.push_back(Localize("10002", gold));
}

// Unlike the other pages, the tower counts no change as a gain.
void BabelSelectEventUICtrl::UpdateProperty(int id, int val, const std::string&) {
    mInfoContainer.push_back(Localize(val < 0 ? "10004" : "10003", val, OutcomeText::AttributeName(id)));
}

void BabelSelectEventUICtrl::AddItem(int itemID, int number, const std::string&) {
    // Unlike the gold and HP methods, this one changes the player itself besides writing its text.
    GamePlayer::Instance().AddItem(itemID, number);
    mInfoContainer.push_back(OutcomeText::Item(itemID, number));
}

}  // namespace dusk
