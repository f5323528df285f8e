#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/PriorityQueue.h"

namespace dusk {

class Animation;
class AudioSource;
class ParticleSystem;
class VFXInstancePool;

/// One pooled effect: any of particles, an animation and a sound.
class VFXInstance : public PoolObject<VFXInstancePool, VFXInstance> {
public:
    void SetReferences() override;
    void WakeUp() override;
    void Sleep() override;

    /// Followed while it lives.
    Ref<Node> parent;

private:
    Ref<Animation> animation;
    Ref<AudioSource> audioSource;
    std::vector<Ref<ParticleSystem>> particleSystems;
};

class VFXInstancePool : public ObjectPool<VFXInstancePool, VFXInstance> {};

/// Plays short effects from pools, and retires each after its lifetime. Keep it at the world's origin.
/// Its own effects are `<vfx effect lifetime/>`.
class VFXController : public Component {
public:
    /// The key of an effect, from the name of its template's root.
    static int StringToHash(std::string_view name);
    static std::string NameOf(const Template& effect);

    void Load(Attributes& attributes) override;
    void Awake() override;
    void Update() override;

    /// Of two effects with one name, the first stays.
    void AddVFX(const std::shared_ptr<Template>& effect, float lifeTime, int initCount);

    void Trigger(std::string_view name, Vec2 position, float startDelay = 0, bool flip = false, Ref<Node> parent = {});
    void Trigger(int hash, Vec2 position, float startDelay = 0, bool flip = false, Ref<Node> parent = {});

private:
    struct VFX {
        std::shared_ptr<Template> prefab;
        float lifetime = 1;
        Ref<VFXInstancePool> pool;
    };
    struct PendingVFX {
        bool operator<(const PendingVFX& other) const { return startAt < other.startAt; }

        VFX vfx;
        Vec2 position{0};
        double startAt = 0;
        bool flip = false;
        Ref<Node> parent;
    };
    struct RunningVFX {
        bool operator<(const RunningVFX& other) const { return expires < other.expires; }

        Ref<VFXInstance> instance;
        double expires = 0;
    };

    void Register(VFX vfx, int initCount);
    void CreateInstance(const PendingVFX& request);

    std::vector<VFX> vfxConfig;
    std::map<int, VFX> m_FxPools;
    PriorityQueue<RunningVFX> m_RunningFx;
    PriorityQueue<PendingVFX> m_PendingFx;
};

}  // namespace dusk
