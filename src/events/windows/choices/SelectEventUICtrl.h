#pragma once

#include "framework/windows/BaseUI.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {

class SelectEventGridItem;
class Text;

/// The choice that ends a typed story: the options of a gather whose conditions the hero meets.
class SelectEventUICtrl : public BaseUI {
public:
    /// The gather's id in `SelectEventTable`.
    using Param = int;
    using Line = SelectEventTable::Line;

    SelectEventUICtrl() : BaseUI(WindowDef::SelectEventUI, PanelType::PanelPopUp) {}

    /// Moves the chapter's story on, or pays the option's outcomes. The window closes afterwards.
    void HandleResult(const Line& line);
    /// Does nothing: `HandleResult` closes the window.
    void DelayWindowHide() {}
    Lines<Line> GetOptions() const;

    int mEventGatherID = 0;

private:
    void Bind(Binder& bind) override;
    Routine Active(Any data) override;
    void OnStart() override;

    void InitEventFram();
    void InitTitleText();

    Ref<Text> mTitleText;
    Ref<Node> mGirdRect;
    Ref<Node> mItem;
    std::vector<Ref<SelectEventGridItem>> mGridChildList;
};

}  // namespace dusk
