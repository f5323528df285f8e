#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace dusk {

struct DeadRef : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

/// A handle to an Object that tests false once the object is destroyed. Following a dead one throws DeadRef.
/// T may be only forward-declared where the handle is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : mObject(object), mLifetime(object ? object->GetLifetime() : Lifetime()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : mObject(other.Get()), mLifetime(other.GetLifetime()) {}
    /// For a T that is an interface of `owner` rather than an Object itself.
    Ref(T* object, const Object& owner) : mObject(object), mLifetime(owner.GetLifetime()) {}

    /// The object, or null. Do not keep the pointer.
    T* Get() const { return mLifetime.IsAlive() ? mObject : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowDeadRef(typeid(T*), mLifetime.HasEnded());
        return object;
    }

    /// The same object as a U, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.mObject = dynamic_cast<U*>(Get());
        if (cast.mObject) cast.mLifetime = mLifetime;
        return cast;
    }

    const Lifetime& GetLifetime() const { return mLifetime; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;
    T* mObject = nullptr;
    Lifetime mLifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace dusk
