#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace dusk {

/// Half the height of the world that a screen shows at 100 pixels to the unit.
inline constexpr float kScreenHalfHeight = 5.4f;

/// An orthographic view from its node's position.
///
/// Scene cameras draw first, by rising `depth`. Overlay cameras follow, and last come canvases with no camera.
/// Attributes: `halfHeight`, `depth`, `background`, `clear`, `overlay`, `layers` (such as "Default Charactor").
class Camera : public Component {
public:
    /// The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();
    /// The enabled camera tagged "MainCamera", or else the topmost scene camera; empty if there is none.
    static Ref<Camera> Main();

    void Load(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Screen points are pixels from the lower left corner.
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen(this, world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(this, screen); }
    /// The same through a camera that may be null, which is how a canvas with no camera is seen.
    static Vec2 WorldToScreen(const Camera* camera, Vec2 world);
    static Vec2 ScreenToWorld(const Camera* camera, Vec2 screen);
    /// The part of the world that a camera shows.
    static Rect WorldRect(const Camera* camera);
    Rect WorldRect() const { return WorldRect(this); }

    bool Sees(const Node& node) const;
    /// Chooses the look: 0 is plain, and 1 adds the blood-screen pass.
    void SetRenderer(int index) { mRenderer = index; }
    int RendererIndex() const { return mRenderer; }

    /// Half the height that it shows, in world units.
    float orthographicSize = kScreenHalfHeight;
    float depth = 0;
    Color backgroundColor{0, 0, 0, 1};
    /// Whether a scene camera starts from `backgroundColor`, which hides the cameras below it.
    bool clears = true;
    bool overlay = false;
    /// Normalised. Its corner shifts the picture, as a shake does, and the overlay cameras of `stack` with it.
    Rect viewport{{0, 0}, {1, 1}};
    std::vector<Ref<Camera>> stack;
    /// Full-screen passes over all that has been drawn when this camera is done.
    std::vector<MaterialPtr> passes;

private:
    /// Empty means the usual: "UI" and "UiEffectUI" for an overlay camera, and all others for a scene camera.
    std::vector<std::string> mLayers;
    int mRenderer = 0;
};

/// Adjusts the colour of what the scene cameras draw, while it is enabled. Attributes: `saturation`, `weight`.
class Volume : public Drawable {
public:
    void Load(Attributes& attributes) override;
    void Draw(DrawList& list) override;

    /// From -100, which is grey, to 100.
    float saturation = 0;
    /// How much of the adjustment applies, from 0 to 1.
    float weight = 1;

private:
    MaterialPtr mPass = Material::Create(shaders::kSaturation);
};

}  // namespace dusk
