/*
 * Shows the awards and the punishment of one soul and, once it is confirmed, applies its outcomes
 * and presents them. `ParseResult` hands each outcome line to `EventModel` with this window as the
 * receiver. The overrides collect cards, artifacts and text entries, while card services open at
 * once. `WaitForAwardsShow` then shows the cards, the artifacts and, after a running service has
 * closed, the text entries, before it saves and closes. It polls two flags frame by frame, which
 * the callbacks of the opened pages clear.
 */
#include "progression/windows/start/OccupationDetailUI.h"

#include "engine/text/Text.h"
#include "events/model/EventModel.h"
#include "events/windows/RandomChangePage.h"
#include "events/windows/services/ForgeUICtrl.h"
#include "events/windows/services/RecycleUICtrl.h"
#include "framework/core/Localize.h"
#include "framework/windows/ViewBehaviour.h"
#include "player/state/GamePlayer.h"
#include "progression/windows/rewards/AwardArtifactPage.h"
#include "progression/windows/rewards/OutcomeText.h"
#include "tables/CardTables.h"
#include "tables/Extend/RandomDivinationTable.Extend.h"

namespace dusk {

/// A row: an award, a punishment, or the note that there is none.
class OccupationDetailUI::SoulAwardItem : public ViewBehaviour {
public:
    void RefreshUI(const SoulAwardTable::SoulAwardData& award) { Show(award.Title, award.Desc, Color::Rgb(0x8CC649)); }
    void RefreshUI(const SoulAwardTable::SoulPunishData& cost) { Show(cost.Title, cost.Desc, Color::Rgb(0xEF3C00)); }
    void Empty(bool punish) {
        SetFilled(false);
        mTxtEmpty->SetText(
            Localize(punish ? "OccupationDetailUI_Soul_Empty_Punish" : "OccupationDetailUI_Soul_Empty_Award"));
    }

private:
    void Bind(Binder& bind) override {
        bind(mObjLine, "line");
        bind(mTxtTitle, "TxtTitle");
        bind(mTxtDetail, "TxtDetail");
        bind(mTxtEmpty, "TxtEmpty");
    }
    void Show(const std::string& title, const std::string& desc, Color color) {
        SetFilled(true);
        mTxtTitle->SetText(Localize(title));
        mTxtTitle->color = color;
        mTxtDetail->SetText(Localize(desc));
    }
    // The line, title and detail show together or give way to the empty note, so a row reused for
    // another soul keeps nothing of the last one.
    void SetFilled(bool filled) {
        mObjLine->SetActive(filled);
        mTxtTitle->SetActive(filled);
        mTxtDetail->SetActive(filled);
        mTxtEmpty->SetActive(!filled);
    }

