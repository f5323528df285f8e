#include "tablegen/JsonDBTypes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace dusk {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 3> kTypeNames = {"INT", "FLOAT", "STRING"};

/// An unknown name gives a value past the known types, which the exporter reports.
JsonDBTypes::DBPropertyType TypeNamed(std::string_view name) {
    return static_cast<JsonDBTypes::DBPropertyType>(std::ranges::find(kTypeNames, name) - kTypeNames.begin());
}

}  // namespace

JsonDBTypes JsonDBTypes::Load(const std::filesystem::path& file) {
    JsonDBTypes db{TextAsset{file.stem().string(), "[]"}, {}};
    for (const Json& column : Json::parse(std::ifstream(file))) {
        db.AppendDBConfig({column.at("Key"), column.at("JsonKey"), TypeNamed(column.at("type").get<std::string>()),
                           column.at("deft")});
    }
    return db;
}

std::string JsonDBTypes::Serialize() const {
    std::string text = "[";
    for (const DBConfig& column : PoppertyConfig) {
        const Json line = {{"Key", column.Key},
                           {"JsonKey", column.JsonKey},
                           {"type", kTypeNames.at(static_cast<size_t>(column.type))},
                           {"deft", column.deft}};
        text += (text.size() == 1 ? "\n" : ",\n") + line.dump();
    }
    return text + "\n]\n";
}

void JsonDBTypes::ReBuild() {
    const Json rows = Json::parse(JsonDBFile.value().text);
    if (!rows.is_array()) {
        throw std::invalid_argument("DB must array");
    }
    if (rows.empty()) {
        return;
    }
    for (const auto& cell : rows.front().items()) {
        const std::string& key = cell.key();
        if (!key.empty() && std::ranges::find(PoppertyConfig, key, &DBConfig::JsonKey) == PoppertyConfig.end()) {
            AppendDBConfig({key, key, DBPropertyType::INT, ""});
        }
    }
}

}  // namespace dusk
