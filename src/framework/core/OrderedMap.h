/*
 * Stores key-value pairs in one vector, so iteration follows insertion order and a lookup scans
 * from the front. `Add` and `operator[]` search before they append, which keeps keys unique as
 * long as callers do not alter a key through the mutable iterators. Adding or removing entries can
 * invalidate pointers, references and iterators obtained earlier.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dusk {

/// A small dictionary that enumerates in insertion order. Lookups are linear, and a write may move the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // A repeated key in the list throws, since the entries go through `Add`.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    int Count() const { return static_cast<int>(mEntries.size()); }
    bool Empty() const { return mEntries.empty(); }
    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

    /// The key's value, or null.
    const Value* Find(const Key& key) const {
        auto found = std::ranges::find(mEntries, key, &Entry::first);
        return found == mEntries.end() ? nullptr : &found->second;
    }
    // Reuses the const search. Casting const away is allowed because this overload is chosen for a
    // map that is not const.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `std::out_of_range` for a missing key.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The given key was not present in the dictionary");
    }
    // Returns a copy, so the result stays valid after later writes to the map.
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Inserts a default value for a missing key.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        // A new key goes to the end, whatever its order relative to the others.
        return mEntries.emplace_back(key, Value{}).second;
    }
    /// Throws `std::invalid_argument` for a key that is present.
    void Add(Key key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added");
        mEntries.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(const Key& key) {
        // The key is captured by copy because the argument may refer to a key inside this map,
        // which erasing would overwrite.
        return std::erase_if(mEntries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { mEntries.clear(); }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    // Order counts: a map filled with 1 then 2 differs from one filled with 2 then 1.
    bool operator==(const OrderedMap&) const = default;

private:
    // Copies one half of each pair in entry order, so `Keys()` and `Values()` match index by
    // index.
    template <class T>
    std::vector<T> Column(T Entry::* member) const {
        std::vector<T> column;
        column.reserve(mEntries.size());
        for (const Entry& entry : mEntries) column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> mEntries;
};

}  // namespace dusk
