#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class CanvasGroup;
class Text;

/// Upgrades, transforms or removes random cards of the deck as it opens, and then shows the change.
class RandomChangePage : public BaseUI {
public:
    struct RandomChangeConig {
        enum class RandomChangeType { Upgrade = 0, Change = 1, Recycle = 2 };

        int number = 0;
        RandomChangeType type = RandomChangeType::Upgrade;
    };
    using Param = RandomChangeConig;
    using RandomChangeType = RandomChangeConig::RandomChangeType;

    RandomChangePage();

private:
    /// `newID` is 0 for a card that was removed.
    struct Change {
        int oldID = 0;
        int newID = 0;
    };

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    static std::vector<Change> ChangeDeck(Param config);
    Routine ShowChanges(RandomChangeType type, std::vector<Change> changes);

    Ref<Node> mGroupNode, mOriginObj;
    Ref<CanvasGroup> mBtnGroup, mCaption;
    Ref<Text> mTxtCaption;
};

}  // namespace dusk
