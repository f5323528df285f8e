#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class ToggleGroup;

/// The training room's window: any monster may be fought, with a fresh run that is never stored.
class TrainSelectUICtroller : public BaseUI {
public:
    TrainSelectUICtroller() : BaseUI(WindowDef::TrainningSelectUI, PanelType::PanelNormal) {}

    void EnterMyCollect() { GetNode()->SetActive(false); }

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;
    Routine Active(Any data) override;
    void OnRefresh() override;
    void StartTrainning();

    /// Each toggle is named after its monster's id.
    Ref<ToggleGroup> MToggles;
    Ref<ToggleGroup> heros;
    Ref<Node> BaseToggle;
};

}  // namespace dusk
