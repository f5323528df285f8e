/*
 * Declares the popup and its row type. The window clones `mCloneItem` under `mTrsfParent` for each
 * buffer worth showing, and each clone gets a `BuffItem` that fills it.
 */
#pragma once

#include "battle/rules/PlayerData.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/BaseUI.h"
#include "framework/windows/ViewBehaviour.h"
#include "tables/Extend/BuffInfoTable.Extend.h"

namespace dusk {

/// Lists a fighter's buffers with what they do.
class BattleBuffUICtrl : public BaseUI {
public:
    using Param = PlayerData::PlayerType;

    class BuffItem : public ViewBehaviour {
    public:
        /// Call once: the row grows by the height of its description.
        void InitUI(const BuffInfoTable::Line& line, int stacks);

    private:
        void Bind(Binder& bind) override;

        Ref<Image> mImgBuffIcon, mImgBuffNameBg;
        Ref<Text> mTxtBuffName, mTxtBuffDesc;
        Ref<Node> mTrsfLine;
    };

    BattleBuffUICtrl() : BaseUI(WindowDef::BattleBuffUI, PanelType::PanelPopUp) {}

private:
    // Distance of the root from the screen edge it is anchored to; negated on the right.
    static constexpr float Margin = 400;

    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    Routine UnActive() override;

    void FillList(Param side);

    // Both the parent of the rows and the group that fades them in after the frame.
    Ref<CanvasGroup> mTrsfParent;
    // `mCloneItem` is the row template; it is copied, not filled.
    Ref<Node> mCloneItem, mRectRoot, mNoBuffers;
    Ref<Text> mTxtTitle;
};

}  // namespace dusk
