//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// Reads rows of mixed integers and texts into `table`, one record per JSON row. The type of each
// field bound in `Bind` selects the `Mapper` overload, so changing a member from `int` to
// `std::string` changes how its text is read without touching the pair. `Record` can be replaced
// by another type, provided that it is default-constructible and has a `Bind` that accepts a
// `Mapper`.
struct RandomDivinationTableColumns {
    int GatherID = 0;
    int Count = 0;
    int ChooseNum = 0;
    int RandomType = 0;
    std::string Title;
    std::string Desc;
    int TextID = 0;
    std::string Text1;
    int Options1 = 0;
    std::string ResultTitle;
    int Result = 0;
    int Param1 = 0;
    int Param2 = 0;

    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(GatherID, {"GatherID"});
        map(Count, {"Count"});
        map(ChooseNum, {"ChooseNum"});
        map(RandomType, {"RandomType"});
        map(Title, {"Title"});
        map(Desc, {"Desc"});
        map(TextID, {"TextID"});
        map(Text1, {"Text1"});
        map(Options1, {"Options1"});
        map(ResultTitle, {"ResultTitle"});
        map(Result, {"Result"});
        map(Param1, {"Param1"});
        map(Param2, {"Param2"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mRandomDivinationTable`.
template <class Record = RandomDivinationTableColumns>
class RandomDivinationTable : public TableLoadListener {
public:
    using Line = Record;

    explicit RandomDivinationTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    std::vector<Line> table;

protected:
    // Assigning replaces the whole vector, so pointers to lines of an earlier load do not survive
    // it.
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
