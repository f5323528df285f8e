/*
 * Draws the sound button from the stored setting, so callers must change the setting before they
 * call it.
 */
#include "player/windows/home/SoundSwitch.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/assets/SpriteManager.h"
#include "framework/core/Localize.h"
#include "player/state/GamePlayer.h"

namespace dusk {

void ShowSoundSwitch(Image& icon, Text& label) {
    const bool on = GamePlayer::Instance().WhetherSound();
    icon.SetSprite(SpriteManager::Instance().GetSprite(on ? "Sound_on" : "Sound_off"));
    icon.color = on ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    // The two messages differ so that the log tells which of the two sprites was missing.
    if (!icon.GetSprite()) Log::Error("{}", on ? "找不到该图集并且开启声音" : "找不到该图集");
    label.SetText(Localize("Localization_16") + " > " + Localize(on ? "Localization_17" : "Localization_18"));
}

}  // namespace dusk
