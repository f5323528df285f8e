#pragma once

#include "framework/windows/BaseUI.h"
#include "framework/windows/ViewBehaviour.h"
#include "tables/MapLayoutTables.h"
#include "tables/MonsterTables.h"

namespace dusk {

class CanvasGroup;
class Image;
class Text;

/// The line of the run's day; after the last scheduled day, that day's. Null only for an empty table.
const Level3FuncTable::Line* TonightsLine();
/// The same each time it is asked in one night. Null when the night names no fight.
const MonsterSelectTable::Line* NightMonster(const Level3FuncTable::Line& night);

/// Shows the night's monster, and asks whether to fight or to flee.
class Level3OptionsUICtrl : public BaseUI {
public:
    static constexpr int kFight = 0;
    static constexpr int kEscape = 1;

    struct Level3OptionsCallback {
        const Level3FuncTable::Line* level3Info = nullptr;
        int btnIndex = kFight;
    };
    using Result = Level3OptionsCallback;

    class OptionItem : public ViewBehaviour {
    public:
        void Refresh(int index, Level3OptionsUICtrl& ctrl, const Level3FuncTable::ButtonData& data);

    private:
        void Bind(Binder& bind) override;
        void OnBtnClick() { mCtrl->CloseWith(Result{mCtrl->mInfo, mIndex}); }

        Ref<Text> mTxtTitle, mTxtDesc, mTxtBtn;
        Ref<Image> mSptBtn;
        Ref<Level3OptionsUICtrl> mCtrl;
        int mIndex = 0;
    };

    Level3OptionsUICtrl() : BaseUI(WindowDef::Level3OptionsUI, PanelType::PanelNormal) {}

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnResume() override;
    void OnRefresh() override;
    void FillMonster();
    void FillOptions();

    Ref<CanvasGroup> mCGContent;
    Ref<Node> mTrsfParent, mClone;
    Ref<Text> mTxtBossName;
    Ref<Image> mImgJudge, mImgLv3LineLeft, mImgLv3LineRight;
    const Level3FuncTable::Line* mInfo = nullptr;
};

}  // namespace dusk
