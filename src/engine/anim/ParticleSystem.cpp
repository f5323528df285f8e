/*
 * Simulates particles by age alone: Animate ages them, drops the expired and has Emit spawn new
 * ones, while Draw works out where each one is now. Random values are rolled once, in Spawn, and
 * kept in the particle; the emitter's other settings are read afresh, so changing them also
 * affects particles in the air. Everything is built in pixels and scaled to world units in Draw.
 */
#include "engine/anim/ParticleSystem.h"

#include <random>

#include "engine/core/FrameLoop.h"
#include "engine/core/Services.h"
#include "engine/scene/Attributes.h"

namespace dusk {
namespace {

/// Particles have dice of their own, so that they never disturb a draw that matters.
struct ParticleDice {
    std::minstd_rand engine;
};

float Roll(Spread spread) {
    return Lerp(spread.least, spread.most, std::uniform_real_distribution<float>()(Service<ParticleDice>().engine));
}

}  // namespace

DUSK_COMPONENT_AS(ParticleSystem, Particles);

void ParticleSystem::Load(Attributes& attributes) {
    Renderer::Load(attributes);
    emitter.Load(attributes);
    attributes("autoplay", mAutoplay);
}

void ParticleSystem::OnEnable() {
    if (mAutoplay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// A delay makes the clock start below 0, and Emit does nothing until it rises above 0.
void ParticleSystem::Play() {
    mEmitting = true;
    mTime = -emitter.delay;
    mOwed = 0;
}

void ParticleSystem::Animate() {
    const float delta = Time::Delta();
    for (Particle& particle : mParticles) particle.age += delta;
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Newcomers come after the ageing, as Emit gives them their age itself. With prewarm and no
    // delay, the first step is the longest lifetime: at rate 10 and life 2 it spawns 20, aged 1.9
    // down to 0.
    if (mEmitting) Emit(emitter.prewarm && mTime <= 0 ? emitter.life.most : delta);
}

void ParticleSystem::Emit(float seconds) {
    const float before = std::exchange(mTime, mTime + seconds);
    if (mTime <= 0) return;
    // True only in the step that crosses 0, so the burst comes once for each Play.
    if (before <= 0) {
        for (int i = 0; i < std::min(emitter.burst, kMaxParticles); ++i) Spawn(0);
    }
    const float until = emitter.duration > 0 ? std::min(mTime, emitter.duration) : mTime;
    // Fractions carry over to the next frame, and the cap bounds the loop below after a long step.
    mOwed = std::min<float>(mOwed + emitter.rate * (until - std::max(before, 0.f)), kMaxParticles);
    while (mOwed >= 1) {
        --mOwed;
        // Spreads births across the step instead of bunching them at its end. At rate 30, a step
        // of 0.05 s owes 1.5: one particle is born 0.5 / 30 s old and 0.5 stays owed.
        Spawn(mTime - until + mOwed / emitter.rate);
    }
    mEmitting = emitter.rate > 0 && until == mTime;
}

void ParticleSystem::Spawn(float age) {
    const float life = Roll(emitter.life);
    // Also turns away a life of 0, which Place and Draw would divide by.
    if (age >= life || ParticleCount() >= kMaxParticles) return;
    const float angle = glm::radians(Roll(emitter.angle));
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 inArea{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    mParticles.push_back({
        .age = age,
        .life = life,
        .width = Roll(emitter.width),
        .turn = Roll(emitter.turn),
        .spin = Roll(emitter.spin),
        .phase = Roll({0, glm::radians(360.f)}),
        .start = inArea * emitter.area + direction * Roll(emitter.radius),
        .velocity = direction * Roll(emitter.speed),
        .origin = GetNode()->Position(),
    });
}

// Solves the motion directly from the age instead of stepping it. With drag 1 after one second,
// `slowed` is 0.37, `coasted` 0.63 and `fallen` 0.37; without drag the last two are 1 and 0.5.
Affine ParticleSystem::Place(const Particle& particle) const {
    constexpr float kSwayRate = 1.7f;
    const float age = particle.age;
    const float drag = emitter.drag;
    const float slowed = std::exp(-drag * age);
    // The first and second integrals of `slowed` over the age.
    const float coasted = drag > 0 ? (1 - slowed) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

    Vec2 position = particle.start + particle.velocity * coasted + emitter.gravity * fallen;
    // Subtracting the sine at birth makes the sway start at 0, so a particle appears exactly at
    // its start.
    position.x += emitter.sway * (std::sin(particle.phase + age * kSwayRate) - std::sin(particle.phase));
    float turn = particle.turn + particle.spin * age;
    if (emitter.align) {
        const Vec2 velocity = particle.velocity * slowed + emitter.gravity * coasted;
        turn += glm::degrees(std::atan2(velocity.y, velocity.x));
    }
    return Affine::From(position, turn, Vec2(particle.width * emitter.grow.At(age / particle.life)));
}

void ParticleSystem::Draw(DrawList& list) {
    static const Sprite kSquare{.size = Vec2(1)};
    const Sprite& sprite = emitter.sprite ? *emitter.sprite : kSquare;
    // A quad one unit wide, which Place scales by the width: a 64 by 32 sprite at width 32 comes
    // out 32 by 16.
    const Vec2 shape(1, emitter.aspect * sprite.size.y / sprite.size.x);
    const Affine toWorld = GetNode()->World() * Affine::From(Vec2(0), 0, Vec2(list.State().UnitsPerPixel()));

    mMesh.Clear();
    for (const Particle& particle : mParticles) {
        const float share = particle.age / particle.life;
        Color color = emitter.color.At(share);
        color.a *= Clamp01(emitter.alpha.At(share));
        Affine place = toWorld * Place(particle);
        // Swaps the node's present position for the one at birth. The node's current turn and
        // scale still apply.
        if (emitter.trail) place.origin += particle.origin - toWorld.origin;
        mMesh.AddQuad(-sprite.pivot * shape, (1.f - sprite.pivot) * shape, sprite.uvMin, sprite.uvMax, color);
        for (Vertex& vertex : std::span(mMesh.vertices).last(4)) vertex.position = place.Point(vertex.position);
    }
    list.Add(mMesh, Affine(), {sprite.texture, material.get(), Color(), sortingOrder, emitter.additive});
}

}  // namespace dusk
