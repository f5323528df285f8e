#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Frame.h"
#include "engine/render/Mesh.h"

namespace dusk {

/// How a mesh is coloured and sorted.
struct Paint {
    /// Null is white.
    TexturePtr texture;
    const Material* material = nullptr;
    /// Multiplies every vertex's colour.
    Color tint{1, 1, 1, 1};
    int order = 0;
    /// Adds light instead of covering. It still shares a batch with plain drawing.
    bool additive = false;
};

/// Gathers what the scene draws, sorts it by camera, order, depth and place in the tree, and batches it.
class DrawList {
public:
    /// Draws a mesh with the state of the node being visited. The mesh is copied.
    void Add(const Mesh& mesh, const Affine& toWorld, const Paint& paint);
    /// Asks for a full-screen pass over what the scene cameras draw. The material must outlast the walk.
    void AddScenePass(const Material& material);
    const DrawState& State() const { return mState; }

    /// Walks the loaded scenes. `frame` is overwritten, and its memory reused.
    void Record(Frame& frame);

private:
    /// A camera's turn to draw.
    struct View {
        const Camera* camera;
        Affine worldToClip;
    };

    struct Item {
        int view;
        int order;
        float depth;
        TexturePtr texture;
        /// Null for plain drawing.
        const Material* material;
        Rect bounds;
        Rect scissor;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        bool opaque;
        bool shrunk;
        bool fillsScreen;
        bool readsScreen;
    };

    void ChooseViews();
    void Visit(Node& node);
    void AddToView(int view, const Mesh& mesh, const Affine& toWorld, const Paint& paint);
    void AddPass(int view, const Material& material);
    void Batch();

    Frame* mFrame = nullptr;
    Vec2 mScreenSize{0};
    std::vector<View> mViews;
    /// The last view of a scene camera, or -1.
    int mLastSceneView = -1;
    MaterialPtr mBloodScreen = Material::Create(shaders::kBlood);
    std::vector<Item> mItems;
    DrawState mState;
    const Node* mNode = nullptr;
    /// The summed depth of the node, or of its canvas.
    float mDepth = 0;
};

}  // namespace dusk
