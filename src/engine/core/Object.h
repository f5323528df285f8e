#pragma once

#include <string>
#include <typeinfo>
#include <utility>

namespace dusk {

/// A weak view of one object's life. It outlives the object, and its identity is never reused while anyone holds it.
/// For the frame loop's thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : mState(other.mState) {
        if (mState) ++mState->holders;
    }
    Lifetime(Lifetime&& other) noexcept : mState(std::exchange(other.mState, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(mState, other.mState);
        return *this;
    }
    ~Lifetime() {
        if (mState && --mState->holders == 0) delete mState;
    }

    bool IsAlive() const { return mState && mState->alive; }
    /// True when there was an object and it is gone; an empty lifetime never ends.
    bool HasEnded() const { return mState && !mState->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* mState = nullptr;
};

/// Base of whatever a Ref, a Delegate, a tween or a routine can point at.
class Object {
public:
    Object() { mLifetime.mState = new Lifetime::State; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    const Lifetime& GetLifetime() const { return mLifetime; }

protected:
    /// Makes every handle read as empty ahead of the destructor.
    void Expire() { mLifetime.mState->alive = false; }

private:
    Lifetime mLifetime;
};

/// A plain object to own delays, tweens, routines and handlers that must all end together.
class Scope : public Object {};

/// The class name without its namespace, for log lines.
std::string TypeName(const std::type_info& type);

}  // namespace dusk
