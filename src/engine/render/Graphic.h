#pragma once

#include "engine/core/Delegate.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tween.h"

namespace dusk {

/// The service through which layout hears that a graphic's preferred size may have changed.
struct GraphicListener {
    Delegate<Node&> contentChanged;
};

/// The base of the widgets that show something in their node's rectangle: images and texts.
/// Attributes: `color`, `raycast`, `shader`, `decoration` (why it may lie over text, as a glow does), `plateFor` (the
/// name of a text beside it that it is the plate of, where its box cannot tell: a layer as large as a whole face).
class Graphic : public Drawable {
public:
    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void Draw(DrawList& list) override;
    void OnEnable() override { MarkContentChanged(); }
    void OnDisable() override { MarkContentChanged(); }

    void SetAlpha(float alpha) { color.a = alpha; }
    Tween FadeTo(float alpha, float seconds);
    Tween ColorTo(Color target, float seconds);
    /// Moves `tint` to a colour, replacing any cross-fade under way. 0 seconds sets it at once.
    void CrossFadeColor(Color target, float seconds, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float seconds);

    /// The size that the content would like; the height is for the node's present width.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }

    /// Has the mesh built again before the next draw. A change of the node's rectangle is noticed without this.
    void MarkMeshDirty() { mMeshDirty = true; }
    /// The mesh in the node's own space, after its effects.
    const Mesh& GetMesh();

    Color color{1, 1, 1, 1};
    /// A second factor on the colour, for a button's pressed look and for greying a whole tree.
    Color tint{1, 1, 1, 1};
    /// Whether the pointer can hit it.
    bool raycastTarget = true;
    /// Null draws plainly.
    MaterialPtr material;
    /// Empty for what must leave text clear. Otherwise the reason that it may lie over the texts of its own template,
    /// those inside its parent, such as a halo.
    std::string decoration;
    /// Empty, or the name of the sibling text that it is a plate for.
    std::string plateFor;

protected:
    /// Fills an empty mesh for the node's rectangle. Leave the vertices white: `color` is applied when drawing.
    virtual void BuildMesh(Mesh& mesh, const Rect& rect) = 0;
    /// Runs after the mesh effects.
    virtual void FinishMesh(Mesh&) {}
    /// Null is white.
    virtual TexturePtr MainTexture() const { return nullptr; }
    /// Call when the preferred size may have changed. It marks the mesh too.
    void MarkContentChanged();

private:
    Mesh mMesh;
    Rect mMeshRect{};
    bool mMeshDirty = true;
    Tween mCrossFade;
};

/// Reshapes the mesh of the graphic on its node whenever that is built. A text's mesh has one quad for each
/// character that is left once the tags are gone, blanks too, and then its strokes and underlines.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

protected:
    void MarkGraphicDirty();
};

}  // namespace dusk
