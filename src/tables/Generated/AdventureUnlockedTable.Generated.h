//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// One row of the table. A new column needs both a field and a line in `Bind`; without the latter
// the field keeps its initial value.
struct AdventureUnlockedTableColumns {
    int EventType = 0;
    int Param = 0;
    int FuncID = 0;

    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(EventType, {"EventType"});
        map(Param, {"Param"});
        map(FuncID, {"FuncID"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mAdventureUnlockedTable`.
template <class Record = AdventureUnlockedTableColumns>
class AdventureUnlockedTable : public TableLoadListener {
public:
    using Line = Record;

    explicit AdventureUnlockedTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    std::vector<Line> table;

protected:
    // Assignment replaces the whole vector, so pointers to lines of an earlier load become
    // invalid.
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
