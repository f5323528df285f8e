#pragma once

#include "framework/windows/BaseUI.h"

namespace dusk {

class Text;

/// The game's version, and a row for each line of the contact table.
class ContactTheOfficialUICtrl : public BaseUI {
public:
    ContactTheOfficialUICtrl() : BaseUI(WindowDef::ContactTheOfficialUI, PanelType::PanelFixed) {}

private:
    void Bind(Binder& bind) override;
    void OnUIInit() override;

    Ref<Node> mSelectItem;
    Ref<Node> mGrid;
    Ref<Text> mVersion;
};

}  // namespace dusk
