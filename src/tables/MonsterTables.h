#pragma once

#include <map>
#include <utility>

#include "tables/OptionBlock.h"
#include "tables/TableRow.h"

namespace dusk {

class MonsterTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        int Level = 0;
        int modelID = 0;
        int SceneID = 0;
        int gatherID = 0;
        int ListID = 0;          ///< Its cards in `MonsterActSeqTable`.
        std::vector<int> Skill;  ///< Artifact ids.
        int ExtralSkill = 0;     ///< A `MonsterSkillSetTable` set.
        std::string name;
        std::string chinese_name_img_res;
        std::string english_name_img_res;
        int BeforeDialogueID = 0;
        int AfterDialogueID = 0;
        int AttrID = 0;  ///< A `PropertyTable` set.
    };

    /// Logs a missing id.
    const Line* GetLine(int id) const;
    /// Whether a monster has a line, without a log line when it has none.
    bool Has(int id) const { return mByID.Find(id) != nullptr; }

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineIndex<Line> mByID;
};

/// The fights of the map, by event id and point level.
class MonsterEventTable : public OptionTable {
public:
    using OptionTable::OptionTable;

    /// All gathers but `MonsterGatherID` are those of `MonsterAwardTable`.
    struct Line : OptionBlock {
        int ID = 0;
        int MonsterType = 0;  ///< 1 normal, 2 elite, anything else a boss.
        int PointLv = 0;
        int MonsterGatherID = 0;  ///< A `MonsterSelectTable` gather.
        int AwardGatherID = 0;
        std::string EventIcon;
        int CardGatherID = 0;
        int ArtifactGatherID = 0;
        int RecoverGatherID = 0;
        int HighRecoverGatherID = 0;
        int IsCanBeSneak = 0;
    };

    /// Of several lines with both values, the last.
    const Line* GetLineByIDAndPointLv(int eventID, int pointLv) const;
    const Line* GetLineByID(int id) const;
    const Line* GetLineByMonsterGatherID(int gatherID) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    std::map<std::pair<int, int>, const Line*> mByLevelAndID;
};

/// The weighted gathers from which a fight draws its opponent.
class MonsterSelectTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int GatherID = 0;
        int EventType = 0;
        int ChooseNum = 0;  ///< Weight.
        int MonsterID = 0;
        std::string MonsterName;
        int GetGold = 0;
        int GetExp = 0;
        std::string Title;
        std::string Desc;
    };

    /// Draws an opponent. Reseeds the shared random source, so that one place always has the same one. An opponent
    /// whose monster has no line in `MonsterTable` (its row was damaged and left out) is passed over, logged once, so
    /// that another of the gather is fought; null when none is left.
    const Line* GetLineByGatherID(int gatherID) const;
    /// Logs a missing id.
    const Line* GetLineByMonsterID(int monsterID) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mGathers;
};

/// The rewards of a won battle.
class MonsterAwardTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Result {
        int result = 0;  ///< An `Outcome::Type`.
        int probability = 0;
        int inspirationProbability = 0;
        int param1 = 0;
        int param2 = 0;
        std::string resultTitle;
        std::string resultFailTitle;
    };

    struct Line {
        int gatherID = 0;
        int childGather = 0;  ///< The draw group within the gather.
        int chooseCount = 0;  ///< Draws in the group.
        int chooseNum = 0;    ///< Weight.
        int randomType = 0;   ///< 2 draws without repeats.
        std::string title;
        std::string desc;
        std::vector<Result> resultList;  ///< Always two, sharing their probabilities and titles.
    };

    /// Draws the rewards of a gather.
    Lines<Line> GetLineByID(int id) const;
    /// The integer of a text; 0 when it is not one.
    static int GetIntFromString(std::string_view text) { return IntOrZero(text); }
    /// Groups lines by `childGather`.
    static LineGroups<Line> GetTableDic(const Lines<Line>& list);

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mGathers;
};

/// A monster's cards, round by round.
class MonsterActSeqTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ListID = 0;
        int RoundID = 0;
        std::vector<int> cards;  ///< A 0 in the file is kept.
    };

    /// Sorted by round.
    Lines<Line> GetActSeq(int listID) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mLists;
};

class MonsterBattleDialogueTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int DialogueID = 0;
        int Order = 0;
        int Role = 0;  ///< The speaker.
        std::string Content;
    };

    /// The dialogue's first line in the file. Logs a missing id.
    const Line* GetLineByID(int dialogueID) const;
    /// The dialogue's lines in spoken order.
    Lines<Line> GetRoleDialogueListByID(int dialogueID) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mDialogues;
};

}  // namespace dusk
