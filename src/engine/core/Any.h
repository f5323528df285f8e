#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace dusk {

/// An owning value of any type: a window's parameter, a message's payload. Copies share the value.
/// A shared_ptr<T> is held as the T it points at, and a string literal as a std::string.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : Any(std::string(text)) {}

    template <class T>
    Any(std::shared_ptr<T> shared) {
        if (!shared) return;
        auto* object = const_cast<std::remove_const_t<T>*>(shared.get());
        mType = &typeid(T);
        if constexpr (std::is_polymorphic_v<T>) {
            mDynamicType = &typeid(*object);
            mWhole = dynamic_cast<void*>(object);
        }
        mValue = std::shared_ptr<void>(std::move(shared), object);
    }

    template <class T>
        requires(!std::is_same_v<T, Any> && !std::is_pointer_v<T>)
    Any(T value) : Any(std::make_shared<T>(std::move(value))) {}

    bool HasValue() const { return mValue != nullptr; }

    /// The value when it is exactly a T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (mType && *mType == typeid(T)) return std::static_pointer_cast<T>(mValue);
        if (mDynamicType && *mDynamicType == typeid(T)) return std::shared_ptr<T>(mValue, static_cast<T*>(mWhole));
        return nullptr;
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }
    /// A copy of the value when it is exactly a T, else `fallback`.
    template <class T>
    T Or(T fallback) const {
        const auto value = As<T>();
        return value ? *value : fallback;
    }

    /// typeid(void) when empty.
    const std::type_info& Type() const { return mDynamicType ? *mDynamicType : mType ? *mType : typeid(void); }

private:
    std::shared_ptr<void> mValue;
    const std::type_info* mType = nullptr;
    const std::type_info* mDynamicType = nullptr;
    void* mWhole = nullptr;
};

}  // namespace dusk
