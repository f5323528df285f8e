#pragma once

#include "framework/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace dusk {

/// Stores a list (one type argument) or a dictionary (two) as JSON. Serialization.cpp names the element types in use.
template <class... Types>
class Serialization;

/// `{"keys":[3,7],"values":[1,2]}`
template <class Key, class Value>
class Serialization<Key, Value> {
public:
    explicit Serialization(OrderedMap<Key, Value> target = {}) : mTarget(std::move(target)) {}

    const OrderedMap<Key, Value>& ToDictionary() const { return mTarget; }

    std::string ToJson() const;
    /// Ignores surplus keys or values. Throws for malformed text and for a repeated key.
    static Serialization FromJson(std::string_view json);

private:
    OrderedMap<Key, Value> mTarget;
};

/// `{"target":[1,2]}`
template <class T>
class Serialization<T> {
public:
    explicit Serialization(std::vector<T> target = {}) : mTarget(std::move(target)) {}

    const std::vector<T>& ToList() const { return mTarget; }

    std::string ToJson() const;
    /// Throws for malformed text.
    static Serialization FromJson(std::string_view json);

private:
    std::vector<T> mTarget;
};

}  // namespace dusk
