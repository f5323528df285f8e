//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// One unlock of an attribute. An attribute can have several rows, which is why the derived table's
// `GetLineByProperty` returns a list rather than one line.
struct AttributeFuncTableColumns {
    int ID = 0;
    int Level = 0;
    int Value = 0;
    int UnlockFuncType = 0;
    std::string UnlockFuncTitle;
    std::string UnlockFuncDesc;
    int Param1 = 0;

    // Not virtual: a record derived from this struct inherits these bindings, and fields it adds
    // need their own.
    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(ID, {"ID"});
        map(Level, {"Level"});
        map(Value, {"Value"});
        map(UnlockFuncType, {"UnlockFuncType"});
        map(UnlockFuncTitle, {"UnlockFuncTitle"});
        map(UnlockFuncDesc, {"UnlockFuncDesc"});
        map(Param1, {"Param1"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mAttributeFuncTable`.
template <class Record = AttributeFuncTableColumns>
class AttributeFuncTable : public TableLoadListener {
public:
    using Line = Record;

    explicit AttributeFuncTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    std::vector<Line> table;

protected:
    // The asset name goes along with the text; the parsed rows take the place of whatever `table`
    // held.
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
