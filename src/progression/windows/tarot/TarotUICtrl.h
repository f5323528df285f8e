#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class HorizontalLayoutGroup;

/// The collection: its levels on a bar, the tarots held, and those still to be found.
class TarotUICtrl : public BaseUI {
public:
    TarotUICtrl() : BaseUI(WindowDef::TarotUI, PanelType::PanelNormal) {}

private:
    void Bind(Binder& bind) override;
    void OnStart() override;
    void Refresh();
    void RefreshProgress();
    void RefreshList(const Ref<Node>& area, const std::vector<int>& cards, bool held);
    /// Plays the root's tweens of that id, and answers how long they take.
    float PlayRoot(std::string_view id);
    void OnBtnBackClick();

    Ref<Node> mTrsfProgressItem, mTrsfTarotItem, mTrsfObjActived, mTrsfBottomLine, mTrsfObjUnActive;
    Ref<Node> mImgProgressBg, mSRView, mRoot;
    Ref<HorizontalLayoutGroup> mTrsfProgressTexts;
    bool mLeaving = false;
};

}  // namespace dusk
