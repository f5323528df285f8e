#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace dusk {

class Camera;
class DrawList;

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    /// Binds the subtree to a canvas seen through `canvasCamera`. With no camera it lies over everything, and is seen
    /// as from the world's origin at 100 pixels to the unit.
    void EnterCanvas(const Camera* canvasCamera, int sortingOrder) {
        inCanvas = true;
        camera = canvasCamera;
        order = sortingOrder;
    }
    /// Narrows the clip to a world rectangle.
    void ClipTo(const Rect& worldRect);
    /// Lengths are pixels in a canvas, and world units outside one.
    float UnitsPerPixel() const { return inCanvas ? 1 : 1 / kPixelsPerUnit; }

    float alpha = 1;
    /// Multiplies every colour. Its own alpha stays 1.
    Color tint;
    /// Outside a canvas, a node is drawn by every camera that sees its layer.
    bool inCanvas = false;
    const Camera* camera = nullptr;
    /// The canvas's sorting order. Nothing inside the canvas sorts below it.
    int order = 0;
    std::optional<Rect> clip;
    /// Skips the subtree.
    bool hidden = false;
};

/// A component that takes part in drawing. Each drawn frame walks the active nodes, parents first. On each node all
/// enabled drawables get `Apply`, and then all get `Draw`. Neither may change the tree, and neither is called in a
/// frame that is not drawn.
class Drawable : public Component {
public:
    /// Changes how this node and those below it are drawn, as a canvas, a group or a mask does.
    virtual void Apply(DrawState&) {}
    /// Stands in for `Apply` while the component is disabled.
    virtual void ApplyDisabled(DrawState&) {}
    virtual void Draw(DrawList&) {}

    Drawable* AsDrawable() final { return this; }
};

/// The base of what draws without being a widget: sprites, particles and puppets.
/// Attributes: `order`, `shader`.
class Renderer : public Drawable {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;

    /// Higher draws later. Ties go to the smaller z, and then to the later node.
    int sortingOrder = 0;
    /// Null draws plainly.
    MaterialPtr material;
};

}  // namespace dusk
