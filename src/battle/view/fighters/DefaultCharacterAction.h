#pragma once

#include "battle/view/fighters/ICharacterAction.h"

namespace dusk {

/// Plays the motions of the views, with the effects and sounds of the card.
class DefaultCharacterAction : public ICharacterAction {
public:
    Routine CharaAttack(View chara, View target, int cardID) override;
    Routine CharaBeHit(View chara, int cardID) override;
    Routine CharaDeath(View chara) override;
    Routine UseSkill(View chara, int cardID) override;
    Routine CharaRevive(View chara) override;
    Routine CharacterBlock(View chara) override;
    Routine CharacterBlockHit(View chara) override;
    Routine CharacterHeal(View chara) override;
    Routine CharacterBuffer(View chara) override;
    Routine CharacterDeBuffer(View chara) override;
    Routine CharacterEscape(View chara) override;
};

}  // namespace dusk
