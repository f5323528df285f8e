#pragma once

#include "player/state/ItemData.h"
#include "player/state/WeaponData.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

class MapPointData;

/// A bonus gained during the run, on one attribute.
struct PropertyConfig {
    int ID = 0;
    int Num = 0;
};
BOOST_DESCRIBE_STRUCT(PropertyConfig, (), (ID, Num))

/// The hero of a run. The optional members are kept only for the stored form.
struct RunHeroData {
    int OccuIndex = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Language;
    std::optional<std::string> UserID;
    std::optional<std::string> UserPassWard;
    int Level = 0;
    bool HasReadStory = false;
    int MapSwitchIndex = 0;  ///< The last chapter whose title card was shown.
    int Sp = 0;
    int Gold = 0;
    int CurHp = 0;
    int TotalHP = 0;
    int UserStoryIndex = 0;
    int BattleResurrection = 0;  ///< Revives left.
    std::vector<int> CardPileList;
    std::vector<ItemData> PropItems;
    std::vector<WeaponData> ArtifactList;
    std::vector<int> ArtifactIDList;  ///< Parallel to `ArtifactList`.
    int Strength = 0;
    int Agility = 0;
    int Intelligence = 0;
    int Subsistence = 0;
    int Charm = 0;
    int Luck = 0;
    int Exp = 0;
    int GameLevel = 0;  ///< The chapter.
    int attack = 0;
    int block = 0;
    int coef_attack = 0;
    int coef_hit = 0;
    int coef_vulner = 0;
    int coef_block = 0;
    int draw_card = 0;
};
BOOST_DESCRIBE_STRUCT(RunHeroData, (),
                      (OccuIndex, Name, Language, UserID, UserPassWard, Level, HasReadStory, MapSwitchIndex, Sp, Gold,
                       CurHp, TotalHP, UserStoryIndex, BattleResurrection, CardPileList, PropItems, ArtifactList,
                       ArtifactIDList, Strength, Agility, Intelligence, Subsistence, Charm, Luck, Exp, GameLevel,
                       attack, block, coef_attack, coef_hit, coef_vulner, coef_block, draw_card))

/// Where a run stands and what it has achieved.
struct RunJourneyData {
    int DuplicateRandomIndex = 0;  ///< The number of the dungeon being crossed; -1 outside one.
    int GameDay = 0;
    int SelectEventAStoryIndex = 0;
    std::vector<int> ListDuplicateChallengedPoint;
    std::vector<int> ListBranchChallengedPoint;
    std::shared_ptr<MapPointData> DuplicateStartPoint;
    int ResurrectCount = 0;  ///< Re-challenges so far; salts the battle's seed.
    std::shared_ptr<MapPointData> CurPointData;
    int MapPointID = 0;
    std::shared_ptr<MapPointData> UsingPointData;  ///< The point being played.
    int UsingPointID = 0;
    int TranslateID = 0;
    int MapLevel = 0;
    bool IsPassedMap = false;
    std::vector<int> MapPropList;
    std::vector<PropertyConfig> Properties;
    int MonsterKilled = 0;
    std::string GameStartTime;  ///< Seeds every draw that is bound to the run.
    int RandSeed = 0;
    int BossCount = 0;
    int EliteCount = 0;
    int NormalCount = 0;
    int HighestDamage = 0;
    int TrialDuplicateCount = 0;
    int NoInjuryBossCount = 0;
    std::optional<std::vector<int>> EventSelectTipOptions;
};
BOOST_DESCRIBE_STRUCT(RunJourneyData, (),
                      (DuplicateRandomIndex, GameDay, SelectEventAStoryIndex, ListDuplicateChallengedPoint,
                       ListBranchChallengedPoint, DuplicateStartPoint, ResurrectCount, CurPointData, MapPointID,
                       UsingPointData, UsingPointID, TranslateID, MapLevel, IsPassedMap, MapPropList, Properties,
                       MonsterKilled, GameStartTime, RandSeed, BossCount, EliteCount, NormalCount, HighestDamage,
                       TrialDuplicateCount, NoInjuryBossCount, EventSelectTipOptions))

/// The run. It is stored as one flat object: the members of both halves, under their names and in their order.
struct PlayerFormatData : RunHeroData, RunJourneyData {};
BOOST_DESCRIBE_STRUCT(PlayerFormatData, (RunHeroData, RunJourneyData), ())

}  // namespace dusk
