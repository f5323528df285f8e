#pragma once

#include <vector>

#include "engine/anim/Emitter.h"
#include "engine/render/DrawList.h"

namespace dusk {

/// The tag `<Particles>`. It starts afresh each time it is switched on, and looks the same in the world and in a
/// window. Attributes: those of Emitter, `autoplay`, `order`, `shader`.
class ParticleSystem : public Renderer {
public:
    static constexpr int kMaxParticles = 1000;

    void Load(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    void Draw(DrawList& list) override;

    /// Emits from the start; particles still in the air stay.
    void Play();
    /// Emits no more; particles in the air live on.
    void Stop() { mEmitting = false; }
    void Clear() { mParticles.clear(); }

    /// While it emits or has particles.
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    Emitter emitter;

private:
    /// What is drawn at birth. Where it is later follows from its age, so a frame that is not drawn costs little.
    struct Particle {
        float age, life, width, turn, spin, phase;
        Vec2 start, velocity;
        /// The node's place in the world at the time.
        Vec2 origin;
    };

    void Emit(float seconds);
    void Spawn(float age);
    Affine Place(const Particle& particle) const;

    std::vector<Particle> mParticles;
    bool mAutoplay = true;
    bool mEmitting = false;
    /// Since Play, less the delay.
    float mTime = 0;
    /// The share of a particle that the rate still owes.
    float mOwed = 0;
    Mesh mMesh;
};

}  // namespace dusk
