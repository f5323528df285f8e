/*
 * Declares the window, the data for one side and the item that draws a side. The same `VsData`
 * describes a monster or a player, and `isMonster` decides which of its fields are read.
 */
#pragma once

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

/// Names the monster as the battle begins, and closes by itself. Its parameter is the monster's `VsData`.
class BattleVsUICtrl : public BaseUI {
public:
    /// What one side shows.
    struct VsData {
        // An id of 0, the default, means a player: `playerName` and `challengeNumber` are then
        // shown, and they are ignored for a monster.
        bool isMonster() const { return monsterID > 0; }

        int monsterID = 0;
        int challengeNumber = 0;
        std::string playerName;
        int attrPower = 0;
        // Whether this side wins the power check; the flags below do the same for their
        // attributes.
        bool isPowerWin = false;
        int attrAgility = 0;
        bool isAgilityWin = false;
        int attrIntelligence = 0;
        bool isIntelligenceWin = false;
    };

    class VsItem : public ViewBehaviour {
    public:
        void Show(const VsData& data);

    private:
        void Bind(Binder& bind) override;
        // Leaves the name empty if the table has no such monster.
        void ShowMonsterName(int monsterID);

        Ref<Text> mTxtPlayerName, mTxtNumber, mTxtAttrPower, mTxtAttrAgility, mTxtAttrIntelligence;
        Ref<RawImage> mImgMonsterName;
        Ref<Node> mObjSkillSenta, mObjSkillDrawCard, mObjSkillReward;
        Ref<CanvasGroup> mCGName, mCGAttr;
    };

    BattleVsUICtrl();

private:
    // In seconds, counted from `Active`.
    static constexpr float SHOW_UI_DURATION = 2.5f;

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    Ref<CanvasGroup> mCGRoot;
    Ref<VsItem> mLeftItem, mRightItem;
};

}  // namespace dusk
