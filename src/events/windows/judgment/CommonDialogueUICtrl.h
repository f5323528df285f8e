#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// Types a text out over a picture of dawn or of night. It closes a moment after the last letter, or at a tap then.
class CommonDialogueUICtrl : public BaseUI {
public:
    static constexpr int kDawn = 1;
    static constexpr int kNight = 2;

    struct DialogueData {
        /// Localised, and without tags.
        std::string content;
        int bgType = kNight;
    };
    using Param = DialogueData;

    CommonDialogueUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    Routine TypeOut(std::string text);
    void OnTap();

    Ref<Text> mTxtTips;
    Ref<Node> mObjBg1, mObjBg2;
    /// Says that a tap goes on, once the text is whole.
    Ref<Node> mObjGoOn;
    RoutineHandle mTyping;
    bool mIsTyping = true;
};

}  // namespace dusk
