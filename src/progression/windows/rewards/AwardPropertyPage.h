#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// Lists what the player has just gained or lost. It applies nothing itself.
class AwardPropertyPage : public BaseUI {
public:
    struct AwardPropertyData {
        /// One line, localised: what happened on the left, and the amount on the right.
        struct Group {
            std::string desc;
            std::string info;
        };

        std::vector<Group> Properties;
        bool showBlack = true;
        std::string title;
        /// Gets the node under which the opener may play an effect, once the lines are filled.
        Delegate<const Ref<Node>&> OnUIShowEffectCallBack;
    };
    using Param = AwardPropertyData;
    using Group = AwardPropertyData::Group;

    AwardPropertyPage();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnOkBtnCallBack();

    Ref<Text> mTitleText;
    Ref<Node> mAwardPrefab, mGrid, mBGImg, mBlackBG, mTrsfEffectRoot;
    bool mHiding = false;
};

}  // namespace dusk
