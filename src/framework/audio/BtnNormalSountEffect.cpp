/*
 * Turns a pointer click on its object into the normal button sound of SoundManager.
 */
#include "framework/audio/BtnNormalSountEffect.h"

#include "framework/audio/SoundManager.h"

namespace dusk {

DUSK_COMPONENT(BtnNormalSountEffect);

void BtnNormalSountEffect::OnPointerClick(const PointerEvent&) { SoundManager::Instance().PlayNormalButtonSound(); }

}  // namespace dusk
