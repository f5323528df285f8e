//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// One weighted pool of a library. The rows of a library share `ID`, so it is no unique key.
struct CardLibraryOccTableColumns {
    int Property = 0;
    int ID = 0;
    int classifyID = 0;

    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(Property, {"Property"});
        map(ID, {"ID"});
        // The key says `CardID`, but the value is the id of a `CardClassifyTable` pool, not of a
        // card.
        map(classifyID, {"CardID"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mCardLibraryOccTable`.
template <class Record = CardLibraryOccTableColumns>
class CardLibraryOccTable : public TableLoadListener {
public:
    using Line = Record;

    explicit CardLibraryOccTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    std::vector<Line> table;

protected:
    // Rows keep no link to an earlier load; the vector is replaced whole.
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
