#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "tables/TableRow.h"

namespace dusk {

/// The key of a field that is not read from the key of its own name.
struct ColumnKey {
    std::string_view field;
    std::string_view key;
};

/// Reads the fields that `Record` describes, and its option block if it has one. Every key must be present.
template <class Record>
Record ReadRecord(const TableRow& row, std::initializer_list<ColumnKey> keys = {}) {
    Record record;
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        std::string_view key = field.name;
        for (const ColumnKey& renamed : keys) {
            if (renamed.field == field.name) {
                key = renamed.key;
            }
        }
        auto& value = record.*field.pointer;
        using Value = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) {
            value = row.Bool(key);
        } else if constexpr (std::is_same_v<Value, int>) {
            value = row.Int(key);
        } else if constexpr (std::is_same_v<Value, float>) {
            value = row.Float(key);
        } else {
            value = row.Text(key);
        }
    });
    if constexpr (requires { record.ReadOptions(row); }) {
        record.ReadOptions(row);
    }
    return record;
}

/// A member of a numbered key family: "Text" and 2 give "Text2".
inline std::string Numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

/// The values of the keys `stem` 1 to `slots` that are present and not 0.
inline std::vector<int> ReadIdSlots(const TableRow& row, std::string_view stem, int slots) {
    std::vector<int> ids;
    for (int slot = 1; slot <= slots; ++slot) {
        if (const int id = row.OptionalInt(Numbered(stem, slot))) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace dusk
