/*
 * Offers the artifacts it is given, or turns an empty offer into gold that AwardPropertyPage
 * reports. Active stores the data and fills the offer; the check that OnStart delays reads what
 * Active stored, so Active has to come first. Unless something is taken, the result stays the
 * empty one that Reset made.
 */
#include "progression/windows/rewards/AwardArtifactPage.h"

#include "engine/core/Log.h"
#include "events/model/EventModel.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/core/WindowDef.h"
#include "progression/windows/rewards/OutcomeText.h"
#include "progression/windows/rewards/RewardItem.h"
#include "tables/ConstantTable.h"
#include "tables/Extend/RandomDivinationTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

AwardArtifactPage::AwardArtifactPage() : RewardPage(WindowDef::AwardArtifactPage, PanelType::PanelPopUp) {}

Routine AwardArtifactPage::Active(Any data) {
    Reset();
    mHasParam = data.Is<Param>();
    if (!mHasParam) Log::Error("AwardArtifactCommonUICtrl  paramData  null");
    mData = data.Or(Param{});
    // An empty list makes no offer, so mUndecided stays false and the take button does nothing
    // while the gold is shown.
    if (!mData.artifactList.empty()) Offer(mData.artifactList, mData.Selectable, mData.title);
    SoundManager::Instance().PlayCardAwardUISound();
    co_return;
}

void AwardArtifactPage::OnStart() {
    RewardPage::OnStart();
    Delay(0, [this] { mHasParam ? PayInsteadIfEmpty() : Close(); });
}

void AwardArtifactPage::PayInsteadIfEmpty() {
    if (!mData.artifactList.empty()) return;
    mFallbackLines.clear();
    // At 0 or less no divination lines are selected, nothing is collected and the page closes at
    // once.
    if (const int gather = Table<ConstantTable>().GetParam(ConstantTable::EmptyArtifactGather); gather > 0) {
        for (const auto* line : Table<RandomDivinationTable>().SelectLine(gather)) {
            EventModel::ParseResult(line->ToOutcome(), *this);
        }
    }
    if (mFallbackLines.empty()) return Close();
    AwardPropertyPage::Param lines;
    lines.Properties = mFallbackLines;
    ShowPage<AwardPropertyPage>(lines, {this, &AwardArtifactPage::Close});
}

// Only collects a line to show; the player's gold is not touched here.
void AwardArtifactPage::AddGold(int gold, const std::string& title) {
    mFallbackLines.push_back({Localize(title), OutcomeText::Gold(gold)});
}

Ref<RewardItem> AwardArtifactPage::AddItemView(Node& node) const {
    return node.AddComponent<AwardArtifactCommonItem>();
}

void AwardArtifactPage::OkBtnCall() {
    if (!mData.Selectable) return Take(mItems);
    if (const Ref<RewardItem> pick = Pick()) return Take({pick});
    // Nothing is picked at this point. Only an ArtifactsOffered reward may be left that way; with
    // other types the toast appears and the page stays open.
    if (mData.artifactType != Outcome::ArtifactsOffered) return ShowToast(Localize("please_select_a_artifact_title"));
    Decide();
    Close();
}

}  // namespace dusk
