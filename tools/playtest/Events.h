#pragma once

#include "playtest/Driver.h"
#include "tables/EventEnum.h"

namespace dusk {

/// On a chapter's map, makes the next point hold this event, taps it and waits for the event window.
void EnterEvent(Driver& driver, EventEnum kind, int eventID);

/// Gives the run the artifact that unlocks a function of an event kind.
void GiveUnlock(EventEnum kind, int funcID);

/// Drags the open carousel so that the card this many places to the right comes into focus, and lets go at rest.
void TurnCarousel(Driver& driver, int steps);
/// The same at once, from a point on it.
void TurnCarousel(Driver& driver, int steps, Vec2 from);

}  // namespace dusk
