#pragma once

#include "framework/core/ExecutePureEvents.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

class Image;
class Text;

/// The run's status bar: HP, energy and gold, and the button to the hero's sheet.
class PlayerBloodUICtrl : public BaseUI, public IShowPlayerInfo {
public:
    PlayerBloodUICtrl();

    void ShowPlayerInfo(PureBoolEventData data) override { mBtnPlayerInfo->SetActive(data.Flag); }
    /// Opens the hero's sheet.
    static void OnBtnPlayerInfoClick();

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    void OnShowPlayerInfo(int, const Any& show, const Any&);
    void ShowHp(int hp, int maxHp);
    void OnHpChange(int hp);
    void OnGoldChange(int gold);

    Ref<Node> mRoot, mBtnPlayerInfo;
    Ref<Text> mTxtHp, mTxtSp, mTxtGold;
    Ref<Image> mHpFill;
};

}  // namespace dusk
