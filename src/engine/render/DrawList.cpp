/*
 * Walks the scenes' nodes and turns what they draw into a Frame of vertices, indices and batches.
 * Record first chooses the views, from the cameras and one more for no camera, then visits the
 * nodes, whose drawables call Add with meshes. A mesh becomes an Item in each view that shows it,
 * with its vertices already in clip space. The items are sorted by view, order and depth, and
 * Batch then groups those that can share a draw.
 */
#include "engine/render/DrawList.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace dusk {
namespace {

/// How many batches back an item may move to join one of its kind.
constexpr std::size_t kLookBack = 16;
/// A batch with more items is taken as one box, so that the search stays linear.
constexpr std::size_t kMostItemsSearched = 200;
/// Forgives the rounding in a rectangle that is stretched over the screen.
constexpr Rect kAlmostWholeScreen{Vec2(-0.9995f), Vec2(0.9995f)};

/// `shift` is in screens.
Affine WorldToClip(const Camera* camera, Vec2 shift) {
    const Rect shown = Camera::WorldRect(camera);
    const Vec2 scale = 2.f / shown.Size();
    // The centre of what the camera shows lands on 2 * shift, as clip space is two units wide: a
    // shift of 0.1 moves the picture by 0.2.
    return {{scale.x, 0}, {0, scale.y}, 2.f * shift - shown.Center() * scale};
}

Vec2 ShiftOf(const Ref<Camera>& camera, const std::vector<Ref<Camera>>& all) {
    Vec2 shift = camera->viewport.min;
    for (const Ref<Camera>& base : all) {
        // A base camera's shake reaches the cameras in its stack: its corner of 0.02 is added to
        // their own.
        if (std::ranges::find(base->stack, camera) != base->stack.end()) shift += base->viewport.min;
    }
    return shift;
}

bool Covers(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

// The comparisons are exact. A rectangle given a quarter turn fails, which costs only the shortcut
// for items that fill the screen.
bool IsUprightRectangle(std::span<const Frame::Vertex> vertices) {
    return vertices.size() == 4 && vertices[0].position.x == vertices[1].position.x &&
           vertices[2].position.x == vertices[3].position.x && vertices[0].position.y == vertices[3].position.y &&
           vertices[1].position.y == vertices[2].position.y;
}

/// Judged by the first quad's diagonal.
bool IsShrunk(std::span<const Frame::Vertex> vertices, const TexturePtr& texture, Vec2 screenSize) {
    if (!texture || vertices.size() < 4) return false;
    // Clip units times half the screen give pixels. A diagonal of 1000 texels drawn over 400
    // pixels counts as shrunk, since 1000 exceeds 800.
    const float pixels = glm::length((vertices[2].position - vertices[0].position) * screenSize * 0.5f);
    return glm::length((vertices[2].uv - vertices[0].uv) * texture->Size()) > 2 * pixels;
}

}  // namespace

void DrawList::Record(Frame& frame) {
    mFrame = &frame;
    mScreenSize = ScreenSize();
    frame.vertices.clear();
    frame.indices.clear();
    frame.batches.clear();

    ChooseViews();
    // The kept scene comes first in the list, but what it holds lies over the scenes that come and go.
    const auto& scenes = Service<Scenes>().All();
    for (std::size_t i = 1; i <= scenes.size(); ++i) Visit(*scenes[i % scenes.size()]);

    // Greater depth comes first. Ties stay in the order of the visit, so a later sibling lies over
    // an earlier one.
    std::ranges::stable_sort(mItems, {},
                             [](const Item& item) { return std::tuple(item.view, item.order, -item.depth); });
    Batch();
    mItems.clear();
}

void DrawList::ChooseViews() {
    mViews.clear();
    mLastSceneView = -1;
    mFrame->background = {0, 0, 0, 1};

    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->overlay && camera->clears) {
            // A clearing camera hides those drawn before it, so their views go. Overlay cameras
            // sort last and are not lost.
            mViews.clear();
            mFrame->background = camera->backgroundColor;
        }
        if (!camera->overlay) mLastSceneView = static_cast<int>(mViews.size());
        mViews.push_back({camera.Get(), WorldToClip(camera.Get(), ShiftOf(camera, cameras))});
    }
    // Waits until the list is settled, as a clear above would renumber the views, and precedes the
    // view whose camera is null.
    for (int view = 0; view < std::ssize(mViews); ++view) {
        if (mViews[view].camera->RendererIndex() == 1) AddPass(view, *mBloodScreen);
        for (const MaterialPtr& pass : mViews[view].camera->passes) AddPass(view, *pass);
    }
    mViews.push_back({nullptr, WorldToClip(nullptr, Vec2(0))});
}

