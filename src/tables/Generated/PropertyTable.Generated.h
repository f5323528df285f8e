//自动生成的代码，切勿修改
#pragma once

#include <string>
#include <vector>

#include "tables/JsonConvert.h"
#include "tables/TableLoadListener.h"

namespace dusk::generated {

// Turns the JSON text of one asset into a vector of integer records. `ExtractRes` hands the text
// to `ConvertJsonToTypeList`, which default-constructs one record per row, passes a `Mapper` to
// its `Bind` and gathers the results in `table`. A row whose conversion throws a `std::exception`
// is logged and left out, so a position in `table` need not match the row's position in the
// source.
struct PropertyTableColumns {
    int AttrID = 0;
    int gold = 0;
    int HP = 0;
    int SP = 0;
    int Power = 0;
    int Agility = 0;
    int Intelligence = 0;
    int Survival = 0;
    int Charm = 0;
    int Lucky = 0;
    int attack = 0;
    int block = 0;
    int coef_attack = 0;
    int coef_hit = 0;
    int coef_vulner = 0;
    int coef_block = 0;
    int draw_card = 0;
    int bonus_sp = 0;

    // Pairs each field with its JSON key. An absent key keeps the initializer above; the fallback
    // is 0 as well, since no pair passes another.
    void Bind([[maybe_unused]] const JsonConvert::Mapper& map) {
        map(AttrID, {"AttrID"});
        map(gold, {"gold"});
        map(HP, {"HP"});
        map(SP, {"SP"});
        map(Power, {"Power"});
        map(Agility, {"Agility"});
        map(Intelligence, {"Intelligence"});
        map(Survival, {"Survival"});
        map(Charm, {"Charm"});
        map(Lucky, {"Lucky"});
        map(attack, {"attack"});
        map(block, {"block"});
        map(coef_attack, {"coef_attack"});
        map(coef_hit, {"coef_hit"});
        map(coef_vulner, {"coef_vulner"});
        map(coef_block, {"coef_block"});
        map(draw_card, {"draw_card"});
        map(bonus_sp, {"bonus_sp"});
    }
};

/// Listing the table in tables/TableList.h makes it the field `TableData::mPropertyTable`.
template <class Record = PropertyTableColumns>
class PropertyTable : public TableLoadListener {
public:
    using Line = Record;

    explicit PropertyTable(std::string assetName) : TableLoadListener(std::move(assetName)) {}

    std::vector<Line> table;

protected:
    void ExtractRes(std::string_view text) override { table = JsonConvert::ConvertJsonToTypeList<Line>(text, m_assetName); }
};

} // namespace dusk::generated
