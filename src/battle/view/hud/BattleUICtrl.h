#pragma once

#include "battle/rules/PlayerData.h"
#include "battle/view/hud/BlockDisplay.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

class BufferUIManager;
class HealthBar;
class IPlayerUIChange;
class MonsterTipsComponent;

/// The frame of a battle: both fighters' HP, block and buffers, the hero's energy, piles and artifacts, the monster's
/// intents, the round and the buttons. After its set-up it learns of changes only as the display queue shows them.
class BattleUICtrl : public BaseUI {
public:
    BattleUICtrl() : BaseUI(WindowDef::BattleUI, PanelType::PanelFixed) { mInStack = false; }

    /// Null until the window has been set up.
    IPlayerUIChange* PlayerUIHandler(const PlayerData& player) const;
    void ChangeMyNowHp(int newVal) { mMyHp.ChangeNow(newVal); }
    void ChangeMyMaxHp(int newVal) { mMyHp.ChangeMax(newVal); }
    void ChangeEnemyNowHp(int newVal) { mEnemyHp.ChangeNow(newVal); }
    void ChangeEnemyMaxHp(int newVal) { mEnemyHp.ChangeMax(newVal); }
    void ChangeMyNowEnergy(int newVal);
    void ChangeMyMaxEnergy(int newVal);
    void RefreshMyBlock(int val) { mMyBlock.Refresh(val); }
    void RefreshEnemyBlock(int val) { mEnemyBlock.Refresh(val); }

    /// The banner at the start of a turn.
    void ShowBoardInfo(const PlayerData& player, int roundIndex);
    /// Shows the button in the hero's turn, and hides it in the monster's.
    void EnableEndRoundBtn(const PlayerData& player);
    void RefreshCurRound(int curRound);

    /// Announces the monster's draw pile, last card first.
    void RefreshIntent(const CardCollection& collect);
    void ShowMonsterIntentTips(int type, const std::string& value, Vec2 position);
    void HideMonsterIntentTips();

    Ref<Node> MyPileTrans, MyDiscardPileTrans;
    Ref<BufferUIManager> MyBufferManager, EnemyBuffManager;

private:
    struct HpDisplay {
        void Bind(const Binder& bind, const std::string& side, const std::string& Side);
        void Reset(int now, int most) const;
        void ChangeNow(int value) const;
        void ChangeMax(int value) const;

        Ref<Text> nowText, maxText;
        Ref<HealthBar> bar;
    };

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;

    void SetUpHero(PlayerData& hero);
    void SetUpMonster(PlayerData& monster);
    void InitArtifactList(PlayerData& hero);
    void OnEndOfRound();

    std::shared_ptr<IPlayerUIChange> mHeroBars, mMonsterBars;
    HpDisplay mMyHp, mEnemyHp;
    BlockDisplay mMyBlock, mEnemyBlock;
    Ref<Text> mMyNowEnergy, mMyMaxEnergy, mTxtMyPileCount, mTxtMyDiscardPileCount, mTxtCurRound, BoardContent,
        mTxtMonsterIntentTips;
    Ref<CanvasGroup> Board, mCGMonsterIntentTips;
    Ref<Node> mBtnEndOfRound, CloneBuffIcon, mIntentRow, m_ArtifactContainer, m_NormalHolder, m_ArtifactItem,
        ObjSelfCardOverAnima;
    std::vector<Ref<MonsterTipsComponent>> TipsUIList;
};

}  // namespace dusk
