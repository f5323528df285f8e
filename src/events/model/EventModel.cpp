/*
 * Builds the option page of a choice event, checks and charges an option's cost, draws its
 * outcomes and applies them. A page is filtered by SelectOutPage, then thinned group by group and
 * sorted in ArrangePage. ParseResult passes an outcome through three switches, each of which
 * ignores the kinds of the others. A switch acts only after a cast shows that the receiver
 * implements the interface for that kind.
 */
#include "events/model/EventModel.h"

#include "player/state/GamePlayer.h"
#include "tables/ArtifactTables.h"
#include "tables/AttrEnum.h"
#include "tables/CardTables.h"
#include "tables/WeightedDraw.h"

namespace dusk {
namespace {

using Check = EventModel::ParseLineResult;

// What ParseLine finds in `OptionDelete`. It decides how the option's two parameters are read.
enum Cost { Free = 0, GoldCost = 1, BloodCost = 2, AttributeNeeded = 3 };

// Takes a share given in ten-thousandths and drops the fraction: 2500 of 75 is 18. The product is
// made in 64 bits, since 300000 * 10000 would not fit a 32-bit int.
int Share(int whole, int tenThousandths) { return static_cast<int>(int64_t{whole} * tenThousandths / 10000); }

// Having exactly the needed amount is enough. An attribute other than the three named here counts
// as met.
Check CheckAttribute(int attribute, int needed) {
    const GamePlayer& player = GamePlayer::Instance();
    switch (static_cast<AttrEnum>(attribute)) {
        case AttrEnum::Power: return player.Strength() >= needed ? Check::Success : Check::NotEnoughStrength;
        case AttrEnum::Agility: return player.Agility() >= needed ? Check::Success : Check::NotEnoughAgility;
        case AttrEnum::Intelligence:
            return player.Intelligence() >= needed ? Check::Success : Check::NotEnoughIntelligence;
        default: return Check::Success;
    }
}

/// The kinds that change the player at once.
void ApplyGain(const Outcome& result, IEventResult& ctrl) {
    GamePlayer& player = GamePlayer::Instance();
    // `first` and `second` change meaning with the kind: for gold `first` is the sum, for an
    // attribute it is the attribute's id and `second` the amount or the share.
    const auto& [weight, title, type, first, second] = result;
    switch (type) {
        case Outcome::Default:
            if (auto* receiver = dynamic_cast<IEventResultDefault*>(&ctrl)) {
                player.AddGold(first);
                receiver->Default();
            }
            break;
        case Outcome::Gold:
            if (auto* receiver = dynamic_cast<IEventResultAddGold*>(&ctrl)) {
                player.AddGold(first);
                receiver->AddGold(first, title);
            }
            break;
        case Outcome::Attribute:
        case Outcome::AttributeRatio:
            if (auto* receiver = dynamic_cast<IEventResultUpdateProperty*>(&ctrl)) {
                // A ratio is taken from the total before the change: with a total of 40, 2500 adds
                // 10. The receiver gets the computed amount, not the ratio.
                const int amount = type == Outcome::Attribute ? second : Share(player.GetTotalProperty(first), second);
                player.AddProperty(first, amount);
                receiver->UpdateProperty(first, amount, title);
            }
            break;
        case Outcome::Experience:
            if (auto* receiver = dynamic_cast<IEventResultAddExp*>(&ctrl)) {
                player.AddExp(first);
                receiver->AddExp(first);
            }
            break;
        case Outcome::Heal:
        case Outcome::HealRatio:
            if (auto* receiver = dynamic_cast<IEventResultAddHp*>(&ctrl)) {
                const int most = player.GetMaxHP();
                // A flat heal is cut to the health that is missing, so the receiver reports what
                // was gained: at 70 of 80, a heal of 25 becomes 10. A ratio is a share of the
                // maximum instead, so 2500 of 80 gives 20.
                const int amount =
                    type == Outcome::Heal ? std::min(first, most - player.PlayerData().CurHp) : Share(most, first);
                player.AddHP(amount);
                receiver->AddHP(amount, title);
            }
            break;
        default: break;
    }
}

/// The kinds whose things the receiver hands out. Nothing is dealt for a receiver that does not take them.
void ReportAward(const Outcome& result, IEventResult& ctrl) {
    const auto& [weight, title, type, first, second] = result;
    switch (type) {
        case Outcome::Item:
            if (auto* receiver = dynamic_cast<IEventResultAddItem*>(&ctrl)) receiver->AddItem(first, second, title);
            break;
        case Outcome::CardsOptional:
        case Outcome::CardsChosen:
        case Outcome::CardsGiven:
            if (auto* receiver = dynamic_cast<IEventResultBonusCards*>(&ctrl)) {
                // The two flags are `canGiveUp` and `selectable`. Optional cards set both, chosen
                // ones only the second, given ones neither.
                receiver->BonusCards(Table<CardLibraryOccTable>().GetCardListByID(first, second),
                                     type == Outcome::CardsOptional, type != Outcome::CardsGiven);
            }
            break;
        case Outcome::Tarots:
            if (auto* receiver = dynamic_cast<IEventResultBonusTarots*>(&ctrl)) {
                receiver->BonusTarots(Table<CardLibraryOccTable>().GetCardListByID(first, second), true, true);
            }
            break;
        case Outcome::ArtifactsOffered:
        case Outcome::ArtifactsChosen:
        case Outcome::ArtifactsGiven:
            if (auto* receiver = dynamic_cast<IEventResultAtifact*>(&ctrl)) {
                receiver->BonusAtifact(Table<GetArtifactListTable>().GetArtifactByID(first, second), false,
                                       type != Outcome::ArtifactsGiven, title, type);
            }
            break;
        default: break;
    }
}

// Calls `operation` if the receiver implements its interface, and otherwise does nothing. The
// interfaces derive virtually from IEventResult, so only a dynamic_cast can lead from it to them.
// `Args` is deduced from the operation and from the values alike, so the values must have exactly
// the parameter types; a long for an int would not compile.
template <class Receiver, class... Args>
void Tell(IEventResult& ctrl, void (Receiver::*operation)(Args...), Args... args) {
    if (auto* receiver = dynamic_cast<Receiver*>(&ctrl)) (receiver->*operation)(args...);
}

/// The kinds that lead somewhere: to a service, a fight, another page or out.
void ReportStep(const Outcome& result, IEventResult& ctrl) {
    const auto& [weight, title, type, first, second] = result;
    switch (type) {
        case Outcome::WatchAd: return Tell(ctrl, &IEventResultWatchAds::ShowAds, first);
        case Outcome::ForgeChosen: return Tell(ctrl, &IEventResultForge::Forge, first, true);
        case Outcome::ForgeGiven: return Tell(ctrl, &IEventResultForge::Forge, first, false);
        case Outcome::ChangeChosen: return Tell(ctrl, &IEventResultRandomCard::RandomCard, first, true);
        case Outcome::ChangeGiven: return Tell(ctrl, &IEventResultRandomCard::RandomCard, first, false);
        case Outcome::RecycleChosen: return Tell(ctrl, &IEventResultRecyleCards::RecyleCards, first, true);
        case Outcome::RecycleGiven: return Tell(ctrl, &IEventResultRecyleCards::RecyleCards, first, false);
        case Outcome::Fight: return Tell(ctrl, &IEventResultFight::Fight, first, second);
        case Outcome::Talk: return Tell(ctrl, &IEventResultTalk::Talk, first);
        case Outcome::Leave: return Tell(ctrl, &IEventResultQuit::Quit);
        default: return;
    }
}

}  // namespace

Lines<EventModel::Line> EventModel::GetEventPage(int eventID, int index) {
    return ArrangePage(SelectOutPage(Table<SelectEventBTable>().GetLineByID(eventID), index));
}

Lines<EventModel::Line> EventModel::SelectOutPage(const Lines<Line>& home, int index) {
    // Lines with a TalkTree of 0 appear on every page, those with 1 only on the page whose index
    // they carry. Other values are logged and left out.
    return AllLines(home, [&](const Line& line) {
        if (line.TalkTree != 0 && line.TalkTree != 1) LogError(fmt::format("wrrong talktree config for {}", line.ID));
        return line.TalkTree == 0 || (line.TalkTree == 1 && line.TalkTreeIndex == index);
    });
}

Lines<EventModel::Line> EventModel::ArrangePage(const Lines<Line>& page) {
    LineGroups<Line> groups;
    for (const Line* line : page) groups.Add(line->ChildGather, *line);

    Lines<Line> shown;
    for (const int group : groups.Keys()) std::ranges::copy(Thin(groups[group]), std::back_inserter(shown));
    // The groups were appended one after another, so their options are put back into display order
    // here.
    std::ranges::sort(shown, {}, [](const Line* line) { return std::pair(line->OptionIndex, line->Index); });
    return shown;
}

Lines<EventModel::Line> EventModel::Thin(const Lines<Line>& group) {
    // The first line speaks for its whole group, which is never empty here, as a group exists only
    // once a line is added. A count of 0 keeps every option, and so does one that reaches the
    // group's size: of five lines, a count of 2 leaves two, a count of 5 all, without a draw.
    const Line& first = *group.front();
    if (first.OptionCount == 0 || first.OptionCount >= std::ssize(group)) return group;
    if (first.RandomOption == 0) return EqualRandomSelect(group, first.OptionCount);
    if (first.RandomOption == 1) return ProbabilityRandomSelect(group, first.OptionCount);
    LogError(fmt::format("wrrong RandomOption config for {}", first.ID));
    return {};
}

// Draws without repeats. `all` is a copy that shrinks with each draw, so the caller's group stays
// whole.
Lines<EventModel::Line> EventModel::EqualRandomSelect(Lines<Line> all, int number) {
    Lines<Line> taken;
    while (std::ssize(taken) < number && !all.empty()) {
        taken.push_back(all[Util::RandomRange(0, static_cast<uint32_t>(all.size()) - 1)]);
        std::erase(all, taken.back());
    }
    return taken;
}

Lines<EventModel::Line> EventModel::ProbabilityRandomSelect(Lines<Line> all, int number) {
    const auto weightLeft = [&] { return UtilExtension::SumProbability(all, &Line::OptionProbability); };
    // The range keeps the shares of the options taken already; a number that falls there is drawn again.
    const int total = weightLeft();
    Lines<Line> taken;
    // With weights 50, 30 and 20 the total stays 100. Once the 50 is taken, a number in its share
    // picks nothing and the loop goes round again, which keeps the other two at 3 to 2. It must
    // stop when no weight is left, or it would spin forever; so options without weight are not
    // taken, and the result may be shorter than `number`.
    while (std::ssize(taken) < number && weightLeft() > 0) {
        if (const Line* picked = PickByWeight(all, &Line::OptionProbability, total)) {
            taken.push_back(picked);
            std::erase(all, picked);
        }
    }
    return taken;
}

// Each cost is checked before anything is charged, so a refused option leaves the player as it
// was. Without `applyResult` this is a mere check.
Check EventModel::ParseLine(const Line* line, bool applyResult) {
    if (!line) return Check::NullLine;
    GamePlayer& player = GamePlayer::Instance();
    switch (line->OptionDelete) {
        case Free: return Check::Success;
        case GoldCost:
            if (player.PlayerData().Gold < line->OptionParam1) return Check::NotEnoughGold;
            if (applyResult) player.AddGold(-line->OptionParam1);
            return Check::Success;
        case BloodCost:
            // Gold may be spent to the last coin, but blood must leave some health: at 10, a cost
            // of 10 is refused and 9 passes.
            if (player.PlayerData().CurHp <= line->OptionParam1) return Check::NotEnoughBlood;
            if (applyResult) player.AddHP(-line->OptionParam1);
            return Check::Success;
        // The attribute is only compared, never spent, even with `applyResult`.
        case AttributeNeeded: return CheckAttribute(line->OptionParam1, line->OptionParam2);
        default: return Check::Fail;
    }
}

std::vector<Outcome> EventModel::GetLineResults(const Line& line) {
    std::vector<Outcome> results;
    for (const SelectEventBTable::SelectGroup& group : line.Groups) {
        // The groups are drawn independently and in order. One that yields nothing is skipped, so
        // there may be fewer results than groups.
        if (const Outcome* drawn = PickByWeight(group.Results, &Outcome::ResultProbability)) results.push_back(*drawn);
    }
    return results;
}

// The outcome is copied, since a receiver may drop the list that it came from.
void EventModel::ParseResult(const Outcome& result, IEventResult& ctrl) {
    const Outcome outcome = result;
    ApplyGain(outcome, ctrl);
    ReportAward(outcome, ctrl);
    ReportStep(outcome, ctrl);
}

void EventModel::LogError(std::string_view log) { Log::Error("<color=yellow>[EventModel]</color>{}", log); }

}  // namespace dusk
