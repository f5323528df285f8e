#pragma once

#include "engine/scene/Node.h"

namespace dusk::WindowEffect {

/// The entrance that the reward pages share: the parts fade in, the title bar slides into place and the grid closes
/// up, under a cover that swallows taps. It plays from this frame on.
/// The images, the title bar and the button need a canvas group each, and start transparent.
Sequence AwardCardWindowShowSequence(const std::vector<Ref<Node>>& images, const Ref<Node>& coverImage,
                                     const Ref<Node>& titleBar, const Ref<Node>& okButton, const Ref<Node>& grid);

}  // namespace dusk::WindowEffect
