#pragma once

#include "player/state/MapPointData.h"
#include "playtest/Driver.h"

namespace dusk {

/// A point of the chapter's map or of the open dungeon.
struct ShownPoint {
    Ref<Node> node;
    MapPointPtr data;
};

/// The points that a tap would reach and play now.
std::vector<ShownPoint> OpenPoints();

/// From a launched game, makes a run that stands before the first point of a chapter, and shows its map. The stories
/// and tutorials count as read. `place` may move the run on first.
void JumpToChapter(Driver& driver, int level, const std::function<void()>& place = {});

/// Puts cards with some of the longest rules at the odd places of the deck, so that a carousel of five shows them at
/// its ends, where its faces are the smallest.
void DealLongRules();

/// Makes a world point the current one, as if the way there had been walked. For `JumpToChapter`'s `place`.
void StandAt(int pointID);

}  // namespace dusk
