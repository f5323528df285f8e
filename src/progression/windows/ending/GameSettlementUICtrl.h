#pragma once

#include "framework/windows/ViewBehaviour.h"
#include "tables/GameSettlementScoreTable.h"

namespace dusk {

class CanvasGroup;
class Image;
class LongPressOrClickEventTrigger;
class Text;

/// The scene on which every run ends. As it starts, it scores the run, pays the score in crystals and drops the run.
class GameSettlementUICtrl : public ViewBehaviour {
private:
    void Bind(Binder& bind) override;
    void FillView() override;

    // Each of these three fills its section and gives its score.
    int AdventurePartInfo();
    int BattleInfo();
    int ExploreInfo();
    void ArtifactInfo();
    void MonsterInfo();
    static void Settle(int totalScore);
    static void ReportEndGame();

    void OnCompleteBtn();
    void ShowExploreInfoTips();
    void FadeExploreTips(float alpha);

    Ref<Text> mTxtAdventureScore, mTxtBattleScore, mTxtExploreScore, mTxtTotalScore, mObjKilledTips;
    std::vector<Ref<Text>> mTxtPassScore;
    Ref<Text> mTxtBossScore, mTxtEliteScore, mTxtEnemyScore;
    Ref<Node> mExploreItem, mExploreTipsItem, mArtifactItem, mModelRoot, mObjHero;
    Ref<Image> mImgMonsterName;
    Ref<CanvasGroup> mCGTotalExploreParent;
    Ref<LongPressOrClickEventTrigger> mBtnExplore;

    Lines<GameSettlementScoreTable::Line> mExploreInfos;
    bool mIsInitExploreTips = false;
    bool mIsLeaving = false;
};

}  // namespace dusk
