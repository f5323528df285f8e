//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// One consumable item. `useType` is the code that `ItemTable::GetTypeDesc` turns into a localised
// name.
struct ItemTableColumns {
    int ID = 0;
    int useType = 0;
    std::string name;
    std::string desc;
    int param1 = 0;
    int param2 = 0;

    // The keys are in small letters: `ID` reads `id` and `useType` reads `use_type`, while most
    // other tables here use `ID` as the key.
    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(ID, {"id"});
        map(useType, {"use_type"});
        map(name, {"name"});
        map(desc, {"desc"});
        map(param1, {"param1"});
        map(param2, {"param2"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mItemTable`.
template <class Record = ItemTableColumns>
class ItemTable : public TableLoadListener {
public:
    using Line = Record;

    explicit ItemTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    // Pointers to these lines last until the next load or change of the vector.
    std::vector<Line> table;

protected:
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
