#pragma once

#include "engine/scene/Template.h"

namespace dusk {

/// One reusable copy of a pool's template. `TInfo`, if given, is what it is woken with.
template <class TPool, class TObject, class... TInfo>
class PoolObject : public Object {
public:
    /// Runs once, when `instance` and `objectPool` are set.
    virtual void SetReferences() {}
    virtual void WakeUp(TInfo...) {}
    virtual void Sleep() {}
    virtual void ReturnToPool() { objectPool->Push(static_cast<TObject*>(this)); }

    bool inPool = true;
    Ref<Node> instance;
    Ref<TPool> objectPool;
};

/// Reuses copies of a template, which become children of the pool's node. It grows on demand and never shrinks.
///     class SparkPool : public ObjectPool<SparkPool, Spark> {};
template <class TPool, class TObject, class... TInfo>
class ObjectPool : public Component {
public:
    /// Wakes the oldest sleeping record, or a new one.
    virtual Ref<TObject> Pop(TInfo... info) {
        const auto sleeping = std::ranges::find_if(mPool, [](const auto& record) { return record->inPool; });
        TObject& record = sleeping != mPool.end() ? **sleeping : *mPool.emplace_back(CreateNewPoolObject());
        record.inPool = false;
        record.WakeUp(info...);
        return &record;
    }

    virtual void Push(const Ref<TObject>& record) {
        record->inPool = true;
        record->Sleep();
    }

    /// Every record, oldest first.
    const std::vector<std::unique_ptr<TObject>>& Records() const { return mPool; }

    void Start() override {
        for (int i = 0; i < initialPoolCount; ++i) mPool.push_back(CreateNewPoolObject());
    }

    std::shared_ptr<const Template> prefab;
    /// How many records are made before the pool's first update.
    int initialPoolCount = 10;

protected:
    std::unique_ptr<TObject> CreateNewPoolObject() {
        auto record = std::make_unique<TObject>();
        record->instance = prefab->Instantiate(GetNode());
        record->objectPool = static_cast<TPool*>(this);
        record->SetReferences();
        record->Sleep();
        return record;
    }

private:
    std::vector<std::unique_ptr<TObject>> mPool;
};

}  // namespace dusk
