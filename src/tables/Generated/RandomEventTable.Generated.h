//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// Loads event rows from JSON text into `table` in source order, leaving out rows that throw while
// being converted. The class adds no index and no check for repeated ids, so rows with the same
// `ID` all stay and a search has to walk the vector. `Bind` must be extended together with the
// members, because a field without a pair keeps its initializer.
struct RandomEventTableColumns {
    int ID = 0;
    int Type = 0;
    int Choose = 0;
    int EventType = 0;
    int EventID = 0;
    std::string EventIcon;
    std::string Title;
    std::string Desc;

    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(ID, {"ID"});
        map(Type, {"Type"});
        map(Choose, {"Choose"});
        map(EventType, {"EventType"});
        map(EventID, {"EventID"});
        map(EventIcon, {"EventIcon"});
        map(Title, {"Title"});
        map(Desc, {"Desc"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mRandomEventTable`.
template <class Record = RandomEventTableColumns>
class RandomEventTable : public TableLoadListener {
public:
    using Line = Record;

    explicit RandomEventTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    std::vector<Line> table;

protected:
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
