#pragma once

#include "tables/TableLoadListener.h"

namespace dusk {

// The two set tables draw by a weighted shuffle from a generator of their own: the draw cannot be repeated, and it
// leaves the shared random source alone. `count` is capped at the set's size; a missing set is logged and empty.

/// The sets from which a monster gets its extra skills.
class MonsterSkillSetTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        int Probability = 0;
        int ArtifactID = 0;
    };

    Lines<Line> GetRandomLineByID(int id, int count) const;

    std::deque<Line> table;
    LineGroups<Line> mDictTable;

private:
    void AddRow(const TableRow& row) override;
};

/// The sets of the hero's in-run skills.
class InningSkillSetTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        int Probability = 0;
        int SkillID = 0;
    };

    Lines<Line> GetRandomLineByID(int id, int count) const;

    std::deque<Line> table;
    LineGroups<Line> mDictTable;

private:
    void AddRow(const TableRow& row) override;
};

/// The hero's in-run skills.
class InningGameSkillTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        std::string Name;  ///< Shown as it stands, like `Desc`.
        std::string Desc;
        int Type = 0;
        std::string Icon;
        bool IsInitiative = false;
        int CD = 0;
        int CorrespondingID = 0;
        bool IsModifyRoleAttr = false;
        int RoleAttrID = 0;
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
