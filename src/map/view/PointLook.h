#pragma once

#include "engine/scene/Node.h"
#include "player/state/MapPointData.h"

#include <cmath>

/// What the points and links of the chapters and the dungeon have in common.
namespace dusk::PointLook {

/// The colour of what is behind the player or out of reach.
inline Color Shade(bool isGray) { return isGray ? Color::Rgb(0x8C8C8C) : Color(); }

/// Shows an effect from its start, or hides it.
inline void Replay(const Ref<Node>& effect, bool isShow = true) {
    effect->SetActive(false);
    effect->SetActive(isShow);
}

/// Turns a link, which runs along its own x axis, to lie along `span`, and makes it as long.
inline void LayAlong(Node& link, Vec2 span) {
    link.SetRotation(glm::degrees(std::atan2(span.y, span.x)));
    link.SetWidth(glm::length(span));
}

/// The camp's icon stands a little higher than the others.
inline bool IsCampIcon(const std::string& iconName) { return iconName.find("event_suying") != std::string::npos; }

}  // namespace dusk::PointLook
