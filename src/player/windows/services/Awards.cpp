/*
 * Credits the hourglasses, saves, then runs the callback at once, within the same call.
 */
#include "player/windows/services/Awards.h"

#include "player/state/GamePlayer.h"

namespace dusk {

void AwardHourglasses(int count, Delegate<> onClosed) {
    GamePlayer::Instance().AddHourglass(count);
    GamePlayer::Instance().SaveGameData();
    onClosed();
}

}  // namespace dusk
