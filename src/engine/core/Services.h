#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace dusk {

/// The one registry of everything that lives as long as the game does. After Shutdown the game can start afresh.
/// For the frame loop's thread only.
class Services {
public:
    /// The registered T, or null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(At(Slot<T>()));
    }

    /// Registers `service` as the T, usually an implementation of an interface, in place of any earlier one.
    template <class T>
    static T& Install(std::type_identity_t<std::shared_ptr<T>> service) {
        T& installed = *service;
        void (*stop)(void*) = nullptr;
        if constexpr (requires { installed.Shutdown(); }) stop = [](void* held) { static_cast<T*>(held)->Shutdown(); };
        Put(Slot<T>(), std::move(service), stop);
        return installed;
    }

    /// Calls Shutdown() on the services that have one, then destroys them all; both newest first.
    static void Shutdown();

private:
    template <class T>
    static std::size_t Slot() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    static void* At(std::size_t slot);
    static void Put(std::size_t slot, std::shared_ptr<void> service, void (*stop)(void*));
};

/// The T, made on first use. Throws for a T that must be installed and has not been.
template <class T>
T& Service() {
    if (T* service = Services::Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return Services::Install<T>(std::make_shared<T>());
    } else {
        throw std::logic_error(TypeName(typeid(T)) + " is not installed");
    }
}

}  // namespace dusk
