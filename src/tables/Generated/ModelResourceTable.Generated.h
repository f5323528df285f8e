//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// One figure with its resource path and placement. Angles, positions and offsets are floats and
// may have fractions; `HasStage` is an integer among them.
struct ModelResourceTableColumns {
    int ID = 0;
    std::string des;
    std::string ResPath;
    float rotateX = 0;
    float rotateY = 0;
    float rotateZ = 0;
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    float deltaX = 0;
    float deltaY = 0;
    int HasStage = 0;
    float SettlementX = 0;
    float SettlementY = 0;
    // Starts at 0, not 1, so a row built in code without a scale has no size until one is set.
    float Scale = 0;

    // `des` reads the key `desc`, and `SettlementX`, `SettlementY` and `Scale` read keys that
    // begin with a small letter.
    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(ID, {"ID"});
        map(des, {"desc"});
        map(ResPath, {"ResPath"});
        map(rotateX, {"rotateX"});
        map(rotateY, {"rotateY"});
        map(rotateZ, {"rotateZ"});
        map(positionX, {"positionX"});
        map(positionY, {"positionY"});
        map(positionZ, {"positionZ"});
        map(deltaX, {"deltaX"});
        map(deltaY, {"deltaY"});
        map(HasStage, {"HasStage"});
        map(SettlementX, {"settlementX"});
        map(SettlementY, {"settlementY"});
        map(Scale, {"scale"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mModelResourceTable`.
template <class Record = ModelResourceTableColumns>
class ModelResourceTable : public TableLoadListener {
public:
    using Line = Record;

    explicit ModelResourceTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    std::vector<Line> table;

protected:
    // Runs with the full text of the asset and builds all rows at once, unlike the `RowTable`
    // classes, which add one row per call.
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
