/*
 * Converts a list or a dictionary to JSON and back. The member templates are defined here and not
 * in the header, so other source files can link only against the instantiations at the end.
 */
#include "framework/core/Serialization.h"

#include <nlohmann/json.hpp>

namespace dusk {

using Json = nlohmann::ordered_json;

template <class Key, class Value>
std::string Serialization<Key, Value>::ToJson() const {
    // Each inner pair starts with a string, so nlohmann builds an object and not an array.
    return Json{{"keys", mTarget.Keys()}, {"values", mTarget.Values()}}.dump();
}

template <class Key, class Value>
Serialization<Key, Value> Serialization<Key, Value>::FromJson(std::string_view json) {
    const Json record = Json::parse(json);
    const auto keys = record.value("keys", std::vector<Key>{});
    // A missing member reads as empty, so a record without "values" yields an empty dictionary.
    const auto values = record.value("values", std::vector<Value>{});
    OrderedMap<Key, Value> target;
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) target.Add(keys[i], values[i]);
    return Serialization(std::move(target));
}

template <class T>
std::string Serialization<T>::ToJson() const {
    return Json{{"target", mTarget}}.dump();
}

template <class T>
Serialization<T> Serialization<T>::FromJson(std::string_view json) {
    return Serialization(Json::parse(json).value("target", std::vector<T>{}));
}

// A new element type needs its own line here, or its users fail to link.
template class Serialization<int, int>;
template class Serialization<int>;

}  // namespace dusk
