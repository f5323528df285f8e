#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Services.h"
#include "tables/TableList.h"

namespace dusk {

#define DUSK_DECLARE_TABLE(Name) class Name;
DUSK_TABLES(DUSK_DECLARE_TABLE)
#undef DUSK_DECLARE_TABLE
class MapRelationTable;
class AssetPackage;

/// Owns the game's static data. Every table is there from the start, empty until it is loaded.
/// To read one, include its header and write `Table<CardInfoTable>()`.
class TableData {
public:
    static TableData& Instance() { return Service<TableData>(); }
    /// The names of all tables, in load order.
    static std::span<const std::string_view> NeedLoadedTable();

    TableData();
    ~TableData();

    /// Loads every table from the package "data". One that is missing or faulty is logged, and the others still load;
    /// a faulty row is logged and left out. Only the first call does anything, since lines are pointed at for as long
    /// as the game runs.
    void LoadTables();
    /// After loading, what keeps the game from starting: empty when every table was read.
    const std::string& LoadProblem() const { return mLoadProblem; }
    /// Replaces one table with the rows of a JSON text; false if the text is faulty. Its old lines are gone.
    bool LoadTable(std::string_view name, std::string_view text);

#define DUSK_TABLE_FIELD(Name) std::unique_ptr<Name> m##Name;
    DUSK_TABLES(DUSK_TABLE_FIELD)
#undef DUSK_TABLE_FIELD
    std::unique_ptr<MapRelationTable> mMapRelationTable;

private:
    void LoadTables(AssetPackage& package);

    bool mLoaded = false;
    std::string mLoadProblem;
};

}  // namespace dusk
