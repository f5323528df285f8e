#pragma once

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/BaseUI.h"
#include "tables/MonsterTables.h"

namespace dusk {

/// Plays a monster's talk before the battle, a line at a time. Its parameter is the monster's id.
class BattleDialogueUICtrl : public BaseUI {
public:
    BattleDialogueUICtrl() : BaseUI(WindowDef::BattleDialogueUI, PanelType::PanelNormal) { mInStack = false; }

private:
    /// One speech plate.
    struct DialogueItem {
        void Show(std::string_view content) const;
        void Hide() const;

        Ref<CanvasGroup> mCGRoot;
        Ref<Text> mTxtContent;
    };

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    void ReadLines(int monsterID);
    void ShowLine();
    void NextLine();

    /// By role.
    std::map<int, DialogueItem> mDictDialogueItem;
    /// The first is being shown.
    Lines<MonsterBattleDialogueTable::Line> mDataList;
    TimeDelay mDelayNextDialogue;
};

}  // namespace dusk
