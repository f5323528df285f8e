#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/windows/Binder.h"

namespace dusk {

/// The shield and frame on a fighter's HP bar. Its pending calls belong to the icon, so a later change cancels them.
class BlockDisplay {
public:
    /// `side` and `Side` are the two spellings of the prefix in the template's names.
    void Bind(const Binder& bind, const std::string& side, const std::string& Side);
    void Refresh(int val);

private:
    Ref<Node> Area() const { return mText->GetNode()->Parent(); }
    void Appear();
    void Break();

    Ref<Text> mText;
    Ref<Image> mIcon, mFrame, mBackground;
    Ref<Node> mBreakEffect, mShowEffect;
    int mShown = 0;
};

}  // namespace dusk
