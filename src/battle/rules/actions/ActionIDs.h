/*
 * Gives names to the numbers under which effects are enrolled and requested. The first set belongs
 * to GetAction and the second to GetBufferAction, and the two are searched apart: 101 is
 * GetCardFromDiscard in one and DoubleCard in the other. A name alone makes nothing, since a class
 * must be enrolled under its number to be found.
 */
#pragma once

namespace dusk {

// clang-format off

/// The ids of the card and system actions, as function rows name them.
struct CardActionEnum {
    // A name without a number is one more than the name before it: DiscardHandCard is 102,
    // ExileHandCard 105, and UpgradeCard starts again at 107. A name inserted inside a run would
    // shift those after it away from the ids in the function rows.
    enum : int {
        GetCardFromDiscard = 101, DiscardHandCard, DrawCard, DuplicateHandCard, ExileHandCard,
        UpgradeCard = 107, FixCardCost, ExileOtherCard, FixOtherCardCost,
        LoseHp = 201, Heal, GetSp, ClearDeBuffer, ClearBuffer,
        UseSkill = 1000, Attack, MulAttack, MulTypeAttack, AttackBySp, AttackMulBuffer, AttackAffectByHp,
        AttackAffectByUseTimes = 1007, AttackAffectByHandCard, AttackByHistoryHarm, AttackByTargetProperty,
        AttackBySelfBuffer = 1011, AttackBySourceProperty, AttackByTargetBuffer, AttackByLostHp,
        AttackAffectByBlock = 1015, RealAttack,
        BufferAttackSelfWithNumber = 1901, BufferAttackEnemyWithNumber,
        CostMP = 2001, CostAllSP, CostMinusByUsedTimes,
        AddSelfBuffer = 3001, AddEnemyBuffer, AddSelfBufferBySp, AddBufferByUseTimes, AddJustSelfBuffer,
        AddBufferByOtherBuffer = 3006,
        AddSelfBufferByBuffer = 3901, AddEnemyBufferByBuffer, AddSPByBuffer, AddEnemyBufferByCollection,
        AddBufferByTargetKilledMonster = 3905, HealByBuffer,
        AddBlock = 4001, AddBlockByUseTimes, AddBlockBySp, AddBlockByCurrentBlock, AddBlockByCurrentSP,
        AddSelfBlockByBuffer = 4901, AddEnemyBlockByBuffer,
        GenerateCard = 5001, GenerateCardForEnemy, GenerateCardFromCollection, GenerateCardForEnemyFromCollection,
        ShowCardName = 8000,
        ResolverByMoreHP = 9001, ResolverByLeastHP,
        BeHit = 10000, DecideCardDestion, CalHitLoseHP, CalHP,
        StartRound = 90000, EndRound, UseCard, ProcessCardActions, WaitSeconds, EndBattle, PlayCardSkill, SuckBlood,
        Revive = 90008, Escape, StealGold, LoseGold, GetGold, GainBlock, LoseBlock, Clone, ShowBloodScreen,
        RecordCardUse = 90017, UseItem,
        MoveCardsToDiscard = 90020,
        LieDown = 99998, Death,
    };
};

/// The ids of the buffers' effects and decays.
struct BufferActionEnum {
    // Escape is 103 and Heal 107 here, but 90009 and 202 among the card actions, so the struct's
    // name has to be the right one.
    enum : int {
        UseProperty = 1, MinusLoseHP = 3,
        DoubleCard = 101, GainARound, Escape, Clone, RevivePlayer, DisableCard, Heal, SelectByHpOddAndEven = 109,
        StartRoundBufferTrigger = 100000, EndRoundBufferTrigger, AfterBufferTrigger, AfterAttackTrigger,
    };
};

// clang-format on

}  // namespace dusk
