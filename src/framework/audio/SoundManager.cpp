/*
 * Looks up the music-table row for a type and number and hands it to BGMMgr, music to the
 * cross-fading voices and the rest to one-shot players; without a row nothing plays.
 */
#include "framework/audio/SoundManager.h"

#include "framework/audio/BGMMgr.h"

namespace dusk {

void SoundManager::PlayCardEffectSound(int cardID) {
    if (cardID <= 0) return;
    if (const auto effect = Service<SoundHooks>().masterEffect(cardID)) PlaySound(BGMType::CardEffect, *effect);
}

void SoundManager::PlayMusic(BGMType type, int param, bool isResume) {
    if (const auto line = Service<SoundHooks>().musicLine(type, param)) {
        BGMMgr::Instance().ImmediatelyPlayBGM(line->musicName, type, true, isResume, line->volumn);
    }
}

void SoundManager::PlaySound(BGMType type, int param) {
    if (const auto line = Service<SoundHooks>().musicLine(type, param)) BGMMgr::Instance().PlayUISound(*line);
}

}  // namespace dusk
