#pragma once

#include "framework/audio/SoundHooks.h"
#include "framework/core/MonoSingleton.h"

namespace dusk {

/// Names every piece of music and every sound of the game. Which clip each one is, is up to the music table.
/// The row is looked up even with sound off, so that the switch cannot change what the random source gives next.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    void PlayMainUIBGM() { PlayMusic(BGMType::Start, 1); }
    void PlaySelectOccupationSound() { PlayMusic(BGMType::Start, 2); }
    /// With `isContinue` it starts from where music last faded out.
    void PlayMapBGM(int gameLevel, bool isContinue) { PlayMusic(BGMType::Map, gameLevel, isContinue); }
    void PlayMonsterBGM(int monsterID) { PlayMusic(BGMType::Fight, monsterID); }

    void PlayNormalButtonSound() { PlaySound(BGMType::UI, 2); }
    void PlayStartGameSound() { PlaySound(BGMType::UI, 3); }
    void PlayShowAbilitySound() { PlaySound(BGMType::UI, 4); }
    void PlayCardSelectedSound() { PlaySound(BGMType::UI, 5); }
    void PlayForgeUIClickSound() { PlaySound(BGMType::UI, 6); }
    void PlayAwardPageShowSound() { PlaySound(BGMType::UI, 7); }
    void PlayGiveupCardSound() { PlaySound(BGMType::UI, 8); }
    void PlayRewardFlySound() { PlaySound(BGMType::UI, 9); }
    void PlayRecycleSound() { PlaySound(BGMType::UI, 10); }
    void PlayForgingSound() { PlaySound(BGMType::UI, 11); }
    void PlayOpenPlayerInfoUISound() { PlaySound(BGMType::UI, 12); }
    void PlayMapPointClickSound() { PlaySound(BGMType::UI, 13); }
    void PlayBattleSelectedCardSound() { PlaySound(BGMType::UI, 14); }
    void PlayBattleCardFlySound() { PlaySound(BGMType::UI, 15); }
    void PlayDrawTarotEffectSound() { PlaySound(BGMType::UI, 16); }
    void PlayPlayerHitSound() { PlaySound(BGMType::UI, 17); }
    void PlayPlayerMagicSound() { PlaySound(BGMType::UI, 18); }
    void PlayDivinationEffectSound() { PlaySound(BGMType::UI, 19); }
    void PlayCardAwardUISound() { PlaySound(BGMType::UI, 20); }
    void PlayBattleWinSound() { PlaySound(BGMType::UI, 21); }
    void PlayBattleFailSound() { PlaySound(BGMType::UI, 22); }
    void PlayBtnStartBattleSound() { PlaySound(BGMType::UI, 23); }

    /// The sound of the card's main effect.
    void PlayCardEffectSound(int cardID);

private:
    void PlayMusic(BGMType type, int param, bool isResume = false);
    void PlaySound(BGMType type, int param);
};

}  // namespace dusk
