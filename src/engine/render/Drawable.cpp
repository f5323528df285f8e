/*
 * Narrows the clip of drawn subtrees, and loads or copies the settings that renderers share.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Attributes.h"

namespace dusk {

// The first rectangle is taken whole; later ones can only shrink the clip.
void DrawState::ClipTo(const Rect& worldRect) { clip = clip ? clip->Intersection(worldRect) : worldRect; }

void Renderer::Load(Attributes& attributes) {
    attributes("order", sortingOrder);
    attributes("shader", material);
}

void Renderer::CopyState(const Component& original) {
    const auto& other = static_cast<const Renderer&>(original);
    sortingOrder = other.sortingOrder;
    material = other.material;
}

}  // namespace dusk
