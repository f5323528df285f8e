/*
 * Connects a manager to the frame loop and creates its node on demand. `Launch` subscribes first
 * and calls `Init` last.
 */
#include "framework/core/MonoSingleton.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Node.h"

namespace dusk {

Ref<Node> Manager::GetNode() {
    if (!mNode) {
        mNode = Node::Create(TypeName(typeid(*this)));
        mNode->KeepAcrossScenes();
    }
    return mNode;
}

void Manager::Launch() {
    FrameLoop& loop = Service<FrameLoop>();
    // Wraps a phase method so that `Start` precedes it even when the manager is launched after the
    // Start phase has passed.
    const auto onceStarted = [this](void (Manager::*notice)()) {
        return Delegate<>(this, [this, notice] {
            StartOnce();
            (this->*notice)();
        });
    };
    loop.On(Phase::Start) += {this, &Manager::StartOnce};
    loop.On(Phase::FixedUpdate) += onceStarted(&Manager::FixedUpdate);
    loop.On(Phase::Update) += onceStarted(&Manager::Update);
    loop.On(Phase::LateUpdate) += onceStarted(&Manager::LateUpdate);
    Init();
}

void Manager::StartOnce() {
    // The flag is set before `Start` runs, so a nested call cannot start the manager again.
    if (!std::exchange(mStarted, true)) Start();
}

}  // namespace dusk
