//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// The columns of one buffer. `BuffInfoLine` derives from this struct and adds fields that no
// column fills, so data from the file belongs here and run-time values belong there.
struct BuffInfoTableColumns {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    // `BuffInfoLine::IsDebuffer` tests this for 2; any other value, the initial 0 included, is no
    // debuffer.
    int type = 0;
    int showIcon = 0;
    int when = 0;
    int whenParam = 0;
    int when_param_arg = 0;
    int when_param_arg2 = 0;
    int purge = 0;
    int CanNegative = 0;
    int con1 = 0;
    int con1Param = 0;
    int con2 = 0;
    int con2Param = 0;
    int param10 = 0;
    int param11 = 0;
    int param12 = 0;
    int param13 = 0;
    int propMode = 0;
    int prop1 = 0;
    int propVal1 = 0;
    int prop2 = 0;
    int propVal2 = 0;
    int prop3 = 0;
    int propVal3 = 0;
    int relBuffer1 = 0;
    int relBufferFacter1 = 0;
    int relBuffer2 = 0;
    int relBufferFacter2 = 0;
    int relBuffer3 = 0;
    int relBufferFacter3 = 0;

    // Several keys differ from their fields: `desc` reads `dsc`, `whenParam` reads `when_param`,
    // and `con1Param` and `con2Param` read `con1_param` and `con2_param`. The neighbours
    // `when_param_arg` and `when_param_arg2` keep the key's spelling in the field as well.
    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(id, {"id"});
        map(name, {"name"});
        map(desc, {"dsc"});
        map(icon, {"icon"});
        map(type, {"type"});
        map(showIcon, {"showIcon"});
        map(when, {"when"});
        map(whenParam, {"when_param"});
        map(when_param_arg, {"when_param_arg"});
        map(when_param_arg2, {"when_param_arg2"});
        map(purge, {"purge"});
        map(CanNegative, {"CanNegative"});
        map(con1, {"con1"});
        map(con1Param, {"con1_param"});
        map(con2, {"con2"});
        map(con2Param, {"con2_param"});
        map(param10, {"param10"});
        map(param11, {"param11"});
        map(param12, {"param12"});
        map(param13, {"param13"});
        map(propMode, {"propMode"});
        map(prop1, {"prop1"});
        map(propVal1, {"propVal1"});
        map(prop2, {"prop2"});
        map(propVal2, {"propVal2"});
        map(prop3, {"prop3"});
        map(propVal3, {"propVal3"});
        map(relBuffer1, {"relBuffer1"});
        // `Facter` is the spelling of the key too, so correcting it in the code alone would cut
        // the column off from its data.
        map(relBufferFacter1, {"relBufferFacter1"});
        map(relBuffer2, {"relBuffer2"});
        map(relBufferFacter2, {"relBufferFacter2"});
        map(relBuffer3, {"relBuffer3"});
        map(relBufferFacter3, {"relBufferFacter3"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mBuffInfoTable`.
template <class Record = BuffInfoTableColumns>
class BuffInfoTable : public TableLoadListener {
public:
    using Line = Record;

    explicit BuffInfoTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    // Holds whole `Record` objects, here `BuffInfoLine`, so the extra fields lie in the same
    // element as the columns.
    std::vector<Line> table;

protected:
    // The derived table overrides this and keeps an index by id; an index of pointers has to be
    // filled after this assignment, not before.
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
