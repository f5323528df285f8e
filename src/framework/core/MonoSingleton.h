#pragma once

#include "engine/core/Services.h"
#include "engine/routine/Routine.h"

namespace dusk {

class Node;

/// A long-lived service that hears the frame loop. Derive from `MonoSingleton`.
class Manager : public Object {
public:
    /// The manager's own node, named after its class and kept across scene loads. Made on first use.
    Ref<Node> GetNode();

    /// Runs a routine for as long as the game lasts.
    RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(std::move(routine), this); }

    /// For the registry.
    void Shutdown() { UnInit(); }

protected:
    /// Runs once the manager is registered, so it may use managers that use it in turn.
    virtual void Init() {}
    /// Runs when the game quits, while all other managers still exist.
    virtual void UnInit() {}

    /// Runs before the first `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    void Launch();

private:
    void StartOnce();

    Ref<Node> mNode;
    bool mStarted = false;
};

/// The base of every manager: `class TableData : public MonoSingleton<TableData>`. Always reach one through
/// `Instance()`, since `Service<T>()` would make it without `Init`.
template <class T>
class MonoSingleton : public Manager {
public:
    /// The one T, made on first use.
    static T& Instance() {
        if (T* registered = Services::Find<T>()) return *registered;
        T& made = Services::Install<T>(std::make_shared<T>());
        made.Launch();
        return made;
    }

    /// Whether the one T exists. Makes nothing.
    static bool IsValid() { return Services::Find<T>() != nullptr; }
};

}  // namespace dusk
