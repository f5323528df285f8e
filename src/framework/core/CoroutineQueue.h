#pragma once

#include "engine/routine/Routine.h"

#include <deque>

namespace dusk {

/// Runs steps one after another, in the order added. A step that throws counts as ended.
/// Destroying the queue stops the running step and drops the rest.
class CoroutineQueue : public Object {
public:
    /// Nothing runs before this call.
    void Start();

    /// Never runs the step inside this call.
    void Add(Routine step);
    void AddWait(float seconds);

    /// Nothing runs or waits.
    bool Empty() const { return mEmpty; }

private:
    Routine Drive();

    std::deque<Routine> mQueue;
    bool mEmpty = true;
    RoutineHandle mDriver;
};

}  // namespace dusk
