#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace dusk {

/// A callback that knows when its object is gone, and then does nothing.
///     {this, &Window::OnOk}            equal to any other delegate of the same object and method
///     {this, [this, i] { Pick(i); }}   equal only to its own copies
/// The method or closure may also take no arguments at all.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Call>
    Delegate(T* owner, Call call) : mOwner(owner->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            static_assert(sizeof call <= sizeof mMethod);
            std::memcpy(mMethod.data(), &call, sizeof call);
            mCall = std::make_shared<Function>([owner, call](Args... args) {
                if constexpr (std::is_invocable_v<Call, T*, Args...>) {
                    (owner->*call)(std::forward<Args>(args)...);
                } else {
                    (owner->*call)();
                }
            });
        } else if constexpr (std::is_invocable_v<Call&, Args...>) {
            mCall = std::make_shared<Function>(std::move(call));
        } else {
            mCall = std::make_shared<Function>([call = std::move(call)](Args...) mutable { call(); });
        }
    }
    template <class T, class Call>
    Delegate(const Ref<T>& owner, Call call) : Delegate(&*owner, std::move(call)) {}

    /// False when empty or when the object is gone.
    explicit operator bool() const { return mOwner.IsAlive(); }
    bool BelongsTo(const Object* owner) const { return owner && mOwner == owner->GetLifetime(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto call = mCall;  // The callee may reassign this delegate.
        (*call)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (mOwner != other.mOwner || mMethod != other.mMethod) return false;
        return mMethod != MethodBytes{} || mCall == other.mCall;
    }

private:
    using Function = std::function<void(Args...)>;
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    Lifetime mOwner;
    MethodBytes mMethod{};
    std::shared_ptr<Function> mCall;
};

/// A list of delegates, called in the order added. Adding an equal delegate again does nothing.
/// A change made by a handler counts from the next call.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void operator+=(Handler handler) {
        std::erase_if(mHandlers, [](const Handler& held) { return !held; });
        if (std::find(mHandlers.begin(), mHandlers.end(), handler) == mHandlers.end()) {
            mHandlers.push_back(std::move(handler));
        }
    }
    void operator-=(const Handler& handler) { std::erase(mHandlers, handler); }
    void RemoveAll(const Object* owner) {
        std::erase_if(mHandlers, [owner](const Handler& held) { return held.BelongsTo(owner); });
    }
    void Clear() { mHandlers.clear(); }
    const std::vector<Handler>& Handlers() const { return mHandlers; }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector<Handler>(mHandlers)) handler(args...);
    }

private:
    std::vector<Handler> mHandlers;
};

}  // namespace dusk
