#pragma once

#include "tables/EventOption.h"
#include "tables/OptionBlock.h"

namespace dusk {

// The map events that offer a service. In each line `ID` is the event id, `Desc` a language key and `TextID` a text
// group of `EventTextTable`. `ArtifactOrCard` is 1 when `Gather` is a card library and 2 when it is an artifact list.

class BoxEventTable : public OptionTable {
public:
    using OptionTable::OptionTable;

    struct Line : OptionBlock {
        int ID = 0;
        int CardNum = 0;  ///< How many things the box offers.
        int ArtifactOrCard = 0;
        int Gather = 0;
        int GoldNum = 0;
        std::string EventIco;
        std::string Desc;
        std::string Title;
        int TextID = 0;
        int BoxMonsterID = 0;  ///< The guard's monster event, looked up with the point's level.
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// Recycling.
class BuyBackEventTable : public OptionTable {
public:
    using OptionTable::OptionTable;

    struct Line : OptionBlock {
        int ID = 0;
        int Price1 = 0;
        int Price2 = 0;
        int Price3 = 0;
        int Price4 = 0;
        int Price5 = 0;
        std::string EventIco;
        std::string Desc;
        int TextID = 0;
        int Cooperation = 0;
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

class CampsiteEventTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        int AddHP = 0;  ///< Healing of a rest, in ten-thousandths of the maximum HP.
        std::string Desc;
        int TextID = 0;
        int FondDream = 0;                 ///< Replaces `AddHP` once function 21 is unlocked.
        int HighRest = 0;                  ///< Replaces both once function 23 is unlocked.
        int MeditationBeforeSleeping = 0;  ///< Divination gather paid on top once function 22 is unlocked.
        std::vector<EventOption> OptionList;
    };

    const Line* GetLineByID(int id) const;
    int GetHP(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

class ForgeEventTable : public OptionTable {
public:
    using OptionTable::OptionTable;

    struct Line : OptionBlock {
        int ID = 0;
        std::vector<int> PriceList;
        std::string Desc;
        int TextID = 0;
    };

    const Line* GetLineByID(int id) const;
    /// `level` counts from 0, and the last price serves all later levels. 0 for an unknown id or a negative level.
    int GetPrice(int id, int level) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

class ShopEventTable : public OptionTable {
public:
    using OptionTable::OptionTable;

    struct Line : OptionBlock {
        int ID = 0;
        int Num = 0;  ///< Number of goods.
        int ArtifactOrCard = 0;
        int Gather = 0;
        std::string Desc;
        int TextID = 0;
        int Options1 = 0;
        int Options2 = 0;
        int Options3 = 0;
        int HighShopGather = 0;
        int Param1 = 0;
        int Param2 = 0;
        int Param3 = 0;
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

class SpringWaterEventTable : public OptionTable {
public:
    using OptionTable::OptionTable;

    struct Line : OptionBlock {
        int ID = 0;
        int Num = 0;  ///< How many artifacts the spring offers.
        int ArtifactOrCard = 0;
        int ChooseNum = 0;
        int Gather = 0;
        std::string EventIco;
        std::string Desc;
        int TextID = 0;
        int WomanFriend = 0;  ///< Replaces `Gather` once function 22 is unlocked.
    };

    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
