/*
 * Measures how much content there is and compares it with the least that a whole game needs.
 * CountContent builds the list of label, count and least number whether or not the content is
 * complete; CheckCounts reports the shortfalls, and only for complete content. The helpers gather
 * names or ids in sets, so that content used in several rows is not counted twice.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"
#include "tables/ConstantTable.h"

namespace dusk::check {
namespace {

template <class List>
int Size(const List& list) {
    return static_cast<int>(list.size());
}

/// The upgradable cards that a pool holds, counted by their pictures.
int HeroCards(Content& content) {
    std::set<std::string> pictures;
    // Values gives each card once, however many pools hold it. An id without a card row adds
    // nothing here.
    for (const int id : Values(content.All(kCardPool.table), "CardID")) {
        for (const Row* card : content.Where(kCard, id)) {
            if ((*card)["upgradeId"] > 0 && (*card)["TipsType"] != kTarotCard) pictures.insert(card->Text("imageRes"));
        }
    }
    return Size(pictures);
}

/// The monsters that fights of a `MonsterType` can draw; 0 stands for the bosses.
int Monsters(Content& content, int type) {
    std::set<int> monsters;
    for (const Row* fight : content.All(kMonsterEvent.table)) {
        const int own = (*fight)["MonsterType"];
        // Any type but 1 and 2 is folded into 0, so a fight with MonsterType 5 counts towards the
        // bosses. A monster that fights of two types draw is counted under both.
        if ((own == 1 || own == 2 ? own : 0) != type) continue;
        monsters.merge(Values(content.Where({"MonsterSelectTable", "ID"}, (*fight)["MonsterGatherID"]), "MonsterID"));
    }
    return Size(monsters);
}

int DungeonShapes(Content& content) {
    int shapes = 0;
    // A LinkID counts once for each EndPointCount: links 1 and 2 with two exits and link 1 with
    // three exits make 3 shapes.
    for (const auto& [exits, rows] : content.Groups({"DuplicateRelationTable", "EndPointCount"}))
        shapes += Size(Values(rows, "LinkID"));
    return shapes;
}

int Clips(Content& content, std::initializer_list<int> types) {
    std::set<std::string> names;
    // One set serves all the types, so a clip listed under two of them counts once.
    for (const int type : types) {
        for (const Row* clip : content.Where({"MusicTable", "type"}, type)) names.insert(clip->Text("index"));
    }
    return Size(names);
}

}  // namespace

std::vector<Count> CountContent(Content& content) {
    // Counts the values, not the rows. Rows with a blank cell together add one, the value 0.
    const auto distinct = [&](std::string_view table, std::string_view column) {
        return Size(content.Groups({table, column}));
    };
    const auto having = [&](std::string_view table, std::string_view column, int value) {
        return Size(content.Where({table, column}, value));
    };
    // An entry whose least number is 0 cannot fall short and only informs. Chapter 3 needs as many
    // layouts as the constant NightCycleDays says; if that constant is absent it reads as 0 and
    // demands nothing.
    return {
        {"hero cards with an upgrade and their own picture", HeroCards(content), 80},
        {"collectible tarots", having("TarotGrowthTable", "Type", 1), 22},
        {"in-run tarots", having("TarotGrowthTable", "Type", 2), 3},
        {"artifacts that can be won", distinct("ArtifactSortTable", "ArtifactID"), 50},
        {"buffers with an icon", having("BuffInfoTable", "showIcon", 1), 30},
        {"normal monsters", Monsters(content, 1), 18},
        {"elite monsters", Monsters(content, 2), 6},
        {"bosses", Monsters(content, 0), 3},
        {"battle backdrops", distinct("MonsterTable", "SceneID"), 6},
        {"layouts of chapter 1", distinct("MapRelationMain1Table", "LinkID"), 3},
        {"layouts of chapter 2", distinct("MapRelationMain2Table", "LinkID"), 3},
        {"layouts of chapter 3", distinct("MapRelationMain3Table", "LinkID"),
         content.Constant(ConstantTable::NightCycleDays)},
        {"dungeon layouts", DungeonShapes(content), 6},
        {"choice stories", distinct("SelectEventTable", "ID") + distinct("SelectEventBTable", "ID"), 18},
        {"souls", Size(content.All("SoulAwardTable")), 9},
        {"pieces of music", Clips(content, {1, 2, 3}), 7},
        {"sounds", Clips(content, {4, 5}), 0},
        {"texts in two languages", Size(content.All("LanguageTable")), 0},
    };
}

void CheckCounts(Content& content) {
    if (!content.complete) return;
    for (const auto& [what, count, least] : CountContent(content)) {
        // Reaching the number is enough: 79 hero cards are reported, 80 are not.
        if (count < least) content.Fail(what, fmt::format("there are {}, and a whole game has {}", count, least));
    }
}

}  // namespace dusk::check
