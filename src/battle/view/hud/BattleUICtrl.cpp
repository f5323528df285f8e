/*
 * Fills the battle window from both fighters' data, then changes single numbers on request. The
 * names must be bound first, because the set-up writes straight to the bound texts and bars.
 * Active fills the hero's side, then the monster's, and creates the two handlers that
 * PlayerUIHandler gives out. After that, callers push HP, energy, block, rounds and intents
 * through the public methods, while the pile counts follow the piles' own counters.
 */
#include "battle/view/hud/BattleUICtrl.h"
#include "battle/view/windows/BattleCardPileUICtrl.h"

#include "battle/rules/GameController.h"
#include "battle/view/BattleStage.h"
#include "battle/view/hud/BufferUIManager.h"
#include "battle/view/hud/HealthBar.h"
#include "battle/view/hud/MonsterTipsComponent.h"
#include "battle/view/hud/PlayerUIChange.h"
#include "battle/view/hud/SlotWeaponView.h"
#include "battle/view/windows/BattleBuffUICtrl.h"
#include "framework/core/Localize.h"
#include "framework/effects/MyTweenExtends.h"
#include "framework/windows/NodeUtil.h"
#include "player/windows/run/ExitUICtrl.h"
#include "player/windows/run/MyArtifactUICtrl.h"

