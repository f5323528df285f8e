/*
 * Chooses among the options of story events and clicks through the story windows. For the greedy
 * player each option becomes one number: outcomes are priced by Worth, averaged by Expected, and
 * summed or multiplied by the function for that kind of table. Choose then taps the row with the
 * highest number, while the other policies tap any row.
 */
#include "events/model/EventModel.h"
#include "events/windows/choices/SelectEventBUICtrl.h"
#include "events/windows/choices/SelectEventUICtrl.h"
#include "player/state/GamePlayer.h"
#include "playtest/Inspect.h"
#include "playtest/runs/Bot.h"
#include "tables/EventTextTables.h"
#include "tables/TableData.h"

// The greedy player prices every option in gold, as its printed terms let a player do.

namespace dusk {
namespace {

/// HP is dear when it would leave the hero low, and worthless beyond the maximum.
float WorthOfHP(int change) {
    const int hp = GamePlayer::Instance().HP.Value();
    const int most = GamePlayer::Instance().MaxHP.Value();
    // Low means under half of the maximum, now or after the change. At 50 of 60 HP, a gain of 30
    // counts as 10 and is worth 30, while a loss of 25 leaves 25, which is low, and costs 200.
    const bool isLow = std::min(hp, hp + change) < most / 2;
    return std::min(change, most - hp) * (isLow ? 8.f : 3.f);
}

float Worth(const Outcome& outcome) {
    constexpr int kCurses = 8;
    const int first = outcome.ResultParam1;
    switch (outcome.ResultType) {
        case Outcome::Gold: return first;
        case Outcome::Attribute: return outcome.ResultParam2 * (first == static_cast<int>(AttrEnum::MaxHP) ? 9 : 30);
        case Outcome::Heal: return WorthOfHP(first);
        // The ratio is in ten-thousandths: 2500 of a maximum of 80 heals 20.
        case Outcome::HealRatio: return WorthOfHP(GamePlayer::Instance().MaxHP.Value() * first / 10000);
        case Outcome::CardsGiven: return first == kCurses ? -90 : 20;
        case Outcome::CardsOptional:
        case Outcome::CardsChosen:
        case Outcome::Tarots: return 45;
        case Outcome::ArtifactsOffered:
        case Outcome::ArtifactsChosen:
        case Outcome::ArtifactsGiven: return 130;
        case Outcome::ForgeChosen:
        case Outcome::RecycleChosen: return 60 * first;
        case Outcome::Item:
        case Outcome::ChangeChosen: return 20;
        // A fight is priced as 25 HP lost against 100 gained: 25 for a hero at 60 of 60, but -100
        // at 50 of 60.
        case Outcome::Fight: return WorthOfHP(-25) + 100;
        // These can leave the page as it was, so a player without a memory would ask for ever.
        case Outcome::WatchAd:
        case Outcome::ForgeGiven:
        case Outcome::ChangeGiven: return -1000;
        default: return 0;
    }
}

float Expected(const std::vector<Outcome>& draws) {
    float sum = 0;
    float weight = 0;
    for (const Outcome& outcome : draws) {
        sum += Worth(outcome) * outcome.ResultProbability;
        weight += outcome.ResultProbability;
    }
    // Dividing by the total lets the weights have any sum: worths of 130 and 20 with weights 1 and
    // 3 give 47.5. No draws give 0.
    return weight > 0 ? sum / weight : 0;
}

float WorthOfPaged(const SelectEventBTable::Line* option) {
    // An option that does not parse ranks below the others, yet still has a number, so one is
    // chosen even if none parses.
    if (EventModel::ParseLine(option, false) != EventModel::ParseLineResult::Success) return -1e6f;
    float worth = 0;
    // The price is paid in gold for 1 and in HP for 2. Each group adds its own average, as each
    // yields a result of its own.
    if (option->OptionDelete == 1) worth = -option->OptionParam1;
    if (option->OptionDelete == 2) worth = WorthOfHP(-option->OptionParam1);
    for (const auto& group : option->Groups) worth += Expected(group.Results);
    return worth;
}

float WorthOfTyped(const SelectEventTable::Line* option) {
    std::vector<Outcome> draws;
    int count = 0;
    for (const auto& row : Table<RandomDivinationTable>().table) {
        if (row.GatherID != option->Result_eventID) continue;
        // The row's ChooseNum replaces the outcome's probability as its weight. Count is taken
        // from the last matching row and multiplies the average; without a match the option is
        // worth 0.
        draws.emplace_back(row.ToOutcome()).ResultProbability = row.ChooseNum;
        count = row.Count;
    }
    return Expected(draws) * count;
}

template <class Line>
bool Choose(Bot& bot, const std::vector<Ref<Node>>& rows, const Lines<Line>& options, float (*worth)(const Line*)) {
    // Rows and options are paired by position, so while their numbers differ a tap could land on
    // the wrong option, and no move is made.
    if (rows.empty() || rows.size() != options.size()) return false;
    if (!bot.IsGreedy()) return bot.TryTapAny(rows);
    return bot.TryTap(rows[std::ranges::max_element(options, {}, worth) - options.begin()]);
}

}  // namespace

DUSK_BOT_MOVE(SelectEventBUI) {
    const auto* window = BaseUI::GetWindow<SelectEventBUICtrl>();
    return window && Choose(bot, FindNodes("SelectEventBUI/SelectItem"), window->Options(), WorthOfPaged);
}

DUSK_BOT_MOVE(SelectEventUI) {
    const auto* window = BaseUI::GetWindow<SelectEventUICtrl>();
    return window && Choose(bot, FindNodes("SelectEventUI/Item"), window->GetOptions(), WorthOfTyped);
}

// Mostly speeds the story up and sometimes skips it, so that both ways through are played.
DUSK_BOT_MOVE(SelectStoryBigUI) {
    return bot.TryTap(bot.Chance(30) ? "SelectStoryBigUI/SkipBtn" : "SelectStoryBigUI/SpeedBtn");
}

DUSK_BOT_MOVE(StoryBranchTipUI) { return bot.TryTap("StoryBranchTipUI/OpenBtn"); }

DUSK_BOT_MOVE(StoryUI) { return bot.TryTap(bot.Chance(5) ? "StoryUI/SkipBtn" : "StoryUI/WhiteSpeedBtn"); }

}  // namespace dusk
