#pragma once

#include <string>
#include <string_view>

#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"

namespace dusk {

/// `Overlay` lies over everything, `Camera` fills a camera's view, and `World` keeps its node's own pose.
BOOST_DEFINE_ENUM_CLASS(CanvasMode, Overlay, Camera, World)

/// The tag of what a pop-up in front leaves in sight, even on its neighbours, such as the cost of a card.
inline constexpr std::string_view kClearOfPopups = "ClearOfPopups";

/// The root of a tree of widgets, in which lengths are pixels. An outermost canvas sizes, scales and places its node
/// to fill the screen. One inside another only re-sorts its tree. A disabled canvas hides its tree.
///
/// Attributes: `mode`, `camera` (a node; by default the main camera), `order` (on an inner canvas it also turns
/// `overrideSorting` on), `inFront` (why an inner canvas, such as a pop-up, may lie over its neighbours' texts).
class Canvas : public Drawable {
public:
    Canvas();

    void Load(Attributes& attributes) override;
    void CopyState(const Component& original) override;
    void Apply(DrawState& state) override;
    void ApplyDisabled(DrawState& state) override;

    CanvasMode Mode() const { return mMode; }
    void SetMode(CanvasMode mode);
    /// The camera that shows it; null for an overlay.
    Camera* GetCamera() const;
    /// An overlay canvas becomes a `Camera` one.
    void SetCamera(const Ref<Camera>& camera);
    /// The outermost canvas that this one is in, or itself.
    Canvas& Root();
    /// Screen pixels to one pixel of the canvas.
    float ScaleFactor() const;
    /// Fills the screen now. It happens by itself before each frame is drawn.
    void Fit();

    /// Higher draws later and takes taps first. Ties go to the later node.
    int sortingOrder = 0;
    /// An inner canvas sorts by its own order, and leaves the masks around it.
    bool overrideSorting = false;
    /// Empty for what must leave the texts around it clear. Otherwise the reason that an inner canvas stands in front
    /// of its neighbours: a pop-up beside a held card may lie over the next cards, but never over its own, nor over
    /// what is tagged `kClearOfPopups`, and it keeps some room from the screen's edges.
    std::string inFront;
    /// How far before its camera it stands. The view is orthographic, so this changes nothing on screen.
    float planeDistance = 100;

protected:
    void OnEnable() override { Fit(); }
    void OnResized() override { Refit(); }
    void OnParentChanged() override { Refit(); }

private:
    friend class Layouts;

    struct Pose {
        Vec2 pivot, sizeDelta, scale, anchoredPosition;
    };

    void Refit();
    void FillScreen();

    /// What the node was like before it filled the screen, for when it turns out to belong inside another canvas.
    std::optional<Pose> mOwnPose;
    CanvasMode mMode = CanvasMode::Overlay;
    Ref<Camera> mCamera;
    bool mFitting = false;
};

/// Chooses the size in pixels of the canvas on its node. A canvas without one behaves as with these defaults.
/// Attributes: `reference`, `match`.
class CanvasScaler : public Component {
public:
    void Load(Attributes& attributes) override;

    Vec2 referenceResolution{1920, 1080};
    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 1;
};

/// The hit tester of the canvas on its node. A canvas takes taps without one; disabling it lets them all through.
class GraphicRaycaster : public Component, public IPointerGate {
public:
    Hit Raycast(Vec2 screenPoint) const { return HitTestWidgets(screenPoint, *GetNode()); }
    bool AdmitsPointer() const override { return IsEnabled(); }
};

}  // namespace dusk
