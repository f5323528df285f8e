//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// The row type the table uses unless a derived class passes its own record. The text fields start
// empty and the numbers at 0.
struct ArtifactTableColumns {
    int ID = 0;
    std::string Name;
    std::string Desc;
    int IsHide = 0;
    std::string OriginalDesc;
    std::string TipsDesc;
    std::string Image;
    int BuyCost = 0;
    std::string Icon;
    int Level = 0;
    int ShopPrice = 0;
    // The keys of these value columns have a small v, `propval1`, unlike `propVal1` in the buffer
    // table.
    int prop1 = 0;
    int propval1 = 0;
    int prop2 = 0;
    int propval2 = 0;
    int Trigger = 0;
    int TParam1 = 0;
    int TParam2 = 0;
    int ToSelf = 0;
    int ToSelfNum = 0;
    int ToEnemy = 0;
    int ToEnemyNum = 0;
    int UnlockType = 0;
    int UnlockParam = 0;
    int TriggerTime = 0;
    int TriggerType = 0;
    int TriggerNumber = 0;
    int IsFloat = 0;

    // Ties each field to its JSON key. Most keys repeat the field name, but `BuyCost` reads
    // `buyCost` and `ShopPrice` reads `shop_price`, so renaming a field must leave its key alone.
    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(ID, {"ID"});
        map(Name, {"Name"});
        map(Desc, {"Desc"});
        map(IsHide, {"IsHide"});
        map(OriginalDesc, {"OriginalDesc"});
        map(TipsDesc, {"TipsDesc"});
        map(Image, {"Image"});
        map(BuyCost, {"buyCost"});
        map(Icon, {"Icon"});
        map(Level, {"Level"});
        map(ShopPrice, {"shop_price"});
        map(prop1, {"prop1"});
        map(propval1, {"propval1"});
        map(prop2, {"prop2"});
        map(propval2, {"propval2"});
        map(Trigger, {"Trigger"});
        map(TParam1, {"TParam1"});
        map(TParam2, {"TParam2"});
        map(ToSelf, {"ToSelf"});
        // This column and `ToEnemyNum` hand the mapper a 1 beside the key, while the field's own
        // initialiser is 0; the two values are set apart from each other.
        map(ToSelfNum, {"ToSelfNum", 1});
        map(ToEnemy, {"ToEnemy"});
        map(ToEnemyNum, {"ToEnemyNum", 1});
        map(UnlockType, {"UnlockType"});
        map(UnlockParam, {"UnlockParam"});
        map(TriggerTime, {"TriggerTime"});
        map(TriggerType, {"TriggerType"});
        map(TriggerNumber, {"TriggerNumber"});
        map(IsFloat, {"IsFloat"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mArtifactTable`.
template <class Record = ArtifactTableColumns>
class ArtifactTable : public TableLoadListener {
public:
    using Line = Record;

    explicit ArtifactTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    // A vector moves its lines when it grows, so pointers to them hold only while the table is
    // left unchanged after loading.
    std::vector<Line> table;

protected:
    // Virtual, so that the derived `ArtifactTable`, which also keeps an id index, can put its own
    // loading step in place of this one.
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
