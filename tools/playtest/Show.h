#pragma once

#include "playtest/Driver.h"

namespace dusk {

/// Templates and scenes to look at by themselves while authoring them, with the tables loaded but no game running.
struct Showing {
    /// Later ones lie on top, such as a window over its scene.
    std::vector<std::string> templates;
    /// Nodes to switch on, with their groups made opaque, and nodes to switch off.
    std::vector<std::string> on;
    std::vector<std::string> off;
    /// "Node=text".
    std::vector<std::string> texts;
    /// Of the camera that is supplied when no template has one.
    float zoom = 1;
    std::pair<float, float> lookAt{0, 0};
};

/// Restarts the engine with only these in it. Throws for a name that does not exist.
void Show(Driver& driver, const Showing& showing);

}  // namespace dusk
