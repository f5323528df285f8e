#pragma once

#include <map>

#include "tables/Extend/AttributeFuncTable.Extend.h"
#include "tables/Extend/PropertyTable.Extend.h"
#include "tables/TableLoadListener.h"

namespace dusk {

/// The names of the attributes.
class PropertyMapTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        std::string name;
    };

    /// Logs a missing id.
    const Line* GetLineByID(int id) const;
    /// Names by id. A repeated id keeps its first name.
    std::map<int, std::string> GetMapDic() const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
