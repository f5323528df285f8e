#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// A message with two answers. Opened with a text, it is the update gate, which never closes: the player downloads a
/// new client, or quits. Opened with a `Question`, it closes on either answer.
class CommonCheckUICtrl : public BaseUI {
public:
    /// Localised texts.
    struct Question {
        std::string title, message, confirm, cancel;
    };
    /// The update gate's message, or a `Question`.
    using Param = Any;
    /// Whether the question was confirmed.
    using Result = bool;

    CommonCheckUICtrl();

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnBtnConfirmClick();
    void OnBtnCancleClick();

    Ref<Text> mTxtHeading, mTxtTitle, mTxtConfirm, mTxtCancle;
    bool mIsQuestion = false;
};

}  // namespace dusk
