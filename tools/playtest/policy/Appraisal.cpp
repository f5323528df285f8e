/*
 * Turns the function rows of a card into estimated points of damage. OfCard takes damage and block
 * from the battle or, without a hero, from the card's table line, and lets AddRow add the rest row
 * by row. AddRow hands buffers to OfBuffer, which sums their lasting effect and their firings; a
 * firing can lead through OfLine back to AddRow, with fewer turns left. Without a hero, stock
 * figures stand in for the state of the battle.
 */
#include "playtest/policy/Appraisal.h"

#include "battle/rules/CardUtil.h"
#include "battle/rules/actions/ActionIDs.h"
#include "tables/TableData.h"

namespace dusk {

namespace {

constexpr float kBlock = 0.9f, kEnergy = 5, kCard = 3, kHp = 1.5f;
// Shares are in ten-thousandths: 2500 of CoefAttack count as 2500 * 16 / 10000 = 4 points a turn.
constexpr float kWhole = 10000;

/// What one unit of an attribute is worth in a turn.
float PerTurn(int attribute) {
    switch (static_cast<AttrEnum>(attribute)) {
        case AttrEnum::MaxSP: return kEnergy;
        case AttrEnum::DrawCard: return kCard;
        case AttrEnum::Attack: return 2;
        case AttrEnum::Block: return 1.2f;
        case AttrEnum::CoefAttack:
        case AttrEnum::SuckBlood: return 16 / kWhole;
        case AttrEnum::CoefHit: return -16 / kWhole;
        case AttrEnum::CoefBlock: return 5 / kWhole;
        case AttrEnum::InVulner: return -5;
        case AttrEnum::HitMax: return 5;
        case AttrEnum::ClearBlock: return 3;
        case AttrEnum::DiscardCard:
        case AttrEnum::CanAddDeBuffer:
        case AttrEnum::MinHP: return 1;
        default: return 0;
    }
}

/// How often a trigger fires in a turn.
float Rate(int when) {
    // OfBuffer multiplies this by the turns left: 4 turns at a rate of 2 make 8 firings. It never
    // asks for trigger 0.
    switch (when) {
        case 1:
        case 2: return 1;
        case 4:
        case 7:
        case 10: return 2;
        case 3: return 1.2f;
        default: return 0.6f;
    }
}

}  // namespace

float Gains::Total() const { return damage + block * kBlock + energy * kEnergy + other; }

// One turn for each 16 HP of the opponent, within 1 to 7: 80 HP give 5 turns, 200 give 7. Keeps a
// pointer, so the hero must outlive the appraisal.
Appraisal::Appraisal(const PlayerData& hero)
    : mHero(&hero), mTurns(std::clamp(static_cast<float>(hero.Opponent().NowHp()) / 16, 1.0f, 7.0f)) {}

Gains Appraisal::OfCard(const CardPtr& card) const {
    Gains gains;
    const CardInfoTable::Line& line = *card->Info();
    if (mHero) {
        const auto [hits, harm] = CardUtil::GetAttackTipsInfo(card);
        gains.damage = static_cast<float>(hits * harm);
        gains.block = static_cast<float>(CardUtil::GetBlockVal(card));
    } else {
        // A number that depends on the battle is printed as 0.
        const bool attacks = line.type == CardType::Attack;
        // An attack whose product is 0 is taken as 9 damage, while other cards keep the 0: 2 * 6
        // gives 12, but 0 * 6 on an attack gives 9.
        gains.damage =
            static_cast<float>(attacks && line.default1 * line.default2 == 0 ? 9 : line.default1 * line.default2);
        gains.block = static_cast<float>(line.default3);
    }
    for (const ApplyData& row : card->GetFunctionsByType(FunctionType::OnPlay)) AddRow(gains, row, 0);

    // To play a card is to be spared what it does when held.
    Gains held;
    for (const ApplyData& row : card->GetFunctionsByType(FunctionType::EndOfTurn)) AddRow(held, row, 0);
    // A held row that loses 2 HP is worth -3. In battle, playing the card avoids that and earns 3;
    // in a deck, the card brings the harm with it and loses 3.
    gains.other += mHero ? -held.Total() : held.Total();
    return gains;
}

void Appraisal::AddRow(Gains& gains, const ApplyData& row, float stacks) const {
    using Action = CardActionEnum;
    const auto p1 = static_cast<float>(row.param1), p2 = static_cast<float>(row.param2);
    // Outside a battle the hero is taken to have 3 energy, to have spent 3 and to stand at 60% of
    // full HP.
    const float sp = mHero ? static_cast<float>(mHero->NowSp()) : 3;
    const float used = mHero ? static_cast<float>(mHero->RuntimeProperty.RoundEnergCost) : 3;
    const float hpShare =
        mHero ? kWhole * static_cast<float>(mHero->NowHp()) / static_cast<float>(mHero->MaxHp()) : 6000;
    float& other = gains.other;
    switch (row.id()) {
        case Action::DrawCard:
        case Action::GetCardFromDiscard:
        case Action::DuplicateHandCard: other += p1 * (sp > 0 ? kCard : 1); break;
        case Action::DiscardHandCard:
        case Action::ExileHandCard: other -= std::min(p1, 3.0f) * 2; break;
        case Action::UpgradeCard: other += std::min(p1, 3 * mTurns) * 1.2f; break;
        case Action::FixCardCost: other += static_cast<float>(row.param3) * 4; break;
        case Action::GenerateCard:
        case Action::GenerateCardFromCollection: other += p2 * (row.param3 == 2 ? kCard : -1); break;
        case Action::GetSp: gains.energy += p2; break;
        case Action::AddSPByBuffer: gains.energy += p1 * stacks; break;
        case Action::LoseHp: {
            const float lost = row.param1 == 3 ? p2 * used : p2;
            // A loss that would leave 3 HP or less costs a flat 1000: with 8 HP, losing 5 costs
            // 1000, losing 4 costs 6.
            other -= mHero && lost + 3 >= static_cast<float>(mHero->NowHp()) ? 1000 : lost * kHp;
            break;
        }
        case Action::Heal: other += OfHealing(p2); break;
        case Action::HealByBuffer: other += OfHealing(stacks); break;
        case Action::ClearBuffer:
        case Action::ClearDeBuffer: other += 2; break;
        case Action::GainBlock: gains.block += p1; break;
        case Action::AddSelfBlockByBuffer: gains.block += p1 * stacks; break;
        case Action::BufferAttackEnemyWithNumber: gains.damage += p1 * stacks; break;
        case Action::BufferAttackSelfWithNumber: other -= p1 * stacks; break;
        case Action::AddSelfBuffer:
        case Action::AddBufferByUseTimes: other += OfBuffer(row.param1, p2); break;
        // OfBuffer gives the worth to the buffer's owner, so what helps the monster is subtracted
        // and what harms it adds.
        case Action::AddEnemyBuffer: other -= OfBuffer(row.param1, p2); break;
        case Action::AddSelfBufferBySp: other += OfBuffer(row.param1, sp * p2 / kWhole); break;
        case Action::AddSelfBufferByBuffer: other += OfBuffer(row.param1, p2 * stacks); break;
        case Action::AddEnemyBufferByBuffer: other -= OfBuffer(row.param1, p2 * stacks); break;
        case Action::AddEnemyBufferByCollection: other += 2 * p2 * stacks; break;
        case Action::AddBufferByOtherBuffer:
            other += OfBuffer(row.param3, Stacks(row.param1, true) * p2 / kWhole);
            break;
        // The hero's buffers run this row only on the monster.
        case Action::AddJustSelfBuffer:
            other += OfBuffer(row.param1, Stacks(row.param1, stacks == 0) * (p2 / kWhole - 1));
            break;
        case Action::ResolverByMoreHP:
        case Action::ResolverByLeastHP:
            // The nested row has its id in param2. At 60% of HP and p1 = 5000, ResolverByMoreHP
            // runs it and ResolverByLeastHP does not; an exact tie goes to ResolverByLeastHP.
            if ((hpShare > p1) == (row.id() == Action::ResolverByMoreHP))
                AddRow(gains, {row.param2, row.param3, row.param4, row.param5, row.param6}, stacks);
            break;
        default: break;
    }
}

float Appraisal::OfLine(int lineID, float stacks) const {
    Gains gains;
    if (const auto* line = Table<CardFunctionsTable>().GetLineByID(lineID)) {
        // What a buffer gives comes later, with less of the battle left.
        Appraisal later = *this;
        // Set on a copy, so the caller's own horizon stays. Nested buffers shrink it further: 4
        // turns, then 2.4, then 1.44, then 1.
        later.mTurns = std::max(1.0f, mTurns * 0.6f);
        for (const ApplyData& row : line->propertyList) later.AddRow(gains, row, stacks);
    }
    return gains.Total();
}

float Appraisal::OfBuffer(int id, float stacks) const {
    const auto* line = Table<BuffInfoTable>().GetLineByID(id);
    if (!line || stacks == 0 || (stacks < 0 && line->CanNegative == 0)) return 0;
    const BufferData buffer(*line);

    float turns = mTurns;
    for (const BufferDecay moment : {BufferDecay::EndOfTurn, BufferDecay::StartOfTurn, BufferDecay::AfterAttack}) {
        // A decay of 0 is treated as the whole buffer ending within the turn, any other as one
        // stack a turn, so 2 stacks last 2 of 4 turns.
        if (const auto lost = buffer.DecayAt(moment)) turns = *lost == 0 ? 0.8f : std::min(stacks, mTurns);
    }
    const float perTurn = PerTurn(line->prop1) * static_cast<float>(line->propVal1) +
                          PerTurn(line->prop2) * static_cast<float>(line->propVal2);
    const float passive = perTurn * (line->propMode == 1 ? stacks : 1) * turns;
    if (line->when == 0) return passive;

    const float firings = std::max(1.0f, turns * Rate(line->when));
    const auto spent = buffer.DecayAt(BufferDecay::AfterFiring);
    if (!spent) return passive + firings * OfFiring(*line, stacks);
    if (*spent == 0) return passive + OfFiring(*line, stacks);
    const float times = std::min(stacks, firings);
    // Each firing is taken to use up one stack, so the average stack count is valued: 3 firings
    // from 3 stacks count as 3 firings at 2, like 3 + 2 + 1.
    return passive + times * OfFiring(*line, stacks - (times - 1) / 2);
}

float Appraisal::OfFiring(const BuffInfoTable::Line& line, float stacks) const {
    switch (line.param10) {
        case BufferActionEnum::UseProperty: return OfLine(line.param11, stacks);
        case BufferActionEnum::GainARound:
        case BufferActionEnum::RevivePlayer: return 20;
        case BufferActionEnum::DoubleCard:
        case BufferActionEnum::DisableCard: return 9;
        case BufferActionEnum::Clone: return kCard;
        default: return 1;
    }
}

float Appraisal::OfHealing(float hp) const {
    // Healing beyond the missing HP is worth nothing: 10 HP with 4 missing give 4 * 1.5 = 6.
    return kHp * (mHero ? std::min(hp, static_cast<float>(mHero->MaxHp() - mHero->NowHp())) : hp);
}

float Appraisal::Stacks(int id, bool onHero) const {
    return mHero ? static_cast<float>((onHero ? *mHero : mHero->Opponent()).Stacks(id)) : 3;
}

}  // namespace dusk