void DrawList::Visit(Node& node) {
    const DrawState outerState = mState;
    const float outerDepth = mDepth;
    // Depths add up along the path, so 2 under 3 is 5. The test precedes Apply, so a node whose
    // own drawable turns `inCanvas` on still adds its depth.
    if (!mState.inCanvas) mDepth += node.Depth();
    mNode = &node;

    const auto forDrawables = [&node](auto call) {
        for (const auto& component : node.ComponentList()) {
            if (Drawable* drawable = component->AsDrawable()) Guarded([&] { call(*drawable); });
        }
    };
    // Runs over all the node's drawables before any draws, so each one sees the changes of those
    // listed after it.
    forDrawables([this](Drawable& each) { each.IsEnabled() ? each.Apply(mState) : each.ApplyDisabled(mState); });
    if (!mState.hidden) {
        forDrawables([this](Drawable& each) {
            if (mState.alpha > 0 && each.IsActiveAndEnabled()) each.Draw(*this);
        });
        for (const auto& child : node.ChildList()) {
            if (child->IsActiveSelf()) Visit(*child);
        }
    }
    mState = outerState;
    mDepth = outerDepth;
}

void DrawList::Add(const Mesh& mesh, const Affine& toWorld, const Paint& paint) {
    if (mesh.Empty() || paint.tint.a <= 0) return;
    for (int view = 0; view < std::ssize(mViews); ++view) {
        const Camera* camera = mViews[view].camera;
        // In a canvas only its own camera's view matches, and a null camera matches the last view.
        // Elsewhere several cameras may see the same node.
        const bool seen = mState.inCanvas ? camera == mState.camera : camera && camera->Sees(*mNode);
        if (seen) AddToView(view, mesh, toWorld, paint);
    }
}

void DrawList::AddToView(int view, const Mesh& mesh, const Affine& toWorld, const Paint& paint) {
    const Shader* shader = paint.material ? &paint.material->GetShader() : nullptr;
    const bool plain = !shader || shader->source.empty();
    const bool additive = paint.additive || (shader && shader->blend == Shader::Blend::Additive);
    // Without shader source, a material's colour can go into the vertices, so the item can do
    // without the material and share a batch with more others.
    Color tint = shader && plain ? paint.tint * paint.material->color : paint.tint;
    // This reads the old `tint.a`, so the alpha of `mState.tint` is not used.
    tint = (tint * mState.tint).WithAlpha(Clamp01(tint.a * mState.alpha));

    std::vector<Frame::Vertex>& vertices = mFrame->vertices;
    const std::size_t first = vertices.size();
    const Affine toClip = mViews[view].worldToClip * toWorld;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    float leastAlpha = 1;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec2 position = toClip.Point(vertex.position);
        const Color color = vertex.color * tint;
        // Half-opaque (1, 0.5, 0) becomes (0.5, 0.25, 0). With alpha zero, the blend keeps all
        // that lies beneath and adds the colour.
        const Color premultiplied = (color * color.a).WithAlpha(additive ? 0 : color.a);
        vertices.push_back({position, vertex.uv, premultiplied, {vertex.weight, vertex.softness}});
        bounds = bounds.Union({position, position});
        leastAlpha = std::min(leastAlpha, premultiplied.a);
    }

    const Rect scissor =
        mState.clip ? mViews[view].worldToClip.Bounds(*mState.clip).Intersection(kWholeScreen) : kWholeScreen;
    const Rect shown = bounds.Intersection(scissor);
    if (shown.IsEmpty()) {
        // Nothing shows, so the vertices just written are taken back.
        vertices.resize(first);
        return;
    }
    const bool opaque = plain && leastAlpha >= 1 && (!paint.texture || paint.texture->IsOpaque());
    // In a canvas of order 5, paint 3 gets 5 and paint 8 stays 8. At order -2 the limit is 0, so
    // paint 0 gets -2 and paint 1 stays. A plain material is kept only for a blurring shader,
    // since the device needs it to pick the blur.
    mItems.push_back({
        .view = view,
        .order = mState.inCanvas && paint.order <= std::max(mState.order, 0) ? mState.order : paint.order,
        .depth = mDepth,
        .texture = paint.texture,
        .material = plain && !(shader && shader->blurs) ? nullptr : paint.material,
        .bounds = shown,
        .scissor = scissor,
        .firstVertex = static_cast<std::uint32_t>(first),
        .vertexCount = static_cast<std::uint32_t>(mesh.vertices.size()),
        .opaque = opaque,
        .shrunk = IsShrunk(std::span(vertices).subspan(first), paint.texture, mScreenSize),
        .fillsScreen =
            opaque && Covers(shown, kAlmostWholeScreen) && IsUprightRectangle(std::span(vertices).subspan(first)),
    });
}

