#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Services.h"

namespace dusk {

class ICardPlay;
class ICharacterAction;
class IHandCardPositioning;
class IHighLevelCardMovement;
class ILowLevelCardMovement;
class IPropertyUIChange;

/// Holds the strategies through which the battle is shown. It keeps no state of any battle.
class VisualManager {
public:
    static VisualManager& Instance() { return Service<VisualManager>(); }
    VisualManager();

    std::shared_ptr<IHighLevelCardMovement> HighLevelCardMovement;
    std::shared_ptr<ILowLevelCardMovement> LowLevelCardMovement;
    std::shared_ptr<IHandCardPositioning> HandCardPositioning;
    std::shared_ptr<ICardPlay> CardPlay;
    std::shared_ptr<ICharacterAction> CharacterAction;
    std::shared_ptr<IPropertyUIChange> PropertyUIChange;

    /// The hand size at which the fan is tightest.
    int MaxCardsInHand = 10;
    /// The angle of a card that faces the player.
    float FlippedOn = 0;
    Vec2 CardSize{300, 400};
};

}  // namespace dusk
