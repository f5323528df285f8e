/*
 * Compares the figures in the battle window with the state of the rules behind it. Both fighters
 * go through the same checks, and the hero's energy and piles are added. A mismatch does not stop
 * the comparison, so one call reports them all.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/rules/GameController.h"
#include "engine/text/Text.h"
#include "playtest/Inspect.h"

namespace dusk {

/// `side` and `Side` are the two spellings of the prefix in the battle window's names.
inline void ExpectGaugeShows(const PlayerData& fighter, const std::string& side, const std::string& Side) {
    EXPECT_EQ(TextOf(side + "NowHp"), std::to_string(fighter.NowHp()));
    EXPECT_EQ(TextOf(side + "MaxHp"), std::to_string(fighter.MaxHp()));
    // A block of 0 is expected as an empty text, not as "0".
    EXPECT_EQ(TextOf(side + "BlockVal"), fighter.BlockVal() ? std::to_string(fighter.BlockVal()) : "");
    std::vector<std::string> stacks, shown;
    for (const BufferPtr& buffer : fighter.bufferList) {
        // Buffers that have no icon or no stacks are not drawn, so they must not be expected.
        if (buffer->configRef.showIcon && buffer->num) stacks.push_back(std::to_string(buffer->num));
    }
    for (const Ref<Node>& icon : FindNodes(Side + "BuffBar/TxtBuffNum")) {
        shown.push_back(icon->GetComponent<Text>()->GetText());
    }
    // The order is free but the number of icons is not: two buffers of 3 need two texts "3".
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(stacks));
}

/// HP, block, buffers, energy and the piles' counts.
inline void ExpectGaugesEqualRules() {
    // A battle must be running, since the result is used unchecked.
    const GameController& battle = *CurrentBattle();
    ExpectGaugeShows(battle.Hero(), "my", "My");
    ExpectGaugeShows(battle.Monster(), "enemy", "Enemy");
    EXPECT_EQ(TextOf("myNowEnergy"), std::to_string(battle.Hero().NowSp()));
    EXPECT_EQ(TextOf("TxtMyPileCount"), std::to_string(battle.Hero().CardUnused().Size()));
    EXPECT_EQ(TextOf("TxtMyDiscardPileCount"), std::to_string(battle.Hero().CardUsed().Size()));
}

}  // namespace dusk
