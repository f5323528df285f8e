/*
 * Finds attribute lines by id or by threshold and gives the attribute names. PropertyTable answers
 * from an index, while the others scan their rows.
 */
#include "tables/PropertyTables.h"

#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"

namespace dusk {

void PropertyTable::ExtractRes(std::string_view text) {
    generated::PropertyTable<>::ExtractRes(text);
    // Built after the base call has read the rows, since the index covers the lines that `table`
    // holds at that moment.
    mByID = IndexBy(table, &Line::AttrID);
}

const PropertyTable::Line* PropertyTable::GetLineByID(int id) const { return OrLogCannotFind(mByID.Find(id), id); }

Lines<AttributeFuncTable::Line> AttributeFuncTable::GetLineByProperty(int attr, int attrFloor) const {
    // An `attrFloor` of 6 gets the attribute's lines with Value 3 and 6, but not 8.
    return AllLines(table, [&](const Line& line) { return line.ID == attr && line.Value <= attrFloor; });
}

BOOST_DESCRIBE_STRUCT(PropertyMapTable::Line, (), (ID, name))

void PropertyMapTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

const PropertyMapTable::Line* PropertyMapTable::GetLineByID(int id) const {
    return OrLogCannotFind(FirstLine(table, &Line::ID, id), id);
}

std::map<int, std::string> PropertyMapTable::GetMapDic() const {
    std::map<int, std::string> names;
    for (const Line& line : table) {
        names.try_emplace(line.ID, line.name);
    }
    return names;
}

}  // namespace dusk
