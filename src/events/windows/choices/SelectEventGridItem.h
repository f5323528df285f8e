#pragma once

#include "engine/scene/Component.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {

class SelectEventUICtrl;
class Text;

/// One option of a typed story's choice. It fills itself when shown.
class SelectEventGridItem : public Component {
public:
    void SetHandler(Ref<SelectEventUICtrl> ctrl, const SelectEventTable::Line* data);

    void Awake() override;
    void OnEnable() override;

private:
    Ref<Text> nameText;
    Ref<Text> descText;
    Ref<SelectEventUICtrl> mCtrl;
    const SelectEventTable::Line* mData = nullptr;
};

}  // namespace dusk