void DrawList::AddScenePass(const Material& material) {
    if (mLastSceneView >= 0) AddPass(mLastSceneView, material);
}

void DrawList::AddPass(int view, const Material& material) {
    const auto first = static_cast<std::uint32_t>(mFrame->vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mFrame->vertices.push_back({corner * 2.f - 1.f, corner, Color{}, Vec2(0)});
    }
    // The highest order puts the pass after the view's other items, even when it is added in
    // mid-visit. Opaque turns blending off, so its result replaces the screen.
    mItems.push_back({.view = view,
                      .order = INT_MAX,
                      .material = &material,
                      .bounds = kWholeScreen,
                      .scissor = kWholeScreen,
                      .firstVertex = first,
                      .vertexCount = 4,
                      .opaque = true,
                      .readsScreen = true});
}

// An item joins an earlier batch of its kind when nothing drawn in between overlaps it. Failing that it starts one as
// early as it may, which leaves the later batches open to what is drawn over it.
void DrawList::Batch() {
    struct Group {
        const Item* leader;
        Rect bounds;
        std::vector<const Item*> items;

        // A pass never joins a group, as it must read all that was drawn before it.
        bool Accepts(const Item& item) const {
            return !item.readsScreen && item.texture == leader->texture && item.material == leader->material &&
                   item.scissor == leader->scissor && item.opaque == leader->opaque;
        }
        bool Overlaps(const Item& item) const {
            const auto overlaps = [&item](const Item* own) { return own->bounds.Overlaps(item.bounds); };
            if (!bounds.Overlaps(item.bounds)) return false;
            // Past 200 items the group's whole box counts as an overlap, which may cost a batch
            // but never the order.
            return items.size() > kMostItemsSearched || std::any_of(items.rbegin(), items.rend(), overlaps);
        }
    };

    std::vector<Group> groups;
    const auto groupFor = [&groups](const Item& item) -> Group& {
        const auto earliest = groups.end() - std::min(kLookBack, groups.size());
        auto place = groups.end();
        for (; place != earliest; --place) {
            Group& before = place[-1];
            if (before.Accepts(item)) return before;
            if (before.Overlaps(item)) break;
        }
        // `place` is just after the nearest group that the item overlaps, or as far back as the
        // search went. The insertion moves groups, so the reference lasts only until the next
        // call.
        return *groups.insert(place, Group{&item, item.bounds, {}});
    };
    for (const Item& item : mItems) {
        // Everything earlier, lower views included, lies hidden beneath it. The vertices stay in
        // the frame, but no index uses them.
        if (item.fillsScreen) groups.clear();
        Group& group = groupFor(item);
        group.bounds = group.bounds.Union(item.bounds);
        group.items.push_back(&item);
    }

    std::vector<std::uint32_t>& indices = mFrame->indices;
    for (const Group& group : groups) {
        const Item& leader = *group.leader;
        Frame::Batch& batch = mFrame->batches.emplace_back();
        batch = {.texture = leader.texture,
                 .scissor = leader.scissor,
                 .opaque = leader.opaque,
                 .shrunk = std::ranges::any_of(group.items, &Item::shrunk),
                 .readsScreen = leader.readsScreen};
        if (leader.material) batch.material = *leader.material;
        batch.firstIndex = static_cast<std::uint32_t>(indices.size());
        for (const Item* item : group.items) {
            // Every four vertices are a quad. With 8 vertices from vertex 8, `i` is 8 and 12,
            // which gives 12 indices.
            for (std::uint32_t i = item->firstVertex; i + 4 <= item->firstVertex + item->vertexCount; i += 4) {
                for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(i + corner);
            }
        }
        batch.indexCount = static_cast<std::uint32_t>(indices.size()) - batch.firstIndex;
    }
}

}  // namespace dusk
