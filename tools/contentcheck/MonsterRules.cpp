/*
 * Checks monsters with their rounds, skills, dialogues, opponents and awards. Each monster is
 * followed to its properties and to the rounds of its act list, where the SP that a round's cards
 * cost is added up and held against the SP of the monster. The gathers that opponents and awards
 * are drawn from are checked group by group, since weights and counts only make sense within a
 * group.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"

namespace dusk::check {
namespace {

constexpr Target kActs{"MonsterActSeqTable", "ListID"};
constexpr Target kSkillSet{"MonsterSkillSetTable", "ID"};
constexpr Target kDialogue{"MonsterBattleDialogueTable", "DialogueID"};
constexpr Target kOpponents{"MonsterSelectTable", "ID"};
constexpr Target kAwards{"MonsterAwardTable", "GatherID"};

/// The SP that a card with a fixed cost takes.
int CostOf(const Row& card) {
    constexpr int kFixedCost = 2001;
    int cost = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        // A slot counts only if its time column is 1; functions at other times add nothing to the
        // cost.
        if (card[Numbered("time", slot)] != 1) continue;
        for (const Row* function : card.Owner().Where(kFunction, card[Numbered("functionID", slot)])) {
            // Param(1) of such an action names a column of the function's row, and the cost is the
            // value found there.
            for (const Action& action : ActionsOf(*function))
                cost += action.id == kFixedCost ? (*function)[action.Param(1)] : 0;
        }
    }
    return cost;
}

/// Gives the SP that the round takes.
int CheckRound(const Row& round) {
    int cost = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string column = Numbered("CardID", slot);
        // An empty cell means no card in this slot. A written 0 is another matter and is reported
        // below, and either way the slot costs nothing.
        if (round.Text(column).empty()) continue;
        if (!round.Expect(round[column] != 0, column, "0 is read as a card: leave the key out")) continue;
        if (const Row* card = round.Need(column, kCard)) {
            round.Expect((*card)["TipsType"] != kTarotCard, column, "a tarot has no intent to show");
            cost += CostOf(*card);
        }
    }
    // The loop above reads five slots, so a sixth card would escape its checks.
    round.Expect(round.Text("CardID6").empty(), "CardID6", "a round has at most five cards");
    return cost;
}

void CheckMonster(const Row& monster) {
    monster.OneOf("Level", {0, 1});
    monster.Need("modelID", kModel);
    monster.Need("SceneID", kScene);
    monster.Need("name", Asset::Key);
    monster.Need("chinese_name_img_res", Asset::Picture);
    monster.Need("english_name_img_res", Asset::Picture);
    monster.May("BeforeDialogueID", kDialogue);
    monster.May("AfterDialogueID", kDialogue);
    monster.May("ExtralSkill", kSkillSet);
    for (int slot = 1; slot <= 10; ++slot) monster.May(Numbered("Skill", slot), kArtifact);

    monster.Need("ListID", kActs);
    const Row* properties = monster.Need("AttrID", kProperties);
    if (properties) properties->Positive("HP");
    // The SP must cover every round by itself, not the sum of all rounds. Cards that cost 2 and 3
    // in one round need 5, whatever the other rounds take. If the properties are missing, that has
    // been reported already and the comparison passes.
    for (const Row* round : monster.Owner().Where(kActs, monster["ListID"])) {
        const int cost = CheckRound(*round);
        monster.Expect(!properties || cost <= (*properties)["SP"], "AttrID", "its SP does not cover round {}",
                       (*round)["RoundID"]);
    }
}

void CheckAwards(const Rows& gather) {
    // Each ChildGather within the gather is a draw of its own, with its own weights and its own
    // number of choices.
    for (const int child : Values(gather, "ChildGather")) {
        const Rows group = Where(gather, "ChildGather", child);
        CheckWeights(group, "ChooseNum");
        for (const Row* row : group) {
            row->Positive("ChooseCount");
            for (const char* shared : {"ChooseCount", "RandomType"}) {
                // These two columns belong to the whole group, so every row has to repeat the
                // first row's value.
                row->Expect((*row)[shared] == (*group.front())[shared], shared, "differs from the group's first row");
            }
            // The victory window cannot close on an option that has no result.
            if (row->OneOf("Result1", kRewardOutcomes)) CheckOutcome(*row, "Result1", "Result1Param1", "Result1Param2");
            // A second result is optional, and 0 leaves it out. Parameters are checked only for a
            // permitted outcome, because their meaning depends on it.
            if ((*row)["Result2"] != 0 && row->OneOf("Result2", kRewardOutcomes))
                CheckOutcome(*row, "Result2", "Result2Param1", "Result2Param2");
            for (const char* text : {"Title", "Desc", "ResultTitle", "ResultFailTitle"}) row->May(text, Asset::Key);
        }
    }
}

}  // namespace

void CheckMonsters(Content& content) {
    Content::Unique(content.All(kMonster.table), "ID");
    for (const Row* monster : content.All(kMonster.table)) CheckMonster(*monster);
    // Rounds are told apart by RoundID within one list, so different lists may use the same
    // numbers.
    for (const auto& [id, rounds] : content.Groups(kActs)) Content::Unique(rounds, "RoundID");
    for (const Row* skill : content.All(kSkillSet.table)) skill->Need("ArtifactID", kArtifact);
    for (const Row* line : content.All(kDialogue.table)) {
        line->OneOf("Role", {1, 2});
        line->Need("Content", Asset::Key);
    }

    for (const auto& [id, gather] : content.Groups(kOpponents)) {
        CheckWeights(gather, "ChooseNum");
        for (const Row* row : gather) {
            row->Need("MonsterID", kMonster);
            row->May("Title", Asset::Key);
            row->Need("Desc", Asset::Key);
        }
    }
    for (const auto& [id, levels] : content.Groups(kMonsterEvent)) {
        // An event has one row for each point level; two rows for the same level would leave the
        // choice open.
        Content::Unique(levels, "PointLv");
        for (const Row* row : levels) {
            row->Need("MonsterGatherID", kOpponents);
            // These three gathers must exist for every row, whereas the card and artifact gathers
            // below may be left out.
            for (const char* gather : {"AwardGatherID", "Recover", "HighRecover"}) row->Need(gather, kAwards);
            for (const char* gather : {"CardGatherID", "ArtifactGatherID"}) row->May(gather, kAwards);
        }
    }
    for (const auto& [id, gather] : content.Groups(kAwards)) CheckAwards(gather);
}

}  // namespace dusk::check
