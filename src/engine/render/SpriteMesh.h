#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace dusk {

BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial)

// These add a sprite to a mesh so that it covers `rect`. `scale` is the mesh's units per sprite pixel.

void AddSimpleSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect);
/// Stretches the middle and keeps the border; a border that does not fit shrinks.
void AddSlicedSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect, float scale = 1, bool fillCenter = true);
/// Repeats the middle from the lower left, and keeps the border.
void AddTiledSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect, float scale = 1);
/// Shows the share `amount`: from the left, from the bottom or clockwise from the top; or the other way if `reverse`.
void AddFilledSprite(Mesh& mesh, const Sprite& sprite, const Rect& rect, FillMethod method, float amount,
                     bool reverse = false);

}  // namespace dusk
