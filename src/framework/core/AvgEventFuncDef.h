#pragma once

/// Function ids of the map-event options, by event kind: 11 to 13 are extra options, 21 to 26 passive modifiers.
/// They convert to the plain integers that tables and unlock records carry: `id == AvgEventFuncDef::Box::BoxHunter`.
namespace dusk::AvgEventFuncDef {

enum Global : int { Pride = 21 };
enum Merchant : int {
    HideGoods = 11,
    BetStone = 12,
    RefreshGoods = 21,
    SeniorMerchandise = 22,
    Eloquence = 23,
    SeniorEloquence = 24
};
enum Recycle : int { DuplicateMagic = 11, Deterrence = 12, Fate = 21 };
enum Camping : int {
    Practice = 11,
    Cooking = 12,
    Study = 13,
    SweetDream = 21,
    MeditationBeforeSleeping = 22,
    Fairyland = 23
};
enum Forging : int { BodyForge = 11, MysteryForge = 12, MasterForge = 21 };
enum Spring : int { Charming = 11, Guessing = 12, GoodLuck = 21, FemaleFriends = 22 };
enum Box : int { BoxFridend = 11, BoxHunter = 22, BoxMonster = 23 };
enum Divination : int { Tharot = 11, PowerOfBalance = 12, SonOfFate = 21 };
enum Monster : int {
    BattlePrepare = 11,
    CombatDivination = 12,
    UltimateTest = 21,
    SneakAttack = 22,
    LuckyCoins = 23,
    PostWarRecovery = 24,
    AdvancedCombatRecovery = 25,
    ChooseInspiration = 26
};

}  // namespace dusk::AvgEventFuncDef
