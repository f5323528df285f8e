/*
 * Checks what carries a player forward: the hero's levels, tarots, collection rewards, souls,
 * settlement scores and stories. Many rules concern a sequence and not a single row, so running
 * values are carried from row to row and the order of the rows matters. Others hold tables against
 * each other or against constants, such as the tarots against the cards and the score rows against
 * the length of each level.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"
#include "tables/ConstantTable.h"

namespace dusk::check {
namespace {

void CheckHero(Content& content) {
    content.NeedIds(kProperties, {kHero});
    Content::Unique(content.All(kProperties.table), "AttrID");
    for (const Row* hero : content.Where(kProperties, kHero)) {
        for (const char* column : {"HP", "SP"}) hero->Positive(column);
    }

    content.NeedIds({"LevelToExpTable", "RoleID"}, {1});
    for (const auto& [role, levels] : content.Groups({"LevelToExpTable", "RoleID"})) {
        // Starts below zero so that a first level with an Exp of 0 still counts as rising.
        int before = -1;
        for (const Row* level : levels) {
            const int exp = (*level)["Exp"];
            // The last row may have an Exp of 0 although the total before it was higher.
            const bool isTop = level == levels.back() && exp == 0;
            // The exchange gives back the previous total and stores this one. Totals of 0, 100,
            // 250 and a final 0 pass, but 0, 100, 0, 250 fails at the third row.
            level->Expect(std::exchange(before, exp) < exp || isTop, "Exp", "is a running total, and must rise");
            level->May("AssignSkillID", {"InningGameSkillTable", "ID"});
            if (const Row* gains = level->May("AtrrUpID", kProperties)) {
                // Counts the attributes that the row raises. AttrID is the row's own id and above
                // 0 as well, so it must not be counted.
                const auto isRaised = [&](const TableRow::Cell& cell) {
                    return cell.key != "AttrID" && (*gains)[cell.key] > 0;
                };
                level->Expect(std::ranges::count_if(gains->Cells().Cells(), isRaised) <= 2, "AtrrUpID",
                              "the window shows two attributes at most");
            }
        }
    }
}

void CheckTarots(Content& content) {
    const Target byType{"TarotGrowthTable", "Type"};
    // Collects the cards of all tarots, in both columns and of both types. It shows a card that is
    // used twice, and the last loop needs it full to find cards that no tarot has.
    std::set<int> cards;
    for (const Row* tarot : content.All(byType.table)) {
        tarot->OneOf("Type", {1, 2});
        const bool isCollectible = (*tarot)["Type"] == 1;
        if (isCollectible) tarot->Positive("GainProbability");
        for (const char* column : {"CardID1", "CardUpID1"}) {
            // Only a tarot of Type 1 has an upgraded card to check. Making a string_view of the
            // name compares the text and not the pointers.
            if (!isCollectible && column == std::string_view("CardUpID1")) continue;
            const Row* card = tarot->Need(column, kCard);
            if (!card) continue;
            // A card used for both columns of the same tarot fails here too.
            tarot->Expect(cards.insert((*card)["id"]).second, column, "another tarot has this card");
            card->OneOf("TipsType", {kTarotCard});
            card->Need("desc3", Asset::Key);
            card->Need("imageRes", Asset::Picture, "{}_little");
        }
    }
    if (content.IsWritten(byType.table)) {
        // The constant is also the upper limit of LvNeedCount in the collection rewards, so the
        // two have to agree.
        if (std::ssize(content.Where(byType, 1)) != content.Constant(ConstantTable::BaseTarotCount)) {
            content.Fail(byType.table, "the number of tarots of Type 1 differs from constant 5");
        }
        if (Sum(content.Where(byType, 2), "DrawProbability1") <= 0)
            content.Fail(byType.table, "no tarot of Type 2 can be offered");
    }
    // This is the other direction: every card marked as a tarot must have been met in the loop
    // over the tarots.
    for (const Row* card : content.Where({kCard.table, "TipsType"}, kTarotCard)) {
        card->Expect(cards.contains((*card)["id"]), "TipsType", "no tarot has this card");
    }
}

void CheckCollection(Content& content) {
    const Target costs{"TarotDrawCostTable", "Type"};
    content.NeedIds(costs, {1, 2});
    for (const auto& [type, rows] : content.Groups(costs)) {
        // The draws of each type are numbered without repeats and without gaps.
        Content::Unique(rows, "Times");
        Content::Gapless(rows, "Times");
    }
    int level = 0;
    int grade = 1;
    for (const Row* reward : content.All("TarotCollectRewardTable")) {
        // The ids must be 1, 2, 3 and so on in the order of the rows, because the expected number
        // rises with each row.
        reward->OneOf("ID", {++level});
        // NeedLv may stay or rise up to 2, but not fall: 1, 1, 2 passes, and a 1 after that fails.
        // A value out of range leaves the grade as it was, so it does not spoil the check of later
        // rows.
        if (reward->Between("NeedLv", grade, 2)) grade = (*reward)["NeedLv"];
        reward->Between("LvNeedCount", 1, content.Constant(ConstantTable::BaseTarotCount));
        reward->Need("Desc", Asset::Key);
        if (const Row* start = reward->Need("AttrReplace", kProperties)) start->Positive("HP");
        for (const char* artifact : {"GainArtifact1", "GainArtifact2"}) reward->May(artifact, kArtifact);
    }
}

/// A service window and another reward window would close out of their order.
void CheckSoulWindows(const Row& soul, std::string_view column, std::initializer_list<int> gathers) {
    int services = 0;
    bool dealsCards = false;
    for (const int id : gathers) {
        const Rows& gather = soul.Owner().Where(kGather, id);
        const std::set<int> types = Values(gather, "Result");
        // Counts the rows whose Result is above 100, the ones that open a service window.
        const auto own =
            static_cast<int>(std::ranges::count_if(gather, [](const Row* row) { return (*row)["Result"] > 100; }));
        // A gather hands out no more than its Count, so three such rows with a Count of 1 give one
        // window. The first row is read only if a row was counted, so the gather cannot be empty
        // here.
        if (own > 0) services += std::min(own, (*gather.front())["Count"]);
        dealsCards |= types.contains(7) || types.contains(11) || types.contains(15);
    }
    // Two services make 2 and fail, and so does one service together with dealt cards. Cards dealt
    // by several gathers count once, so they pass without a service.
    soul.Expect(services + (dealsCards ? 1 : 0) <= 1, column,
                "a soul has one card service at most, and then deals no cards");
}

void CheckSoul(const Row& soul) {
    soul.Between("ID", 1, 3);
    soul.Need("Desc", Asset::Key);
    soul.Need("AwardTitle1", Asset::Key);
    soul.Need("AwardDesc1", Asset::Key);
    // Without an award above 0 no gather is needed, but the title and description are demanded all
    // the same.
    const int award = soul["AwardResult11"];
    if (award > 0) NeedGather(soul, "AwardResult11", award, kSoulOutcomes);
    CheckSoulWindows(soul, "AwardResult11", {award});
    // AwardTitle2 decides whether there is a second award. Once it is filled in, its description
    // is required, while either deck may be left out.
    if (!soul.Text("AwardTitle2").empty()) {
        for (const char* text : {"AwardTitle2", "AwardDesc2"}) soul.Need(text, Asset::Key);
        for (const char* deck : {"AwardResult21", "AwardResult22"}) soul.May(deck, kCardPool);
    }
    for (const int i : {1, 2, 3}) {
        // A PunishProp of 0 switches this punishment off, and its other columns are not looked at.
        if (soul[Numbered("PunishProp", i)] == 0) continue;
        for (const char* text : {"PunisTitle", "PunishDesc"}) soul.Need(Numbered(text, i), Asset::Key);
        const std::string column = Numbered("PunishID", i);
        NeedGather(soul, column, soul[column], kSoulOutcomes);
        // The first award is counted again with each punishment, since the windows of both would
        // meet. The three punishments are not added to one another.
        CheckSoulWindows(soul, column, {award, soul[column]});
    }
}

void CheckScores(Content& content) {
    const Target byType{"GameSettlementScoreTable", "Type"};
    if (!content.IsWritten(byType.table)) return;
    // The number of a level's rows is the length that the settlement shows.
    const std::array lengths = {kChapterLengths[0], kChapterLengths[1],
                                content.Constant(ConstantTable::NightCycleDays) + 1};
    for (int level = 1; level <= std::ssize(lengths); ++level) {
        const Rows steps = Where(content.Where(byType, 1), "Param1", level);
        Content::Unique(steps, "Param2");
        if (std::ssize(steps) != lengths[level - 1]) {
            content.Fail(byType.table, fmt::format("level {} has {} rows of Type 1, not {}", level, steps.size(),
                                                   lengths[level - 1]));
        }
    }
    // Compares whole sets, so a missing number and an extra one both fail.
    if (Values(content.Where(byType, 2), "Param1") != std::set{1, 2, 3})
        content.Fail(byType.table, "Type 2 needs Param1 1, 2 and 3");
    const Rows& feats = content.Where(byType, 3);
    if (!feats.empty()) feats.front()->OneOf("Param1", {1});
    // Keeps the last threshold of each Param1. A kind not met before starts from 0, and the rows
    // of different kinds may be mixed.
    std::map<int, int> threshold;
    for (const Row* feat : feats) {
        // With 10, 20, 15 for one kind the third row fails, because 20 was stored before it.
        feat->Expect(std::exchange(threshold[(*feat)["Param1"]], (*feat)["Param2"]) <= (*feat)["Param2"], "Param2",
                     "thresholds of one kind must rise");
    }
    for (const Row* row : content.All(byType.table)) {
        for (const char* text : {"Title", "Desc"}) row->May(text, Asset::Key);
    }
}

void CheckStories(Content& content) {
    const int stories = Content::Gapless(content.All("StoryTable"), "ID");
    for (const Row* step : content.All("StoryTable")) {
        step->Between("Type", 0, 2);
        step->Between("Direction", 1, 2);
        step->Between("Animation", 0, 14);
        step->Between("Emoji", 0, 15);
        step->May("ContentID", Asset::Key);
        step->May("HeroID", Asset::Picture);
    }
    for (const auto& [id, pages] : content.Groups({"StoryEventTable", "EventID"})) {
        Content::Unique(pages, "Index");
        const int count = Content::Gapless(pages, "Index");
        // An event needs at least as many pages as StoryTable has stories, so adding a story can
        // make every event here too short.
        pages.front()->Expect(count >= stories, "Index", "the event has {} rows for {} stories", count, stories);
        for (const Row* page : pages) {
            for (const char* text : {"Desc", "EndText"}) page->Need(text, Asset::Key);
        }
    }

    Content::Gapless(content.All("GameStoryTable"), "ID");
    // Carried across all pages, so UseID can only stay or rise, from 1 up to 3. A rejected value
    // does not move it.
    int chapter = 1;
    for (const auto& [page, parts] : content.Groups({"GameStoryTable", "ID"})) {
        // The picture is asked of a page's first part only, while every part needs its text.
        parts.front()->Need("Img", Asset::Picture);
        for (const Row* part : parts) {
            if (part->Between("UseID", chapter, 3)) chapter = (*part)["UseID"];
            part->Need("DescID", Asset::Key);
        }
    }
}

}  // namespace

void CheckProgression(Content& content) {
    CheckHero(content);
    CheckTarots(content);
    CheckCollection(content);
    const Target slots{"SoulAwardTable", "ID"};
    content.NeedIds(slots, {1, 2, 3});
    // The souls with the same ID compete for one slot, so their weights are checked as a group
    // before each soul is looked at alone.
    for (const auto& [slot, souls] : content.Groups(slots)) CheckWeights(souls, "Probability");
    for (const Row* soul : content.All(slots.table)) CheckSoul(*soul);
    CheckScores(content);
    CheckStories(content);
}

}  // namespace dusk::check
