/*
 * Loads tables for tests, either from the source tree or from rows that a test writes. Both ways
 * fill missing columns from the table's `_defaults.json` and end in `Load`. It also installs the
 * run context that tests use.
 */
#include "support/tables/TestTables.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/core/Random.h"
#include "tables/MapRelationTables.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path FolderOf(std::string_view table) { return fs::path(DUSK_SOURCE_DIR) / "content/tables" / table; }

std::string WithDefaults(std::string_view table, Json rows) {
    const Json defaults = Json::parse(std::ifstream(FolderOf(table) / "_defaults.json"));
    for (Json& row : rows) {
        // `emplace` leaves a column that is already there, so the row's own value wins over the
        // default.
        for (const auto& column : defaults.items()) row.emplace(column.key(), Json(column.value()));
    }
    return rows.dump();
}

std::string ShippedText(std::string_view table) {
    Json rows = Json::array();
    // A folder is listed in no fixed order; the set sorts the paths, which keeps the order of rows
    // the same everywhere.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(FolderOf(table)), {})) {
        if (file.extension() != ".json" || file.stem() == "_defaults") continue;
        const Json fragment = Json::parse(std::ifstream(file));
        rows.insert(rows.end(), fragment.begin(), fragment.end());
    }
    return WithDefaults(table, std::move(rows));
}

void Load(std::string_view name, std::string_view text) {
    if (!TableData::Instance().LoadTable(name, text)) ADD_FAILURE() << name << " does not load";
    MapRelationTable::InitTable();
}

}  // namespace

void LoadShippedTables() {
    // Files are read and merged once per process, but each call loads the tables again, replacing
    // what `SetTable` put there.
    static std::map<std::string_view, std::string> texts;
    for (const std::string_view name : TableData::NeedLoadedTable()) {
        if (!texts.contains(name)) texts[name] = ShippedText(name);
        Load(name, texts[name]);
    }
}

std::string WithTableDefaults(std::string_view name, std::string_view rows) {
    return WithDefaults(name, Json::parse(rows));
}

void SetTable(std::string_view name, std::string_view rows) { Load(name, WithTableDefaults(name, rows)); }

TestRun& TestRun::Install() {
    const auto run = std::make_shared<TestRun>();
    Services::Install<IRunContext>(run);
    // The local pointer ends here, so the reference relies on the services holding the run.
    return *run;
}

// Salt 2, level 3 and day 4 give 2007, as do level 4 and day 3.
void TestRun::SetRandomSeed(int salt) { Util::SetRandomSeed(startTime, salt * 1000 + level + day); }

}  // namespace dusk
