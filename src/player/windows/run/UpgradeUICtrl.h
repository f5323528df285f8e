#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// Announces the level just gained. It applies nothing of what it shows.
class UpgradeUICtrl : public BaseUI {
public:
    UpgradeUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void ShowAttributes(int attrUpID);
    void ShowSkill(int skillID);

    Ref<Text> mTxtNowLv, mTxtNewLv, mTxtHpRecover;
    std::vector<Ref<Node>> mListAttrItem;
};

}  // namespace dusk
