#pragma once

#include "framework/core/OrderedMap.h"

namespace dusk {

/// The common root of the dictionaries that can be stored in an asset.
struct DrawableDictionary {
    bool operator==(const DrawableDictionary&) const = default;
};

/// A dictionary that is stored as two parallel arrays, filled just before storing and read just after loading.
template <class Key, class Value>
class SerializableDictionary : public DrawableDictionary, public OrderedMap<Key, Value> {
public:
    using OrderedMap<Key, Value>::OrderedMap;

    void OnBeforeSerialize() {
        storedKeys = this->Keys();
        storedValues = this->Values();
    }

    /// A key without a value gets the default one. Nothing stored leaves the dictionary as it is.
    void OnAfterDeserialize() {
        if (!storedKeys.empty()) this->Clear();
        storedValues.resize(storedKeys.size());
        for (size_t i = 0; i < storedKeys.size(); ++i) (*this)[storedKeys[i]] = storedValues[i];
        storedKeys.clear();
        storedValues.clear();
    }

    bool operator==(const SerializableDictionary&) const = default;

    std::vector<Key> storedKeys;
    std::vector<Value> storedValues;
};

}  // namespace dusk
