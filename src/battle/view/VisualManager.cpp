/*
 * Fills each strategy slot of `VisualManager` with its default, so that callers can use the slots
 * without a null check.
 */
#include "battle/view/VisualManager.h"

#include "battle/view/cards/CardPlay.h"
#include "battle/view/cards/DefaultHighLevelCardMovement.h"
#include "battle/view/cards/HandCardPositioning.h"
#include "battle/view/cards/LowLevelCardMovement.h"
#include "battle/view/fighters/DefaultCharacterAction.h"
#include "battle/view/hud/DefaultPropertyUIChange.h"

namespace dusk {

// The list follows the order of declaration in the header, which is the order in which the members
// are built.
VisualManager::VisualManager()
    : HighLevelCardMovement(std::make_shared<DefaultHighLevelCardMovement>()),
      LowLevelCardMovement(std::make_shared<DefaultLowLevelCardMovement>()),
      HandCardPositioning(std::make_shared<DefaultHandCardPositioning>()),
      CardPlay(std::make_shared<DefaultCardPlay>()),
      CharacterAction(std::make_shared<DefaultCharacterAction>()),
      PropertyUIChange(std::make_shared<DefaultPropertyUIChange>()) {}

}  // namespace dusk
