/*
 * Checks the tables behind the map's events: the services such as shops and camps, the fights, the
 * event texts, the gathers, the nights and the tower. CheckEvents runs a row check for each
 * service, and most of these first check the row's own columns and then go through Buttons.
 * Buttons checks what the events have in common and returns the buttons, whose parameters the
 * caller judges by their function number, as the same number means different things in different
 * events. Problems are reported through the rows and the content, so one bad cell does not stop
 * the rest.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"
#include "tables/ConstantTable.h"
#include "tables/EventEnum.h"

namespace dusk::check {
namespace {

constexpr int kLeave = 3;
// Functions up to this one are open from the start; a higher one needs an artifact that unlocks
// it, which Buttons checks.
constexpr int kLastOpenFunction = 10;
constexpr std::array kGoldOutcomes = {1};
constexpr std::array kAttributeOutcomes = {2};
constexpr std::array kTowerOutcomes = {1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 103, 104};

/// One button of an event. A parameter may have two parts, joined by a bar.
struct Button {
    // Only a reference, so a button must not outlive its row.
    const Row& row;
    int function;
    std::string column;

    // Index 0 is the part before the bar, any other index all that follows it. "12|50" gives 12
    // and 50; "12" gives 12 and nothing.
    std::optional<int> Part(int index) const {
        const std::string text = row.Text(column);
        const size_t bar = text.find('|');
        if (index == 0) return ParseInt(text.substr(0, bar));
        return bar == text.npos ? std::nullopt : ParseInt(text.substr(bar + 1));
    }
    int First() const { return Part(0).value_or(0); }
    // A cell that is no number gives an empty optional, which compares less than 0 and so fails
    // too.
    void NeedNumber() const { row.Expect(ParseInt(row.Text(column)) > 0, column, "must be a number above 0"); }
    // Asks only that a number follows the bar, so a price of 0 passes.
    void NeedPrice() const { row.Expect(Part(1).has_value(), column, "needs a price after \"|\""); }
    void NeedGather(std::span<const int> taken = kRewardOutcomes) const {
        // The qualifier is needed because the member of the same name hides the free function.
        check::NeedGather(row, column, First(), taken);
    }
};

/// Checks labels, function ids and unlocks, and gives the buttons for their parameters to be checked.
std::vector<Button> Buttons(const Row& event, EventEnum kind, std::initializer_list<int> functions) {
    const bool isCamp = kind == EventEnum::Camping;
    // UnlockType holds the number of the event kind, so renumbering EventEnum would break this
    // match.
    const Rows& unlocks = event.Owner().Where({kArtifact.table, "UnlockType"}, static_cast<int>(kind));
    std::vector<Button> buttons;
    std::set<int> seen;
    for (int i = 1; i <= 10; ++i) {
        const std::string label = Numbered("Text", i);
        const std::string id = Numbered("Options", i);
        // A camp has a button wherever there is a label, so gaps are fine. Other events use the
        // first OptionsCount places: with 3, Text1 to Text3 must be filled and Text4 to Text10
        // empty.
        if (isCamp ? event.Text(label).empty() : i > event["OptionsCount"]) {
            event.Expect(event.Text(label).empty(), label, "lies beyond OptionsCount");
            continue;
        }
        event.Need(label, Asset::Key);
        event.OneOf(id, functions);
        event.Expect(seen.insert(event[id]).second, id, "an earlier button has function {} too", event[id]);
        // Function 11 passes only if some artifact has this event's kind as UnlockType and 11 as
        // UnlockParam. Functions 1 to 10 pass without one.
        event.Expect(event[id] <= kLastOpenFunction || Values(unlocks, "UnlockParam").contains(event[id]), id,
                     "no artifact unlocks function {}", event[id]);
        // Added even if its function was refused above, so the caller sees every button that the
        // event has.
        buttons.push_back({event, event[id], Numbered("Param", i)});
    }
    // No single button is at fault when one is lacking, so the first column stands in for all of
    // them.
    event.Expect(seen.contains(2), "Options1", "no button has function 2, the event itself");
    if (kind != EventEnum::Monster) event.Need("TextID", kTextGroup);
    // CheckFight does not even allow function 3, so demanding it would fail every fight. A
    // divination may have it but need not.
    if (kind != EventEnum::Monster && kind != EventEnum::Divination) {
        event.Expect(seen.contains(kLeave), "Options1", "no button has function 3, which leaves");
    }
    return buttons;
}

void CheckBox(const Row& box) {
    box.OneOf("ArtifactOrCard", {2});
    NeedArtifactDeal(box, "Gather", box["Gather"], box["CardNum"]);
    // 0 means a box without a fight.
    box.May("BoxMonsterID", kMonsterEvent);
    for (const Button& button : Buttons(box, EventEnum::Box, {1, 2, kLeave, 11})) {
        // The parameter names another gather of artifacts, which must yield as many as the box's
        // own.
        if (button.function == 11) NeedArtifactDeal(box, button.column, button.First(), box["CardNum"]);
    }
}

void CheckShop(const Row& shop) {
    shop.OneOf("ArtifactOrCard", {1, 2});
    // Picks the check by what the shop sells: 1 is cards, anything else artifacts. A wrong value
    // is reported above and still checked as artifacts.
    const auto needGoods = [&](std::string_view column, int id) {
        (shop["ArtifactOrCard"] == 1 ? NeedCardDeal : NeedArtifactDeal)(shop, column, id, shop["Num"]);
    };
    needGoods("Gather", shop["Gather"]);
    needGoods("HighShopGather", shop["HighShopGather"]);
    for (const Button& button : Buttons(shop, EventEnum::Merchant, {1, 2, kLeave, 11, 12})) {
        // Functions 11 and 12 both name goods in the first part, and 12 adds a price: "40|25"
        // sells from gather 40 at 25.
        if (button.function >= 11) needGoods(button.column, button.First());
        if (button.function == 12) button.NeedPrice();
    }
}

void CheckSpring(const Row& spring) {
    spring.OneOf("ArtifactOrCard", {2});
    for (const char* list : {"Gather", "WomanFriend"}) NeedArtifactDeal(spring, list, spring[list], spring["Num"]);
    for (const Button& button : Buttons(spring, EventEnum::Spring, {1, 2, kLeave, 11, 12})) {
        if (button.function == 11) button.NeedGather();
        // The pointer is null both for other functions and for a choice that was not found, which
        // Need has reported by then. Only a choice that exists has its type checked.
        if (const Row* choice = button.function == 12 ? spring.Need(button.column, kChoiceGroup) : nullptr) {
            spring.Expect((*choice)["SelectEventType"] == 2, button.column,
                          "names a choice whose SelectEventType is not 2");
        }
    }
}

void CheckCamp(const Row& camp) {
    // A healing of 0 fails, so each of these columns must be filled.
    for (const char* healing : {"AddHP", "FondDream", "HighRest"}) camp.Between(healing, 1, kWhole);
    NeedGather(camp, "MeditationBeforeSleeping", camp["MeditationBeforeSleeping"]);
    for (const Button& button : Buttons(camp, EventEnum::Camping, {1, 2, kLeave, 4, 11, 12, 13})) {
        if (button.function == 4 || button.function == 13) button.NeedNumber();
        // Deals a single artifact, hence the fixed 1.
        if (button.function == 11) NeedArtifactDeal(camp, button.column, button.First(), 1);
    }
}

void CheckRecycling(const Row& event) {
    for (const Button& button : Buttons(event, EventEnum::Recycle, {1, 2, kLeave, 11, 12})) {
        if (button.function == 11) button.NeedNumber();
        if (button.function == 12) button.NeedGather(kGoldOutcomes);
    }
}

void CheckForge(const Row& forge) {
    int prices = 0;
    // Absent prices read as 0, so a forge may leave some of the five out as long as the total is
    // above 0.
    for (int i = 1; i <= 5; ++i) prices += forge[Numbered("Price", i)];
    forge.Expect(prices > 0, "Price1", "one price at least must be above 0");
    for (const Button& button : Buttons(forge, EventEnum::Forging, {1, 2, kLeave, 11, 12})) {
        // Both functions take a gather and a price: in "7|30" the gather is 7 and the price 30.
        // They differ in the outcomes that the gather may have.
        if (button.function >= 11) button.NeedPrice();
        if (button.function == 11) button.NeedGather(kAttributeOutcomes);
        if (button.function == 12) button.NeedGather();
    }
}

void CheckDivination(const Row& event) {
    for (const char* gather : {"RandomGatherID", "DestinyChildGatherID"}) NeedGather(event, gather, event[gather]);
    for (const Button& button : Buttons(event, EventEnum::Divination, {1, 2, kLeave, 11, 12})) {
        if (button.function >= 11) button.NeedGather();
    }
}

/// Function 3 would count the fight as done. Rows that only other events fight have no buttons.
void CheckFight(const Row& event) {
    // Without this return, such a row would be reported for lacking function 2.
    if (event["OptionsCount"] == 0) return;
    for (const Button& button : Buttons(event, EventEnum::Monster, {1, 2, 11, 12})) {
        if (button.function >= 11) button.NeedGather();
    }
}

void CheckTextsAndGathers(Content& content) {
    for (const auto& [id, group] : content.Groups(kTextGroup)) {
        // Weighs only first pages, so that a theme counts once however many pages it has.
        CheckWeights(Where(group, "Index", 1), "ChooseNum");
        // The two checks together make a theme's pages run from 1 to n, each once: 1, 1, 2 fails
        // the first and 1, 3 the second.
        for (const int theme : Values(group, "ID")) {
            Content::Unique(Where(group, "ID", theme), "Index");
            Content::Gapless(Where(group, "ID", theme), "Index");
        }
        for (const Row* page : group) page->Need("Desc", Asset::Key);
    }
    for (const auto& [id, gather] : content.Groups(kGather)) {
        CheckWeights(gather, "ChooseNum");
        // These two are read from the first row alone. There is one, since Groups holds no empty
        // group.
        gather.front()->Positive("GatherID");
        gather.front()->Positive("Count");
        for (const Row* row : gather) {
            CheckOutcome(*row, "Result", "Param1", "Param2");
            row->May("ResultTitle", Asset::Key);
        }
    }
    for (const auto& [id, group] : content.Groups({"RandomEventTable", "ID"})) CheckWeights(group, "Choose");
}

void CheckNights(Content& content) {
    const Rows& nights = content.All("Level3FuncTable");
    const int days = content.Constant(ConstantTable::NightCycleDays);
    Content::Unique(nights, "Day");
    // The day without a row is what passes the game.
    if (const int count = Content::Gapless(nights, "Day"); count != days && content.IsWritten("Level3FuncTable")) {
        // Gapless has already reported rows that break the sequence; this adds the total, for the
        // table as a whole. An empty table is let off while the game is unfinished.
        content.Fail("Level3FuncTable", fmt::format("has {} nights for {} days", count, days));
    }
    for (const Row* night : nights) {
        NeedFight(*night, "NightMonsterID", (*night)["NightMonsterID"], (*night)["PointLv"]);
        night->Need("NightTips", Asset::Key);
        night->NoTags("NightTips");
        // One cell names two assets: "wolf" needs the item picture "wolf" and the sprite
        // "wolf_line".
        night->Need("MonsterIcon", Asset::Item);
        night->Need("MonsterIcon", Asset::Sprite, "{}_line");
        night->Between("ButtonCount", 1, 2);
        for (int i = 1; i <= (*night)["ButtonCount"]; ++i) {
            for (const char* text : {"ButtonTitle", "ButtonText"}) night->Need(Numbered(text, i), Asset::Key);
        }
        // 0 means that the button gives nothing from a gather.
        if ((*night)["ButtonParam1"] > 0)
            NeedGather(*night, "ButtonParam1", (*night)["ButtonParam1"], kAttributeOutcomes);
        night->Between("ButtonParam2", 0, kWhole);
    }
}

void CheckTower(Content& content) {
    constexpr int kBattle = 3;
    const Rows& floors = content.All("Level3BabelTowerMissionTable");
    Content::Unique(floors, "Layer");
    Content::Gapless(floors, "Layer");
    for (const Row* floor : floors) {
        floor->Between("RequestType", 0, kBattle);
        // A floor of type 3 is a fight named by RequestParam, and its ResultID is not looked at.
        // Types 0 to 2 take their result from a gather, which may hold only the tower's outcomes.
        if ((*floor)["RequestType"] == kBattle) {
            NeedFight(*floor, "RequestParam", (*floor)["RequestParam"], 1);
        } else {
            NeedGather(*floor, "ResultID", (*floor)["ResultID"], kTowerOutcomes);
        }
        for (const char* text : {"Title", "Content", "Mission", "Button1", "Button2"}) floor->Need(text, Asset::Key);
    }
}

}  // namespace

void CheckEvents(Content& content) {
    // Ties each service table to its id column and row check. The divination rows go by GatherID
    // and not by ID, so the column is part of the entry.
    const std::pair<Target, void (*)(const Row&)> services[] = {
        {{"BoxEventTable", "ID"}, CheckBox},
        {{"ShopEventTable", "ID"}, CheckShop},
        {{"SpringWaterEventTable", "ID"}, CheckSpring},
        {{"CampsiteEventTable", "ID"}, CheckCamp},
        {{"BuyBackEventTable", "ID"}, CheckRecycling},
        {{"ForgeEventTable", "ID"}, CheckForge},
        {{"DivinationTable", "GatherID"}, CheckDivination},
    };
    for (const auto& [target, checkRow] : services) {
        Content::Unique(content.All(target.table), target.column);
        for (const Row* row : content.All(target.table)) checkRow(*row);
    }
    // Fights stay out of the list above, so their ids are not required to be unique here.
    for (const Row* row : content.All(kMonsterEvent.table)) CheckFight(*row);
    CheckTextsAndGathers(content);
    CheckNights(content);
    CheckTower(content);
}

}  // namespace dusk::check
