/*
 * Runs a battle on tables written in memory and reports what an action changed. `Start` comes
 * first, since it makes the battle that the others act on. `Play` and `EndTurn` set the function
 * rows of a card, act, and then run the battle until the hero can act again. `mFunctions` keeps
 * all function lines, because the table is loaded as a whole at each change.
 */
#include "support/models/RulesTest.h"

#include <nlohmann/json.hpp>

#include "support/tables/TestTables.h"

namespace dusk {

namespace {

using Json = nlohmann::ordered_json;

// `fields` is the inside of a JSON object, and the format adds the braces. Fields already in the
// line are overwritten, and an empty text changes nothing.
Json With(Json line, std::string_view fields) {
    line.update(Json::parse(fmt::format("{{{}}}", fields)));
    return line;
}

/// Its rows are the function line of its own id.
Json Card(int id, int type, int costLine) {
    return {{"id", id},   {"cardType1", type},       {"goTrue", 1}, {"name", "card"},
            {"time1", 1}, {"functionID1", costLine}, {"time2", 2},  {"functionID2", id}};
}

/// By side and then by place in the report.
using Readings = std::map<std::tuple<bool, int, std::string>, int>;

Readings Read(const GameController& battle) {
    Readings readings;
    for (const PlayerPtr& fighter : battle.Players()) {
        // Figures count up from -100 (hp -100, sp -99), while a buffer's place is its id, so the
        // figures sort before the buffers. The hero comes first because false sorts before true.
        int place = -100;
        const auto read = [&](const char* name, int value) { readings[{!fighter->IsHero(), place++, name}] = value; };
        read("hp", fighter->NowHp());
        read("sp", fighter->NowSp());
        read("block", fighter->BlockVal());
        read("gold", fighter->Property.Gold);
        if (fighter->IsHero()) {
            read("hand", fighter->cardInHand().Size());
            read("draw", fighter->CardUnused().Size());
            read("discard", fighter->CardUsed().Size());
            read("exiled", fighter->CardExiled().Size());
        }
        for (const BufferPtr& buffer : fighter->bufferList)
            readings[{!fighter->IsHero(), buffer->ID, fmt::format("#{}", buffer->ID)}] = buffer->num;
    }
    return readings;
}

}  // namespace

void RulesTest::Start(std::string_view tested, std::string_view subject) {
    constexpr int kCostsNothing = 3, kCostsOne = 4;
    // The old battle goes before the tables change under it.
    mBattle.reset();
    // Assigning the whole map drops the rows of an earlier `Start`. `kCost` belongs to the subject
    // alone: a test can change it while `kFree` and `kMove` keep their own line.
    mFunctions = {{kCost, {{2001, 0}}},   {kCostsNothing, {{2001, 0}}}, {kCostsOne, {{2001, 1}}},
                  {kStrike, {{1001, 6}}}, {kBetterStrike, {{1001, 9}}}, {kGuard, {{4001, 5}}}};
    // This also loads the lines set above, since `SetRows` writes out the whole map.
    SetRows(kMarking, {{3001, kMark, 1}});

    // `subject` is merged last, so it can override even the `goTrue` given here.
    const Json cards = {With(With(Card(kSubject, 1, kCost), R"("goTrue": 3)"), subject),
                        With(Card(kStrike, 1, kCostsOne), R"("upgradeId": 12)"),
                        Card(kBetterStrike, 1, kCostsOne),
                        Card(kGuard, 2, kCostsOne),
                        Card(kFree, 2, kCostsNothing),
                        Card(kMove, 1, kCostsNothing)};
    SetTable("CardInfoTable", cards.dump());

    Json buffers = {{{"id", kBuff}, {"type", 1}, {"purge", 1}},
                    {{"id", kDebuff}, {"type", 2}, {"purge", 1}},
                    {{"id", kMark}},
                    With({{"id", kTested}, {"param10", 1}, {"param11", kMarking}}, tested)};
    for (const int id : {101,  102,  301,  302,  303,  304,  305,  306,  307,  309,  311, 1010,
                         1020, 1030, 1031, 1032, 1041, 1060, 1071, 1080, 1110, 1120, 1140})
        buffers.push_back({{"id", id}, {"CanNegative", 1}, {"propMode", 1}, {"prop1", id}, {"propVal1", 1}});
    for (const int id : {100001, 100002, 100003, 100017}) buffers.push_back({{"id", id}, {"type", 2}});
    SetTable("BuffInfoTable", buffers.dump());

    SetTable("MonsterTable", R"([{"ID": 1, "ListID": 1, "AttrID": 1}])");
    SetTable("MonsterActSeqTable", R"([{"ListID": 1, "RoundID": 1, "CardID1": 20, "CardID2": 0}])");
    mBattle = std::make_unique<GameController>(mSetup, *mStage);
    HeadlessBattle::UntilHeroActs(*mBattle);
}

// Rows count from 1 and their values from 0: {{1001, 6}} becomes param10 = 1001 and param11 = 6,
// and a second row starts at param20. A line without rows has just its id, and `SetTable` fills in
// the default columns.
void RulesTest::SetRows(int lineID, const Rows& rows) {
    mFunctions[lineID] = rows;
    Json lines = Json::array();
    for (const auto& [id, lineRows] : mFunctions) {
        Json& line = lines.emplace_back(Json{{"id", id}});
        for (std::size_t row = 0; row < lineRows.size(); ++row) {
            for (std::size_t i = 0; i < lineRows[row].size(); ++i)
                line[fmt::format("param{}{}", row + 1, i)] = lineRows[row][i];
        }
    }
    SetTable("CardFunctionsTable", lines.dump());
}

// Each pass makes a new card, and the last one is returned.
CardPtr RulesTest::Deal(int cardID, CardCountry pile, int count) {
    CardPtr card;
    while (count-- > 0) Hero().AddCard(card = HandCardData::Make(cardID), pile);
    return card;
}

void RulesTest::Play(const CardPtr& card) {
    mBattle->PlayCardFromHand(card);
    HeadlessBattle::UntilHeroActs(*mBattle);
}

void RulesTest::Play(const Rows& rows) {
    // The subject's rows are replaced for good, so they also stand for a later `Deal` of it.
    SetRows(kSubject, rows);
    Play(Deal(kSubject));
}

void RulesTest::EndTurn(const Rows& monstersMove) {
    // Set on each call, so with the default argument the monster's card loses the rows of an
    // earlier turn.
    SetRows(kMove, monstersMove);
    mBattle->playerControllEnd();
    HeadlessBattle::UntilHeroActs(*mBattle);
}

void RulesTest::Give(PlayerData& fighter, int bufferID, int stacks) {
    fighter.AddBuffer(bufferID, stacks);
    mBattle->Rules().ProcessCard();
}

std::string RulesTest::Changes(const std::function<void()>& action) {
    Readings before = Read(*mBattle);
    action();
    Readings after = Read(*mBattle);
    // A buffer that is gone has no reading afterwards. Adding it as 0 makes the loop below report
    // it, as in "#3=0".
    for (const auto& reading : before) after.try_emplace(reading.first, 0);

    std::string changes;
    for (const auto& [key, value] : after) {
        // `before[key]` gives 0 for a new buffer, so one that arrives with 0 stacks is not
        // reported.
        if (before[key] == value) continue;
        // If the hero's sp goes from 3 to 2 and the monster's hp from 80 to 74, the text is "sp=2
        // foe.hp=74".
        changes += fmt::format("{}{}{}={}", changes.empty() ? "" : " ", get<0>(key) ? "foe." : "", get<2>(key), value);
    }
    return changes;
}

}  // namespace dusk
