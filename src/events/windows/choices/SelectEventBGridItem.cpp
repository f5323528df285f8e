/*
 * Shows one option row and passes its taps to the controller. SetHandler stores the controller and
 * the table line and marks the view dirty; FillView then writes the texts, picks the tint and
 * starts the fade-in. A tap hands the stored line to DoAction, which tests the cost again.
 */
#include "events/windows/choices/SelectEventBGridItem.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/model/EventModel.h"
#include "events/windows/choices/SelectEventBUICtrl.h"
#include "framework/core/Localize.h"

namespace dusk {
namespace {

constexpr Color kColorGray = Color::Rgb(0x808080);

}  // namespace

void SelectEventBGridItem::Bind(Binder& bind) {
    bind(m_BgImage, "bgImage");
    bind(m_NameText, "nameText");
    bind(m_DescText, "descText");
    bind(m_TextGroup, "itemTextGroup");
    mButton = GetComponent<Button>();
    mButton->onClick += {this, [this] { mCtrl->DoAction(m_Data); }};
}

void SelectEventBGridItem::SetHandler(Ref<SelectEventBUICtrl> ctrl, const SelectEventBTable::Line* line) {
    mCtrl = std::move(ctrl);
    m_Data = line;
    SetDirty();
}

void SelectEventBGridItem::FillView() {
    m_NameText->SetText(Localize(m_Data->OptionTitle));
    m_DescText->SetText(Localize(m_Data->OptionDesc));
    KillTweens(m_BgImage);
    KillTweens(m_TextGroup);
    SetGray(false);
    // False only tests the cost, where DoAction passes true. Only the tint changes, so the button
    // still takes the tap that explains the refusal.
    if (EventModel::ParseLine(m_Data, false) != EventModel::ParseLineResult::Success) m_BgImage->color = kColorGray;

    // Must follow the tinting, since assigning a colour replaces the alpha too.
    m_BgImage->SetAlpha(0);
    m_BgImage->FadeTo(1, 0.5f);
    m_TextGroup->alpha = 0;
    m_TextGroup->FadeTo(1, 0.5f).SetDelay(0.5f);
}

void SelectEventBGridItem::SetGray(bool statue) {
    m_BgImage->color = statue ? kColorGray : Color{};
    SetBtnInteractable(!statue);
}

void SelectEventBGridItem::SetBtnInteractable(bool enable) { mButton->interactable = enable; }

}  // namespace dusk
