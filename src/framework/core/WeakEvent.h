#pragma once

#include "engine/core/Delegate.h"

namespace dusk {

/// An event that never keeps a subscriber alive. Unlike `Event`, it calls a handler as often as it was added.
/// Changes made while it fires wait for the end of the firing: first the additions, then the removals.
template <class... Args>
class WeakEvent {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        if (mFirings == 0) DropDead();
        (mFirings > 0 ? mToAdd : mSubscribers).push_back(std::move(handler));
    }
    /// Removes every subscription of the handler.
    void Remove(const Handler& handler) {
        if (mFirings > 0) {
            mToRemove.push_back(handler);
        } else {
            std::erase(mSubscribers, handler);
        }
    }
    void operator+=(Handler handler) { Add(std::move(handler)); }
    void operator-=(const Handler& handler) { Remove(handler); }

    /// What a subscriber throws reaches the caller, and the event stays usable.
    void Invoke(Args... args) {
        // With no one subscribed there is nothing to call, drop or apply; most battle piles are watched by no one.
        if (mSubscribers.empty()) return;
        const Firing firing(*this);
        for (const Handler& handler : mSubscribers) handler(args...);
    }

    int Count() const { return static_cast<int>(mSubscribers.size()); }

private:
    struct Firing {
        explicit Firing(WeakEvent& fired) : event(fired) { ++event.mFirings; }
        ~Firing() {
            if (--event.mFirings == 0) event.ApplyChanges();
        }
        WeakEvent& event;
    };

    void DropDead() {
        std::erase_if(mSubscribers, [](const Handler& handler) { return !handler; });
    }
    void ApplyChanges() {
        DropDead();
        for (Handler& handler : std::exchange(mToAdd, {})) Add(std::move(handler));
        for (const Handler& handler : std::exchange(mToRemove, {})) Remove(handler);
    }

    std::vector<Handler> mSubscribers;
    std::vector<Handler> mToAdd;
    std::vector<Handler> mToRemove;
    int mFirings = 0;
};

}  // namespace dusk
