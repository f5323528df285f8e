#pragma once

#include "battle/view/fighters/CharaControllerBase.h"

namespace dusk {

/// How fighters act and react. Each routine lasts as long as it should hold the display queue.
class ICharacterAction {
public:
    using View = Ref<CharaControllerBase>;

    virtual ~ICharacterAction() = default;

    virtual Routine CharaAttack(View chara, View target, int cardID) = 0;
    virtual Routine CharaBeHit(View chara, int cardID) = 0;
    virtual Routine CharaDeath(View chara) = 0;
    virtual Routine UseSkill(View chara, int cardID) = 0;
    virtual Routine CharaRevive(View chara) = 0;
    virtual Routine CharacterBlock(View chara) = 0;
    virtual Routine CharacterBlockHit(View chara) = 0;
    virtual Routine CharacterHeal(View chara) = 0;
    virtual Routine CharacterBuffer(View chara) = 0;
    virtual Routine CharacterDeBuffer(View chara) = 0;
    virtual Routine CharacterEscape(View chara) = 0;
};

}  // namespace dusk
