#pragma once

#include <utility>

#include "tables/ApplyData.h"
#include "tables/Extend/CardLibraryOccTable.Extend.h"
#include "tables/TableLoadListener.h"
#include "tables/TableRow.h"

namespace dusk {

class CardInfoTable : public RowTable {
public:
    using RowTable::RowTable;

    /// One effect slot of a card.
    struct FunctionSet {
        int time = 0;        ///< The function type: when the rules run it.
        int functionID = 0;  ///< A `CardFunctionsTable` id.
    };

    struct Line {
        int ID = 0;
        int cardType = 0;
        int upgradeId = 0;  ///< 0 or less: none.
        int condition = 0;
        int condition_param = 0;
        int goIF = 0;  ///< Threshold of the test that decides where the card goes after play.
        int goTrue = 0;
        int goFalse = 0;
        int type = 0;  ///< Always equal to `cardType`.
        int buyCost = 0;
        std::string name;
        std::string desc1;
        std::string desc2;
        std::string desc3;
        std::string imageRes;
        std::string cardTypeText;
        int rarity = 0;
        int isSortCard = 0;  ///< Sort key of card lists.
        int TipsType = 0;    ///< The intent shown when a monster plays the card.
        std::vector<FunctionSet> functions;
        int MasterEffect = 0;  ///< The card effect; 0 uses the card's own id.
        int CardLevel = 0;
        int default1 = 0;
        int default2 = 0;
        int default3 = 0;
        int default4 = 0;
    };

    /// Logs a missing id.
    const Line* GetLineByID(int id) const;
    /// As `GetLineByID`, for callers to whom a missing id is no error.
    const Line* Find(int id) const { return mByID.Find(id); }
    /// The integer of a text; 0 when it is not one.
    static int getIntFromString(std::string_view text) { return IntOrZero(text); }

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineIndex<Line> mByID;
};

/// The rule rows that card effects are made of.
class CardFunctionsTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        std::vector<ApplyData> propertyList;
    };

    const Line* GetLineByID(int id) const { return mByID.Find(id); }
    const ApplyData* GetApplyData(int id, int index) const;
    /// The integer of a text; 0 when it is not one.
    static int getIntFromString(std::string_view text) { return IntOrZero(text); }

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineIndex<Line> mByID;
};

/// The weighted card pools.
class CardClassifyTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;        ///< The pool.
        int Property = 0;  ///< Weight.
        int CardID = 0;
    };
    /// A pool id and how many cards it is to give.
    using PoolCount = std::pair<int, int>;

    const Line* GetLineByID(int id) const { return mPools.First(id); }
    /// Every card of the pool, in file order.
    std::vector<int> GetCardsByClassify(int classifyID) const;
    /// One weighted card; 0, logged, when there is none.
    int GetOneCardFromClassify(int classifyID) const;
    /// As many distinct cards of each pool as its id occurs in the list; fewer, logged, when a pool runs out.
    std::vector<int> GetNumCardFromClassify(const std::vector<int>& CardNumber,
                                            const std::vector<int>& excludeCards = {}) const;
    /// Counts pool ids, in order of first appearance.
    static std::vector<PoolCount> GetNum(const std::vector<int>& vs);
    /// Appends one pool's distinct draw to `result`.
    void Func(PoolCount pool, const std::vector<int>& excludeCards, std::vector<int>& result) const;
    /// One weighted line among the candidates; null when none has a weight.
    static const Line* GetCardIDsO(const Lines<Line>& copyNewList);

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mPools;
};

/// The card libraries of each occupation.
class OccCardTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        std::string Name;
        int EventID = 0;
        int AttrID = 0;
        int Use = 0;
        int AllCard_lv1 = 0;
        int AllCard_lv2 = 0;
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// Shortcuts over the card tables.
struct TableDataExtension {
    static const CardInfoTable::Line* GetCardInfo(int cardID);
    /// Another card of the same level from the occupation's library; -1, logged, when there is none.
    static int TransformCard(int cardID, int OccupationID);
};

}  // namespace dusk
