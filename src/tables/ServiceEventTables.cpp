/*
 * Reads the map events that offer a service and looks them up by event id, giving null for an
 * unknown one. ReadRecord fills the plain fields; the campsite, forge and shop rows then add what
 * it does not map one to one, namely numbered key families and texts that may not be integers. If
 * an id is repeated, the lookup takes its first line.
 */
#include "tables/ServiceEventTables.h"

#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(BoxEventTable::Line, (),
                      (ID, CardNum, ArtifactOrCard, Gather, GoldNum, EventIco, Desc, Title, TextID, BoxMonsterID))

void BoxEventTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row, {{"EventIco", "EventIcon"}})); }

const BoxEventTable::Line* BoxEventTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

BOOST_DESCRIBE_STRUCT(BuyBackEventTable::Line, (),
                      (ID, Price1, Price2, Price3, Price4, Price5, EventIco, Desc, TextID, Cooperation))

void BuyBackEventTable::AddRow(const TableRow& row) {
    // The field EventIco is filled from the key EventIcon, so the rename has to be passed; without
    // it ReadRecord would ask for a key of the field's own name.
    table.push_back(ReadRecord<Line>(row, {{"EventIco", "EventIcon"}}));
}

const BuyBackEventTable::Line* BuyBackEventTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

BOOST_DESCRIBE_STRUCT(CampsiteEventTable::Line, (),
                      (ID, AddHP, Desc, TextID, FondDream, HighRest, MeditationBeforeSleeping))

void CampsiteEventTable::AddRow(const TableRow& row) {
    constexpr int kOptionSlots = 10;
    Line line = ReadRecord<Line>(row);
    for (int i = 1; i <= kOptionSlots; ++i) {
        const std::string label = Numbered("Text", i);
        // A missing or blank label is skipped and does not end the list: with just Text1 and Text3
        // filled, the list holds two options, so a position in it need not match the key number.
        // Options and Param are read just for a kept label.
        if (row.Has(label) && !TrimBlanks(row.Text(label)).empty()) {
            line.OptionList.push_back(
                {row.Text(label), row.Int(Numbered("Options", i)), row.Int(Numbered("Param", i))});
        }
    }
    table.push_back(std::move(line));
}

const CampsiteEventTable::Line* CampsiteEventTable::GetLineByID(int id) const {
    return FirstLine(table, &Line::ID, id);
}

int CampsiteEventTable::GetHP(int id) const {
    const Line* line = GetLineByID(id);
    // A result of 0 can mean an unknown id as well as a line without healing.
    return line ? line->AddHP : 0;
}

BOOST_DESCRIBE_STRUCT(ForgeEventTable::Line, (), (ID, Desc, TextID))

void ForgeEventTable::AddRow(const TableRow& row) {
    constexpr int kPrices = 5;
    Line line = ReadRecord<Line>(row);
    for (int i = 1; i <= kPrices; ++i) {
        // The list gets five entries for every row, which GetPrice relies on when it calls back().
        line.PriceList.push_back(row.Int(Numbered("Price", i)));
    }
    table.push_back(std::move(line));
}

const ForgeEventTable::Line* ForgeEventTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

int ForgeEventTable::GetPrice(int id, int level) const {
    const Line* line = GetLineByID(id);
    if (!line || level < 0) {
        return 0;
    }
    // With five prices, level 0 gives Price1, level 4 gives Price5, and level 7 gives Price5
    // again.
    return level < std::ssize(line->PriceList) ? line->PriceList[level] : line->PriceList.back();
}

BOOST_DESCRIBE_STRUCT(ShopEventTable::Line, (),
                      (ID, Num, ArtifactOrCard, Gather, Desc, TextID, Options1, Options2, Options3, HighShopGather))

void ShopEventTable::AddRow(const TableRow& row) {
    Line line = ReadRecord<Line>(row);
    // These keys also hold the options' text parameters, such as "1|35", which read as 0 here.
    line.Param1 = IntOrZero(row.Text("Param1"));
    line.Param2 = IntOrZero(row.Text("Param2"));
    line.Param3 = IntOrZero(row.Text("Param3"));
    table.push_back(std::move(line));
}

const ShopEventTable::Line* ShopEventTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

BOOST_DESCRIBE_STRUCT(SpringWaterEventTable::Line, (),
                      (ID, Num, ArtifactOrCard, ChooseNum, Gather, EventIco, Desc, TextID, WomanFriend))

void SpringWaterEventTable::AddRow(const TableRow& row) {
    table.push_back(ReadRecord<Line>(row, {{"EventIco", "EventIcon"}}));
}

const SpringWaterEventTable::Line* SpringWaterEventTable::GetLineByID(int id) const {
    return FirstLine(table, &Line::ID, id);
}

}  // namespace dusk