    Ref<Node> mObjLine;
    Ref<Text> mTxtTitle, mTxtDetail, mTxtEmpty;
};

void OccupationDetailUI::Bind(Binder& bind) {
    bind(mTxtDesc, "TxtDesc");
    bind(mTrsfParent, "Grids");
    bind.Click("BtnConfirm", {this, &OccupationDetailUI::OnBtnConfirmClick});
}

void OccupationDetailUI::OnUIInit() {
    BaseUI::OnUIInit();
    mListItem.clear();
    // Each child of the grid becomes a row, in child order. `ShowUI` needs a row for each award
    // and one more for a punishment, since `at` throws past the end.
    for (const Ref<Node>& row : mTrsfParent->Children()) mListItem.push_back(row->AddComponent<SoulAwardItem>());
    mListData = Table<SoulAwardTable>().GetLines();
    mSoul = nullptr;
    mIsTaken = mIsDoingSomething = mWaitForNextStage = false;
}

Routine OccupationDetailUI::Active(Any data) {
    co_await BaseUI::Active(data);
    // Keeps a later activation from swapping `mSoul` while the confirmed one is being applied.
    if (mIsTaken) co_return;
    mSoul = mListData.at(*ValidateUIData<int>(data));
    GamePlayer::Instance().SaveGameData();
    if (mSoul) ShowUI();
}

void OccupationDetailUI::ShowUI() {
    mTxtDesc->SetText(Localize(mSoul->Desc));
    // All rows start out as missing awards; then the awards fill them from the top and the
    // punishment takes the row right after. With two awards and four rows, rows 0 and 1 hold
    // awards, row 2 the punishment, and row 3 keeps the award note. Without a punishment, the last
    // row says so.
    for (const Ref<SoulAwardItem>& row : mListItem) row->Empty(false);
    std::size_t next = 0;
    for (const auto& award : mSoul->AwardList) mListItem.at(next++)->RefreshUI(award);
    if (mSoul->PunishData)
        mListItem.at(next)->RefreshUI(*mSoul->PunishData);
    else
        mListItem.back()->Empty(true);
}

void OccupationDetailUI::OnBtnConfirmClick() {
    // The first confirm raises the flag, so a second click returns here and the outcomes are
    // applied once. With no soul set, the flag is left alone.
    if (!mSoul || std::exchange(mIsTaken, true)) return;
    Item("Panel")->SetActive(false);
    ParseResult();
    Run(WaitForAwardsShow());
}

// The first award and the punishment lead to lines of the divination table; the second award, if
// there is one, works on the card pile instead.
void OccupationDetailUI::ParseResult() {
    mTextAwards.clear();
    mArtifacts.clear();
    mCardBonus.reset();

    const auto& gathers = Table<RandomDivinationTable>();
    Lines<RandomDivinationLine> lines;
    // The soul must have at least one award, as `at(0)` throws on an empty list. A first result of
    // 0 or less adds no lines; the punishment's lines go in after the award's and are applied
    // last.
    if (const int gather = mSoul->AwardList.at(0).Result[0]; gather > 0) lines = gathers.SelectLine(gather);
    if (mSoul->PunishData) std::ranges::copy(gathers.SelectLine(mSoul->PunishData->ID), std::back_inserter(lines));
    for (const RandomDivinationLine* line : lines) {
        // Set before the line is parsed, because overrides such as `AddExp` and `UpdateProperty`
        // take the title of their entry from here.
        mResultTitle = line->ResultTitle;
        EventModel::ParseResult(line->ToOutcome(), *this);
    }

    if (mSoul->AwardList.size() < 2) return;
    GamePlayer& player = GamePlayer::Instance();
    // The pile is emptied once, before the loop, and only if the first entry is positive. With {3,
    // 5, 0} it ends up holding classes 3 and 5 alone; with {0, 5} class 5 joins the cards already
    // there.
    if (mSoul->AwardList[1].Result[0] > 0) player.CleanCardPile();
    for (const int classify : mSoul->AwardList[1].Result) {
        if (classify > 0) player.AddIntoCardPile(Table<CardClassifyTable>().GetCardsByClassify(classify));
    }
}

Routine OccupationDetailUI::WaitForAwardsShow() {
    GamePlayer& player = GamePlayer::Instance();
    player.SetIsShowSelectOccupation(false);
    co_await NextFrame();

    if (mCardBonus) {
        // Raised before the page opens, so it cannot overwrite what the callback sets. The loop
        // below holds the next page back until the chosen cards are in the pile.
        mWaitForNextStage = true;
        ShowPage<AwardCardPage>(*mCardBonus, {this, [this](const AwardCardPage::Result& result) {
                                                  GamePlayer::Instance().AddIntoCardPile(result.selectedCards);
                                                  mWaitForNextStage = false;
                                              }});
        while (mWaitForNextStage) co_await NextFrame();
    }
    if (!mArtifacts.empty()) {
        mWaitForNextStage = true;
        ShowPage<AwardArtifactPage>(
            {mArtifacts, true, Localize("battlechoice_10005_succee1"), Outcome::ArtifactsChosen},
            {this, [this](const AwardArtifactPage::Result& result) {
                 GamePlayer::Instance().AddArtifactRange(result.selectedArtifact);
                 mWaitForNextStage = false;
             }});
        while (mWaitForNextStage) co_await NextFrame();
    }
    while (mIsDoingSomething) co_await NextFrame();
    // Comes last, once a service opened by `ParseResult` has closed, and gathers all text entries
    // on one page.
    if (!mTextAwards.empty()) {
        mWaitForNextStage = true;
        ShowPage<AwardPropertyPage>(
            {.Properties = mTextAwards, .title = Localize("OccupationDetailUI_Select_Award_Title")},
            {this, [this] { mWaitForNextStage = false; }});
        while (mWaitForNextStage) co_await NextFrame();
    }
    // Saved after the pages have handed over their choices, so the chosen cards and artifacts are
    // part of the save.
    player.SaveGameData();
    Close();
}

void OccupationDetailUI::AddTextAward(const std::string& titleKey, std::string info) {
    mTextAwards.push_back({Localize(titleKey), std::move(info)});
}

// Runs while `ParseResult` is still going through the outcomes, so the flag is already up when
// `WaitForAwardsShow` comes to poll it. Closing the service lowers it.
template <class Window>
void OccupationDetailUI::ShowService(typename Window::Param config) {
    mIsDoingSomething = true;
    ShowPage<Window>(std::move(config), {this, [this] { mIsDoingSomething = false; }});
}

// Gold, attributes, experience and HP get only a text entry in these overrides, whereas `AddItem`
// also gives the item to the player.
void OccupationDetailUI::AddGold(int gold, const std::string& title) { AddTextAward(title, OutcomeText::Gold(gold)); }

void OccupationDetailUI::UpdateProperty(int id, int val, const std::string&) {
    AddTextAward(mResultTitle, OutcomeText::Attribute(id, val));
}

void OccupationDetailUI::AddExp(int val) { AddTextAward(mResultTitle, OutcomeText::Experience(val)); }

void OccupationDetailUI::AddHP(int hp, const std::string& title) { AddTextAward(title, OutcomeText::HP(hp)); }

void OccupationDetailUI::AddItem(int itemID, int number, const std::string& title) {
    GamePlayer::Instance().AddItem(itemID, number);
    AddTextAward(title, OutcomeText::Item(itemID, number));
}

// A later call replaces an earlier one, so at most one card page opens, while artifacts add up in
// one list. The title is localized now because the next outcome line changes `mResultTitle`.
void OccupationDetailUI::BonusCards(std::vector<int> cards, bool canGiveUp, bool selectable) {
    mCardBonus = {std::move(cards), canGiveUp, selectable, Localize(mResultTitle)};
}

void OccupationDetailUI::BonusAtifact(std::vector<int> artifacts, bool, bool, const std::string&, int) {
    mArtifacts.insert(mArtifacts.end(), artifacts.begin(), artifacts.end());
}

// With `selectable` the service window opens, otherwise `RandomChangePage` gets the number and the
// kind of change. `RandomCard` and `Forge` branch the same way.
void OccupationDetailUI::RecyleCards(int number, bool selectable) {
    if (selectable) return ShowService<RecycleUICtrl>({.Type = RecycleUICtrl::RecycleType::Recyle, .number = number});
    ShowService<RandomChangePage>({number, RandomChangePage::RandomChangeType::Recycle});
}

void OccupationDetailUI::RandomCard(int number, bool selectable) {
    if (selectable) return ShowService<RecycleUICtrl>({.Type = RecycleUICtrl::RecycleType::Change, .number = number});
    ShowService<RandomChangePage>({number, RandomChangePage::RandomChangeType::Change});
}

void OccupationDetailUI::Forge(int number, bool selectable) {
    if (selectable) return ShowService<ForgeUICtrl>({.number = number});
    ShowService<RandomChangePage>({number, RandomChangePage::RandomChangeType::Upgrade});
}

}  // namespace dusk
