#pragma once

#include "tables/Extend/ModelResourceTable.Extend.h"
#include "tables/TableLoadListener.h"

namespace dusk {

/// The visual effects that are played by id.
class EffectTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        std::string name;
        std::string ResPath;
        float LifeTime = 0;  ///< Seconds.
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// The music and sound clips, by use.
class MusicTable : public RowTable {
public:
    using RowTable::RowTable;

    enum class MusicType : int { Start = 1, Map = 2, Fight = 3, UI = 4, CardEffect = 5 };

    struct Line {
        int ordinal = 0;
        MusicType musicType{};
        int param = 0;  ///< Which sound of the type; 0 marks the type's fallback.
        std::string musicName;
        int weight = 0;
        float volumn = 1;
    };

    /// The clip of a sound. Several candidates reseed the shared random source; a single one leaves it alone.
    const Line* GetLineByMusicType(MusicType type, int param) const;
    /// A clip among the type's weighted lines.
    const Line* GetLineByMusicType(MusicType type) const;
    /// `count` lines in weighted random order; the list as it is unless `count` is from 1 to below its size.
    static Lines<Line> GetRandomList(const Lines<Line>& list, int count);
    /// The names of all weighted clips.
    std::vector<std::string> GetAllMusicAccessName() const;

    std::deque<Line> table;
    LineGroups<Line> dict;  ///< By type.

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
