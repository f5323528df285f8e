#pragma once

#include "framework/core/ExecutePureEvents.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// The run's top bar: the chapter, the days left, and the deck, level-up, pause and back buttons.
class PlayerInfoUICtrl : public BaseUI, public IShowGoBackBtn, public IShowLeftBtn, public IShowTheLastJudementInfo {
public:
    PlayerInfoUICtrl();

    /// A window asks for the back button as it comes to the top of the stack, and gives it up as it is paused.
    void GoBack(PureBoolEventData data) override;
    void ShowLeftBtn(PureBoolEventData data) override { ActiveOtherBtn(data.Flag); }
    void ShowTheLastJudementInfo(PureBoolEventData data) override;
    void ActiveOtherBtn(bool active) { mObjOtherBtn->SetActive(active); }
    /// Opens the hero's sheet. The status bar's button does that, and no button of this bar.
    static void OnBtnPlayerInfoClick();

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    void OnMessage(int id, const Any& first, const Any&);
    void OnCardPileCountChange(int count);
    void OnJudgmentDayChange(int day);
    void ShowBackButton();

    Ref<Node> mRoot, mBtnBack, mObjLevelUpBtn, mObjOtherBtn, mObjTheLastJudgment;
    Ref<Text> mTxtCardPileCount, mTxtMapName, mTxtLastJudgmentDay;
    /// The window that asked for the back button last. It keeps the button while it runs on top of the stack.
    Ref<BaseUI> mBackFor;
};

}  // namespace dusk
