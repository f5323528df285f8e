/*
 * Joins JSON fragments into tables and puts all tables into one package, "data". Fragments are
 * grouped by path when planning, but parsed only in `make`, so unchanged tables cost no parsing. A
 * fragment called "_defaults" gives no rows; it fills the gaps in the rows of its table.
 */
#include <nlohmann/json.hpp>

#include "pack/Plan.h"

namespace dusk::pack {

namespace {

using Json = nlohmann::ordered_json;

bool IsDefaults(const Source* source) { return source->Name() == "_defaults"; }

Json Parse(const Source& source) {
    try {
        return Json::parse(source.bytes);
    } catch (const Json::exception& error) {
        source.Fail(error.what());
    }
}

PackedFile Join(const std::string& table, const std::vector<const Source*>& fragments) {
    Json defaults = Json::object();
    if (const auto found = std::ranges::find_if(fragments, IsDefaults); found != fragments.end()) {
        defaults = Parse(**found);
        if (!defaults.is_object()) (*found)->Fail("the defaults are one JSON object");
    }

    std::string rows;
    for (const Source* fragment : fragments) {
        if (IsDefaults(fragment)) continue;
        Json array = Parse(*fragment);
        if (!array.is_array()) fragment->Fail("a table is a JSON array");
        for (Json& row : array) {
            if (!row.is_object()) fragment->Fail("a row is a JSON object, unlike " + row.dump());
            // `emplace` adds only columns that the row lacks: defaults of hp 1 and speed 2 turn a
            // row with hp 5 into hp 5, speed 2.
            for (const auto& column : defaults.items()) row.emplace(column.key(), Json(column.value()));
            rows.append(rows.empty() ? "" : ",\n").append(row.dump());
        }
    }
    // A group is never empty, so `front` is valid. A table with nothing but defaults becomes "[]".
    return {table + ".txt", fragments.front()->origin, '[' + rows + ']'};
}

}  // namespace

void PlanTables(Plan& plan) {
    std::map<std::string, std::vector<const Source*>> tables;
    std::string inputs = "tables 1";
    for (const Source* source : plan.Take("tables", {".json"})) {
        // Both "tables/units.json" and "tables/units/orcs.json" belong to the table "units".
        tables[std::next(source->path.begin())->stem().string()].push_back(source);
        inputs += Fingerprint(*source);
    }
    if (tables.empty()) return;

    std::vector<std::string> names;
    names.reserve(tables.size());
    for (const auto& [table, fragments] : tables) names.push_back(table + ".txt");
    // Copies the map, which is local to this function, whereas `make` runs later.
    const auto make = [tables] {
        std::vector<PackedFile> files;
        files.reserve(tables.size());
        for (const auto& [table, fragments] : tables) files.push_back(Join(table, fragments));
        return files;
    };
    plan.Add("data", names, {inputs, make});
}

}  // namespace dusk::pack
