#pragma once

#include "battle/rules/InputIterface.h"
#include "battle/rules/PlayerData.h"
#include "tables/MonsterTables.h"

namespace dusk {

/// Deals the monster the next row of its act sequence each round, and plays all that it can of it.
class AIInput : public InputIterface {
public:
    AIInput(PlayerData& player, int listID);

    void StartRound() override;
    void BeforeAction() override;
    void Update() override;

private:
    PlayerData& mPlayer;
    Lines<MonsterActSeqTable::Line> mActSeq;
};

}  // namespace dusk
