#pragma once

#include "framework/windows/ViewBehaviour.h"
#include "tables/StoryChoiceTables.h"

namespace dusk {

class Button;
class CanvasGroup;
class Image;
class SelectEventBUICtrl;
class Text;

/// One option of a paged choice event. It is grey when its cost cannot be met, and a tap then says why.
class SelectEventBGridItem : public ViewBehaviour {
public:
    void SetHandler(Ref<SelectEventBUICtrl> ctrl, const SelectEventBTable::Line* line);
    const SelectEventBTable::Line* data() const { return m_Data; }
    /// Grey and dead, or white and alive.
    void SetGray(bool statue);
    void SetBtnInteractable(bool enable);

private:
    void Bind(Binder& bind) override;
    void FillView() override;

    const SelectEventBTable::Line* m_Data = nullptr;
    Ref<SelectEventBUICtrl> mCtrl;
    Ref<Button> mButton;
    Ref<Image> m_BgImage;
    Ref<Text> m_NameText;
    Ref<Text> m_DescText;
    Ref<CanvasGroup> m_TextGroup;
};

}  // namespace dusk
