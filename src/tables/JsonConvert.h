#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableRow.h"

namespace dusk {

/// Names the JSON key of a generated record's field, and the value it takes when the key's text is unusable.
struct JsonPropertyAttribute {
    std::string_view mPropertyName;
    int intDefault = 0;
    float floatDefault = 0;
    bool boolDefault = false;
    std::string_view strDefault;

    JsonPropertyAttribute(std::string_view key) : mPropertyName(key) {}
    JsonPropertyAttribute(std::string_view key, int fallback) : mPropertyName(key), intDefault(fallback) {}
    JsonPropertyAttribute(std::string_view key, float fallback) : mPropertyName(key), floatDefault(fallback) {}
    JsonPropertyAttribute(std::string_view key, bool fallback) : mPropertyName(key), boolDefault(fallback) {}
    JsonPropertyAttribute(std::string_view key, const char* fallback) : mPropertyName(key), strDefault(fallback) {}

    std::string_view GetPropertyName() const { return mPropertyName; }
};

/// The lenient reader of the generated tables: a field whose key is absent is left as it is.
class JsonConvert {
public:
    /// Handed to a record's `Bind`, which calls it once per field.
    class Mapper {
    public:
        explicit Mapper(const TableRow& row) : mRow(row) {}

        void operator()(int& field, const JsonPropertyAttribute& property) const;
        void operator()(float& field, const JsonPropertyAttribute& property) const;
        void operator()(bool& field, const JsonPropertyAttribute& property) const;
        void operator()(std::string& field, const JsonPropertyAttribute& property) const;

    private:
        const TableRow& mRow;
    };

    template <class T>
    static T ConvertJsonToType(const TableRow& row) {
        T record;
        record.Bind(Mapper(row));
        return record;
    }

    template <class T>
    static std::vector<T> ConvertJsonToTypeList(std::string_view json, std::string_view table = {}) {
        std::vector<T> records;
        for (const TableRow& row : TableRow::ParseAll(json, table)) {
            try {
                records.push_back(ConvertJsonToType<T>(row));
            } catch (const std::exception& error) {
                row.LogSkipped(error.what());
            }
        }
        return records;
    }
};

}  // namespace dusk
