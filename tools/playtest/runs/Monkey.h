#pragma once

#include "playtest/runs/Bot.h"

namespace dusk {

/// Now and then taps, double-taps or drags anywhere. The longer the bot has had no move, the more often, since the
/// monkey must also get out of the windows that it has opened.
void Jostle(Bot& bot, int idleTurns);
/// Now and then taps again right after a move, while what that set off is still under way.
void FollowUp(Bot& bot);
/// Whether it lets its move wait. It does at home, whose windows the bot would only close.
bool Loiters(Bot& bot);

}  // namespace dusk
