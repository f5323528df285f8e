/*
 * Carries the state of a run into a battle and back. FromRun gathers the hero, the card pile and
 * the monster chosen in BattleSettings into one setup. When the battle has a result,
 * HandBackBattle writes HP, gold, artifacts and items back to GamePlayer. BattleSetup::Monster
 * needs only the tables, so a battle can also be set up without a run.
 */
#include "battle/rules/BattleSetup.h"

#include "battle/rules/BattleSettings.h"
#include "player/state/GamePlayer.h"
#include "tables/PropertyTables.h"
#include "tables/SkillTables.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

/// The unlock that lets a battle start with a sneak attack. Its parameter is the share of HP that the monster keeps.
constexpr int kSneakAttack = 22;
/// A monster draws its whole pile.
constexpr int kMonsterDraw = 100;

// The run keeps a single SP figure, which fills both fields, so the hero enters with full SP.
PropertyData HeroOf(GamePlayer& player) {
    return {.NowHp = player.HP.Value(),
            .MaxHp = player.MaxHP.Value(),
            .NowSp = player.SP.Value(),
            .MaxSp = player.SP.Value(),
            .Gold = player.Gold.Value(),
            .Strength = player.Strength(),
            .Agility = player.Agility(),
            .Intelligence = player.Intelligence(),
            .coef_attack = player.coef_attack(),
            .coef_hit = player.coef_hit(),
            .coef_vulner = player.coef_vulner(),
            .coef_block = player.coef_block(),
            .draw_card = player.draw_card(),
            .MosterKilled = player.mKillMonster(),
            .Weapons = player.GetArtifacts(),
            .items = player.GetItems()};
}

std::vector<WeaponData> SkillsOf(const MonsterTable::Line& monster) {
    std::vector<int> ids = monster.Skill;
    if (monster.ExtralSkill > 0) {
        // ExtralSkill names a set of which one line is picked at random, so the same monster can
        // come with different skills.
        for (const auto* line : Table<MonsterSkillSetTable>().GetRandomLineByID(monster.ExtralSkill, 1))
            ids.push_back(line->ArtifactID);
    }
    std::vector<WeaponData> skills;
    for (const int id : ids) {
        // IDs of 0 or less stand for no skill: {5, 0, 12} gives two skills.
        if (id > 0) skills.emplace_back(id);
    }
    return skills;
}

}  // namespace

BattleSetup BattleSetup::FromRun() {
    GamePlayer& player = GamePlayer::Instance();
    const BattleSettings& settings = BattleSettings::Instance();
    BattleSetup setup{HeroOf(player), player.mListCardPile(), Monster(settings.MonsterID)};
    // The monster is tested first, as the block reads through the optional. The sneak attack also
    // needs both the battle's permission and the player's unlock.
    if (setup.monster && settings.IsCanBeSneak && player.IsEventUnLock(EventEnum::Monster, kSneakAttack)) {
        // The parameter counts in ten-thousandths. At 5000, a monster with 45 HP gets 225000 /
        // 10000 = 22.5, rounded up to 23. Dividing as float keeps the fraction for the rounding,
        // and the floor of 1 keeps the monster alive at the start.
        const int kept = player.GetEventParam(EventEnum::Monster, kSneakAttack) * setup.monster->MaxHp;
        setup.monster->NowHp = std::max(1, static_cast<int>(std::ceil(static_cast<float>(kept) / 10000)));
    }
    // Comes after Monster has made its random pick of a skill; moving it up could change that
    // pick.
    player.SetRandomSeed(player.ResurrectCount());
    return setup;
}

// Follows the monster's line to its property line through AttrID. A bad ID or a missing line is
// logged and gives nullopt, which FromRun passes on as a setup with no monster, so the caller must
// check.
std::optional<PropertyData> BattleSetup::Monster(int monsterID) {
    if (monsterID <= 0) {
        Log::Error("怪物的ID错误，monsterID：{}", monsterID);
        return std::nullopt;
    }
    const auto* monster = Table<MonsterTable>().GetLine(monsterID);
    if (!monster) {
        Log::Error("找不到相应的怪物数据，monsterID：{}", monsterID);
        return std::nullopt;
    }
    const auto* line = Table<PropertyTable>().GetLineByID(monster->AttrID);
    if (!line) {
        Log::Error("找不到相应怪物属性, monsterID:{}, monsterAttrID:{}", monsterID, monster->AttrID);
        return std::nullopt;
    }
    return PropertyData{.NowHp = line->HP,
                        .MaxHp = line->HP,
                        .NowSp = line->SP,
                        .MaxSp = line->SP,
                        .Strength = line->Power,
                        .Agility = line->Agility,
                        .Intelligence = line->Intelligence,
                        .coef_attack = line->coef_attack,
                        .coef_hit = line->coef_hit,
                        .coef_vulner = line->coef_vulner,
                        .coef_block = line->coef_block,
                        .draw_card = kMonsterDraw,
                        .ConfigID = monsterID,
                        .Weapons = SkillsOf(*monster)};
}

// Without a result nothing is written, so the run stays as it was before the battle.
void HandBackBattle(BattleResultEnum result, const PlayerData& hero) {
    if (result == BattleResultEnum::None) return;
    GamePlayer& player = GamePlayer::Instance();
    // Self-damage after the last blow, or a buffer's extra HP, must not reach the run.
    const int survivorHp = std::max(1, std::min(hero.NowHp(), player.GetMaxHP()));
    // A loss hands back the HP as it stands. A win or an escape is held between 1 and the maximum:
    // of 80, 95 becomes 80 and -2 becomes 1.
    player.SetHP(result == BattleResultEnum::Lose ? hero.NowHp() : survivorHp);
    // Gold goes to BattleGold as the hero's whole sum, not as the gain; the run's own Gold is not
    // touched here.
    player.BattleGold = hero.Property.Gold;
    // An escape keeps the hero alive but counts no kill.
    if (result == BattleResultEnum::Win) player.AddKilledMonster(1);
    // Artifacts and items are handed back after a loss or an escape too.
    player.UpdateArtifacts(hero.Property.Weapons);
    player.ResetItems(hero.Property.items);
}

}  // namespace dusk