namespace dusk {
namespace {

using Side = PlayerData::PlayerType;

/// The intents float this far above the monster's head, but stay below the top of the screen. World units.
constexpr float kIntentLift = 1.25f;
constexpr float kIntentCeiling = 4.65f;
/// From a pressed intent to the top right corner of its tip, which so hangs left of the intents, level with them and
/// so above the monster's head; but below the round's plaque, and, where the head reaches that high, left of it.
/// World units.
constexpr Vec2 kIntentTipsCorner{-0.75f, 0.62f};
constexpr float kIntentTipsCeiling = 4.6f;
constexpr float kIntentTipsBesideHead = 0.3f;

void PopNumber(const Ref<Text>& text, int value) {
    // Pops add up, and a reshuffle changes a count many times in one frame.
    if (!IsTweening(text)) MyTweenExtends::TweenFontSize(text, 40, 0.4f);
    // The text is written even while a pop is running; only the animation is skipped, so the last
    // value of a burst is the one that stays.
    text->SetText(std::to_string(value));
}

// Compares with the text on screen, so an equal value makes no pop: with "12" shown, 12 does
// nothing and 11 pops.
void ChangeNumber(const Ref<Text>& text, int value) {
    if (text->GetText() != std::to_string(value)) PopNumber(text, value);
}

using Pile = BattleCardPileUICtrl::Pile;

void ShowPile(const CardCollection& pile, std::string_view titleKey, Pile type) {
    BaseUI::ShowPage<BattleCardPileUICtrl>({pile.Datas(), Localize(titleKey), type});
}

void ShowArtifacts(const WeaponData* chosen) {
    MyArtifactUICtrl::DisplayWeaponsData data{.weapons = CurrentBattle()->Hero().GetWeaponList(false)};
    // The page takes a position in the list, not an ID: with the IDs 7, 9 and 4, a chosen 9 gives
    // 1. Without a chosen weapon the field keeps its default.
    if (chosen) data.showWeapon = std::ranges::find(data.weapons, chosen->ID, &WeaponData::ID) - data.weapons.begin();
    BaseUI::ShowPage<MyArtifactUICtrl>(data);
}

}  // namespace

void BattleUICtrl::HpDisplay::Bind(const Binder& bind, const std::string& side, const std::string& Side) {
    bind(nowText, side + "NowHp");
    bind(maxText, side + "MaxHp");
    bind(bar, Side + "HealthBar");
}

// Writes both numbers and the bar without a pop or a slide, for the first display; the two Change
// methods animate.
void BattleUICtrl::HpDisplay::Reset(int now, int most) const {
    nowText->SetText(std::to_string(now));
    maxText->SetText(std::to_string(most));
    bar->Reset(now, most);
}

void BattleUICtrl::HpDisplay::ChangeNow(int value) const {
    ChangeNumber(nowText, value);
    bar->SetNow(value);
}

void BattleUICtrl::HpDisplay::ChangeMax(int value) const {
    ChangeNumber(maxText, value);
    bar->SetMost(value);
}

void BattleUICtrl::Bind(Binder& bind) {
    mMyHp.Bind(bind, "my", "My");
    mEnemyHp.Bind(bind, "enemy", "Enemy");
    mMyBlock.Bind(bind, "my", "My");
    mEnemyBlock.Bind(bind, "enemy", "Enemy");
    bind.Add(MyBufferManager, "MyBuffBar");
    bind.Add(EnemyBuffManager, "EnemyBuffBar");
    bind(CloneBuffIcon, "BuffIcon");
    bind(mMyNowEnergy, "myNowEnergy");
    bind(mMyMaxEnergy, "myMaxEnergy");
    bind(MyPileTrans, "MyPile");
    bind(MyDiscardPileTrans, "MyDiscardPile");
    bind(mTxtMyPileCount, "TxtMyPileCount");
    bind(mTxtMyDiscardPileCount, "TxtMyDiscardPileCount");
    bind(mTxtCurRound, "TxtCurRound");
    bind(Board, "Board");
    bind(BoardContent, "BoardContent");
    bind(mBtnEndOfRound, "BtnEndOfRound");
    bind(mIntentRow, "cardTips");
    bind(mCGMonsterIntentTips, "MonsterIntentTips");
    bind(mTxtMonsterIntentTips, "TxtMonsterIntentTips");
    bind(m_ArtifactContainer, "ArtifactContainer");
    bind(m_NormalHolder, "NomalHolder");
    bind(m_ArtifactItem, "ArtifactItem");
    bind(ObjSelfCardOverAnima, "ObjSelfCardOverAnima");
    ObjSelfCardOverAnima->SetActive(false);

    // Emptied first so that binding again leaves no bubbles from an earlier round in the list. The
    // order of the row's children is the order in which RefreshIntent fills them.
    TipsUIList.clear();
    for (const Ref<Node>& bubble : mIntentRow->Children()) {
        TipsUIList.push_back(bubble->AddComponent<MonsterTipsComponent>());
    }

    bind.Click("BtnExit", {this, [] { ShowPage<ExitUICtrl>(); }});
    bind.Click("BtnEndOfRound", {this, &BattleUICtrl::OnEndOfRound});
    // The piles are read at the click, not when the button is bound, so the page gets the cards as
    // they are at that moment.
    bind.Click("BtnMyPile",
               {this, [] { ShowPile(CurrentBattle()->Hero().CardUnused(), "My_Card_Pile_Text", Pile::Draw); }});
    bind.Click("BtnMyDiscardPile",
               {this, [] { ShowPile(CurrentBattle()->Hero().CardUsed(), "My_Discard_Pile_Text01", Pile::Discard); }});
    // The bars of icons answer as the fighters' buttons do.
    for (const char* name : {"BtnMyBuff", "BtnPlayerBuffer", "MyBuffBar"}) {
        bind.Click(name, {this, [] { ShowPage<BattleBuffUICtrl>(Side::Teammate); }});
    }
    for (const char* name : {"BtnEnemyBuff", "BtnMonsterBuffer", "EnemyBuffBar"}) {
        bind.Click(name, {this, [] { ShowPage<BattleBuffUICtrl>(Side::Enemy); }});
    }
}

Routine BattleUICtrl::Active(Any data) {
    co_await BaseUI::Active(data);
    // A battle must be current by now: both fighters are taken from it without a check.
    SetUpHero(CurrentBattle()->Hero());
    SetUpMonster(CurrentBattle()->Monster());
    Board->SetActive(false);
    RefreshCurRound(0);
}

void BattleUICtrl::SetUpHero(PlayerData& hero) {
    mHeroBars = std::make_shared<DownPlayerUICtroller>(*this);
    mMyHp.Reset(hero.NowHp(), hero.MaxHp());
    mMyNowEnergy->SetText(std::to_string(hero.NowSp()));
    mMyMaxEnergy->SetText(std::to_string(hero.MaxSp()));
    RefreshMyBlock(hero.BlockVal());
    // The bar clones this template for its icons, so this has to run before the first buffer
    // reaches it.
    MyBufferManager->Init(CloneBuffIcon);
    for (const auto& [pile, text] : {std::pair{&hero.Item(CardCountry::Unused), mTxtMyPileCount},
                                     {&hero.Item(CardCountry::Used), mTxtMyDiscardPileCount}}) {
        // The first write is plain, so opening the window pops nothing. Later sets go through
        // PopNumber, which does not compare with the number already shown.
        text->SetText(pile->Count.ToString());
        pile->Count.NotifyOnValueSet({text, [text](int count) { PopNumber(text, count); }});
    }
    InitArtifactList(hero);
}

void BattleUICtrl::SetUpMonster(PlayerData& monster) {
    mMonsterBars = std::make_shared<UpPlayerUICtroller>(*this);
    mEnemyHp.Reset(monster.NowHp(), monster.MaxHp());
    RefreshEnemyBlock(monster.BlockVal());
    EnemyBuffManager->Init(CloneBuffIcon);

    // The row's height follows the monster's head, while its x stays as laid out. A head at 3 puts
    // the row at 4.25; a head at 4 would give 5.25, which is cut to 4.65.
    const Vec2 head = BattleStage::Current()->GetPlayerPosition(Side::Enemy, CardEffectsSetter::EffectAnchor::Head);
    mIntentRow->SetPosition({mIntentRow->Position().x, std::min(head.y + kIntentLift, kIntentCeiling)});
}

void BattleUICtrl::InitArtifactList(PlayerData& hero) {
    m_ArtifactContainer->SetActive(!hero.GetWeaponList(false).empty());

    // Hidden weapons are passed over and not counted. Those without a battle effect share one
    // folded slot: of five weapons, with one hidden and two without effect, two get slots of their
    // own and the fold shows 2.
    int folded = 0;
    for (WeaponData& weapon : hero.Property.Weapons) {
        if (weapon.IsHide) continue;
        if (!weapon.HasBattleEffect()) {
            ++folded;
            continue;
        }
        const auto slot = ComUtil::CloneTransform(m_ArtifactItem, m_ArtifactContainer)->AddComponent<SlotWeaponView>();
        slot->SetWeapon({CurrentBattle()->Players()[0], &weapon});
        slot->onClick += {this, [](const WeaponData& chosen) { ShowArtifacts(&chosen); }};
        slot->SetActive(true);
    }
    if (folded == 0) return;

    // The fold sits on the holder itself instead of on a copy of the item, and its click opens the
    // page with no weapon chosen.
    const auto fold = m_NormalHolder->GetOrAddComponent<SlotWeaponFoldView>();
    fold->SetNumber(folded);
    fold->onClick += {this, [] { ShowArtifacts(nullptr); }};
    fold->SetActive(true);
}

// The window keeps ownership. The pointer is good only until the window goes or sets that fighter
// up again, so callers should fetch it for each use.
IPlayerUIChange* BattleUICtrl::PlayerUIHandler(const PlayerData& player) const {
    return (player.IsHero() ? mHeroBars : mMonsterBars).get();
}

void BattleUICtrl::ChangeMyNowEnergy(int newVal) {
    ChangeNumber(mMyNowEnergy, newVal);
    // The colour is set even if the number stays the same: red at zero or below, green above.
    mMyNowEnergy->color = Color::Rgb(newVal <= 0 ? 0xDF4A2E : 0x8CC838);
}

void BattleUICtrl::ChangeMyMaxEnergy(int newVal) { ChangeNumber(mMyMaxEnergy, newVal); }

void BattleUICtrl::ShowBoardInfo(const PlayerData& player, int roundIndex) {
    if (roundIndex <= 0) return;
    std::string words = Localize(player.IsHero() ? "ROUND_BOARD_PLAYER" : "ROUND_BOARD_ENEMY", roundIndex);
    // The localized words can hold a backslash and an n as two characters; each such pair becomes
    // one real line break. The search may restart at the front because a line break never forms a
    // new pair, so every pass leaves one fewer.
    for (std::size_t at = words.find("\\n"); at != std::string::npos; at = words.find("\\n"))
        words.replace(at, 2, "\n");
    BoardContent->SetText(words);

    // Stops the fade of an earlier banner, which would otherwise go on dimming this one. Switching
    // the board off and on runs its enabling anew. It stays opaque for 0.7 s, is gone after 1.5 s,
    // and remains active at zero opacity.
    KillTweens(Board);
    Board->alpha = 1;
    Board->SetActive(false);
    Board->SetActive(true);
    Board->FadeTo(0, 0.8f).SetDelay(0.7f).SetEase(Ease::OutSine);
}

void BattleUICtrl::EnableEndRoundBtn(const PlayerData& player) { mBtnEndOfRound->SetActive(player.IsHero()); }

void BattleUICtrl::OnEndOfRound() {
    CurrentBattle()->playerControllEnd();
    // Hidden at once, without waiting for the monster's turn to do it, so that a second press
    // cannot follow.
    mBtnEndOfRound->SetActive(false);
}

void BattleUICtrl::RefreshCurRound(int curRound) {
    mTxtCurRound->SetText(curRound <= 0 ? "" : Localize("Localization_47") + std::to_string(curRound));
    // Before the first round the plaque would stand empty.
    mTxtCurRound->GetNode()->Parent()->SetActive(curRound > 0);
}

void BattleUICtrl::RefreshIntent(const CardCollection& collect) {
    const auto& cards = collect.Datas();
    for (std::size_t i = 0; i < TipsUIList.size(); ++i) {
        // Bubble i takes the card i places from the end: with cards A, B and C, bubbles 0, 1 and 2
        // show C, B and A. Spare bubbles are hidden, and cards beyond the last bubble are not
        // announced. The check also keeps the unsigned index from wrapping below zero.
        if (i < cards.size()) {
            TipsUIList[i]->FillData(cards[cards.size() - 1 - i]);
        } else {
            TipsUIList[i]->HideTips();
        }
    }
}

void BattleUICtrl::ShowMonsterIntentTips(int type, const std::string& value, Vec2 position) {
    // The type selects the text, so type 3 reads "tipstext_3", and the value is handed to it as
    // its argument.
    mTxtMonsterIntentTips->SetText(Localize(fmt::format("tipstext_{}", type), value));
    const Vec2 head = BattleStage::Current()->GetPlayerPosition(Side::Enemy, CardEffectsSetter::EffectAnchor::Head);
    // A bubble at (2, 3) and a head at x 2.5 give the corner (1.25, 3.62), as the head's limit of
    // 2.2 lies further right. With the head at x 1 the limit 0.7 wins, and a bubble at y 4.2 is
    // held at 4.6 instead of 4.82.
    const Vec2 corner = position + kIntentTipsCorner;
    mCGMonsterIntentTips->GetNode()->SetPosition(
        {std::min(corner.x, head.x - kIntentTipsBesideHead), std::min(corner.y, kIntentTipsCeiling)});
    KillTweens(mCGMonsterIntentTips);
    // Starts from nothing each time, since the tip may just have jumped here from another bubble.
    mCGMonsterIntentTips->alpha = 0;
    mCGMonsterIntentTips->FadeTo(1, 0.5f).SetEase(Ease::OutCubic);
}

void BattleUICtrl::HideMonsterIntentTips() {
    KillTweens(mCGMonsterIntentTips);
    // Fades from whatever opacity was reached, so a short press does not make the tip flash up
    // first.
    mCGMonsterIntentTips->FadeTo(0, 0.5f).SetEase(Ease::OutCubic);
}

}  // namespace dusk
