/*
 * Plays named effects from pools, at once or after a delay. Each known effect is stored under the
 * hash of its template's name, together with its pool and lifetime. `Trigger` looks the hash up
 * and either takes an instance from the pool or queues the request by start time. `Update` returns
 * expired instances, starts the requests that are due and moves running effects along with their
 * parents.
 */
#include "battle/view/effects/VFXController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(VFXController);

// Needs `instance` to be set. The animation and the sound are optional, which is why the methods
// below test them.
void VFXInstance::SetReferences() {
    animation = instance->GetComponent<Animation>();
    audioSource = instance->GetComponent<AudioSource>();
    particleSystems = instance->GetComponentsInChildren<ParticleSystem>();
}

void VFXInstance::WakeUp() {
    instance->SetActive(true);
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        // A system that is already running, for instance because the activation started it, is
        // left alone.
        if (!particles->IsPlaying()) particles->Play();
    }
    if (animation) {
        // A reused instance would otherwise go on from where it was stopped.
        animation->Rewind();
        animation->Play();
    }
    if (audioSource) audioSource->Play();
}

void VFXInstance::Sleep() {
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->Stop();
    if (animation) animation->Stop();
    if (audioSource) audioSource->Stop();
    // Comes last, so that everything is stopped while the node is still active.
    instance->SetActive(false);
}

// `std::hash` promises equal results only within one run of the program, so these ids must not be
// saved or sent elsewhere.
int VFXController::StringToHash(std::string_view name) { return static_cast<int>(std::hash<std::string_view>{}(name)); }

std::string VFXController::NameOf(const Template& effect) {
    const std::string* name = effect.Root().own.Get("name");
    return name ? *name : "";
}

void VFXController::Load(Attributes& attributes) {
    attributes.Each("vfx", [this](Attributes& entry) {
        VFX vfx;
        entry("lifetime", vfx.lifetime);
        if (entry.Require("effect", vfx.prefab)) vfxConfig.push_back(vfx);
    });
}

void VFXController::Awake() {
    for (const VFX& vfx : vfxConfig) Register(vfx, 2);
}

void VFXController::AddVFX(const std::shared_ptr<Template>& effect, float lifeTime, int initCount) {
    // A name that is already known keeps its first pool and lifetime; the new `lifeTime` and
    // `initCount` are then ignored.
    if (!effect || m_FxPools.contains(StringToHash(NameOf(*effect)))) return;
    Register({.prefab = effect, .lifetime = lifeTime}, initCount);
}

// Unlike `AddVFX`, this replaces an entry of the same name, so of two configured effects that
// share a name the later one is found.
void VFXController::Register(VFX vfx, int initCount) {
    vfx.pool = GetNode()->AddComponent<VFXInstancePool>();
    vfx.pool->prefab = vfx.prefab;
    vfx.pool->initialPoolCount = initCount;
    m_FxPools[StringToHash(NameOf(*vfx.prefab))] = vfx;
}

void VFXController::Trigger(std::string_view name, Vec2 position, float startDelay, bool flip, Ref<Node> parent) {
    Trigger(StringToHash(name), position, startDelay, flip, std::move(parent));
}

void VFXController::Trigger(int hash, Vec2 position, float startDelay, bool flip, Ref<Node> parent) {
    const auto found = m_FxPools.find(hash);
    if (found == m_FxPools.end()) return Log::Error("VFX does not exist.");

    const PendingVFX request{found->second, position, Time::Now() + startDelay, flip, std::move(parent)};
    // A delay of zero or less starts the effect within this call, without waiting for the next
    // `Update`.
    if (startDelay > 0) {
        m_PendingFx.Push(request);
    } else {
        CreateInstance(request);
    }
}

void VFXController::CreateInstance(const PendingVFX& request) {
    const Ref<VFXInstance> made = request.vfx.pool->Pop();
    // Set on each use, since a pooled instance may still be mirrored from its last one.
    made->instance->SetScale({request.flip ? -1 : 1, 1});
    made->instance->SetLocalPosition(request.position);
    made->parent = request.parent;
    // The lifetime counts from the creation, not from the request. Triggered at 10 with a delay of
    // 0.5 and a lifetime of 2, an effect starts in the first update from 10.5 on and expires 2
    // seconds after that.
    m_RunningFx.Push({made, Time::Now() + request.vfx.lifetime});
}

// Each loop stops at the first entry that is not due, so both queues must give the earliest time
// first. Expired instances go back before new ones are taken, which lets a pool reuse them in the
// same frame.
void VFXController::Update() {
    const double now = Time::Now();
    while (!m_RunningFx.Empty() && m_RunningFx.First().expires <= now) m_RunningFx.Pop().instance->ReturnToPool();
    while (!m_PendingFx.Empty() && m_PendingFx.First().startAt <= now) CreateInstance(m_PendingFx.Pop());
    // Runs after the loop that starts effects, so a delayed one is at its parent in its first
    // frame. This overrides the requested position; an effect whose parent is gone stays where it
    // was last.
    for (const auto& [running, expires] : m_RunningFx.Items()) {
        if (running->parent) running->instance->SetPosition(running->parent->Position());
    }
}

}  // namespace dusk
