#pragma once

#include "tables/Extend/AdventureUnlockedTable.Extend.h"
#include "tables/TableLoadListener.h"

namespace dusk {

/// The dialogue scripts.
class StoryTable : public RowTable {
public:
    using RowTable::RowTable;

    enum class Type : int { Auto = 0, WaitClick = 1, NoTalkEffectWaitClick = 2 };
    enum class Direction : int { Left = 1, Right = 2 };
    enum class Animation : int {
        None = 0,
        Appear_Rotation = 1,
        Disappear_Rotation = 2,
        Appear_Left = 3,
        Appear_Right = 4,
        Disappear_Left = 5,
        Disappear_Right = 6,
        Disappear_RotaionLeft = 7,
        Disappear_RotationRight = 8,
        Move_To = 9,
        Scale_Up = 10,
        Scale_Down = 11,
        Shaking = 12,
        Appear_Immediate = 13,
        Disappear_Immediate = 14,
    };
    enum class Emoji : int {
        None = 0,
        Jingya = 1,
        Han = 2,
        Heixian = 3,
        Aixin = 4,
        Huangzhang = 5,
        Yituanluanma = 6,
        Diandiandian = 7,
        Xingfen = 8,
        Nu = 9,
        Diandiandian_budong = 10,
        DaGantan = 11,
        Wenhao = 12,
        Yuyue = 13,
        KuangHan = 14,
        Lingguangyishan = 15,
    };

    /// One step of a script.
    struct Line {
        int ID = 0;
        int index = 0;
        Type type{};
        int pos = 0;  ///< Where the speaker stands.
        std::string heroID;
        Direction dirction{};
        Animation animation{};
        int animLastIndex = 0;
        Emoji emoji{};
        int emojiLastIndex = 0;
        std::string contentID;
        float waitTime = 0;  ///< Seconds; milliseconds in the file.
        int ContentBgType = 0;
    };

    /// A story's steps in file order. Logs a missing id.
    const Lines<Line>& GetStoryLine(int storyID) const;
    int GetStoryCount() const { return mStories.Count(); }

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;

    LineGroups<Line> mStories;
};

/// The pages of the opening and ending stories.
class GameStoryTable : public RowTable {
public:
    using RowTable::RowTable;

    enum class UseType : int { GameStart = 1, GameEnd = 2 };

    struct Line {
        int ID = 0;     ///< The page number.
        int UseID = 0;  ///< A `UseType`, or the story level from which the page is shown.
        int Param = 0;  ///< The run count the page belongs to; 100 marks a fallback page.
        std::string RomanNum;
        int Order = 0;
        std::string DescID;
        std::string Img;
    };

    /// The pages of a use for that run count, or else its fallback pages.
    Lines<Line> GetLineByUseAndTimes(UseType useType, int times) const;
    /// The number of a level's last page; 0 when it has none.
    int StroryLasMax(int level) const;
    /// The lines of page `StorySchedule` that are open at `level`.
    Lines<Line> GetTalkStoryByInfo(int level, int StorySchedule) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

/// The entries of the contact window.
class SystemContactTheOfficialTable : public RowTable {
public:
    using RowTable::RowTable;

    struct Line {
        int ID = 0;
        std::string Title;
        std::string Content;
        int Skip = 0;  ///< 1 shows the button that opens `skipUrl`.
        std::string skipUrl;
    };

    int TabledataCount() const { return static_cast<int>(table.size()); }
    const Line* GetLineByID(int id) const;

    std::deque<Line> table;

private:
    void AddRow(const TableRow& row) override;
};

}  // namespace dusk
