/*
 * Plays the monster's side of a battle. StartRound deals the cards of the round, BeforeAction
 * queues their play, and Update ends the turn once the queue has run dry.
 */
#include "battle/rules/AIInput.h"

#include "battle/rules/BattleSettings.h"
#include "battle/rules/GameController.h"
#include "framework/core/Localize.h"
#include "tables/TableData.h"

namespace dusk {

AIInput::AIInput(PlayerData& player, int listID)
    : mPlayer(player), mActSeq(Table<MonsterActSeqTable>().GetActSeq(listID)) {}

// The loop ends because exiling a card takes it out of the used pile, which brings the next one to
// index 0.
void AIInput::StartRound() {
    while (!mPlayer.CardUsed().Empty()) mPlayer.CardUsed()[0]->SetState(CardCountry::Exiled);
    if (mActSeq.empty()) return;
    // Rounds count from 1 and the sequence repeats: with 3 rows, round 4 gives (4 - 1) % 3 = 0,
    // the first row again.
    for (const int id : mActSeq[(BattleSettings::Instance().currentRound - 1) % mActSeq.size()]->cards) {
        if (id > HandCardData::EndRoundID && Table<CardInfoTable>().Find(id))
            mPlayer.AddCard(HandCardData::Make(id), CardCountry::Unused);
    }
}

void AIInput::BeforeAction() {
    GameController& battle = mPlayer.Battle();
    // A copy, since playing a card may change the hand while the loop runs.
    std::vector<CardPtr> playable = mPlayer.cardInHand().Datas();
    std::erase_if(playable, [this](const CardPtr& card) { return !mPlayer.CanUseCard(card).CanPlay(); });
    for (const CardPtr& card : playable) {
        battle.GameQueue().FlyText(mPlayer, [&card] { return Localize(card->Info()->name); }, TextType::Tips);
        battle.UseCard(card, mPlayer, mPlayer.Opponent());
        battle.GameQueue().WaitSeconds(BattleSettings::Instance().MonsterCardGap);
    }
}

void AIInput::Update() {
    // Waits for the queue, so that the pauses after the cards are over before control passes on.
    if (mPlayer.Battle().GameQueue().Empty()) mPlayer.Battle().playerControllEnd();
}

}  // namespace dusk
