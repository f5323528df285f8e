#include "battle/view/VisualManager.h"

#include "battle/view/fighters/DefaultCharacterAction.h"
#include "battle/view/hud/DefaultPropertyUIChange.h"

namespace dusk {

VisualManager::VisualManager()
    : CharacterAction(std::make_shared<DefaultCharacterAction>()),
      PropertyUIChange(std::make_shared<DefaultPropertyUIChange>()) {}

}  // namespace dusk
