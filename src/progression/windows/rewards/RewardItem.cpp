/*
 * Gives each offered reward a face and lets it react to toggle and pointer. Show stores the ID and
 * has the subclass build the face; from then on the toggle drives OnToggled, which lights and
 * lifts the face, and holding the pointer opens the explanation. The page reads the choice back
 * through IsOn and cardID.
 */
#include "progression/windows/rewards/RewardItem.h"

#include "battle/view/faces/ArtifactTemplate.h"
#include "battle/view/faces/CardTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/UIMsgMgr.h"
#include "player/state/GamePlayer.h"
#include "player/state/TarotManager.h"
#include "tables/Extend/ArtifactTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

void RewardItem::Bind(Binder& bind) {
    bind(Root, "Root");
    mToggle = GetComponent<Toggle>();
    mToggle->onValueChanged += {this, &RewardItem::OnToggled};
}

void RewardItem::Show(int id, bool glows) {
    // ShowFace reads cardID(), so the ID has to be set before it.
    mCardID = id;
    mBgLightActive = glows;
    ShowFace();
    SetActive(true);
}

// The toggle alone is not enough: a locked tarot can have it on and must not count as picked.
bool RewardItem::IsOn() const { return mToggle->IsOn() && CanPick(); }

void RewardItem::SetIsOn(bool on) { mToggle->SetIsOn(on); }

void RewardItem::MakeTransparent() { Root->GetComponent<CanvasGroup>()->alpha = 0; }

void RewardItem::OnPointerClick(const PointerEvent&) { SoundManager::Instance().PlayCardSelectedSound(); }

void RewardItem::OnToggled(bool on) {
    // In an offer that is taken whole, toggling changes nothing on the item.
    if (!mBgLightActive) return;
    Glow(on);
    Item("Halo")->SetActive(on);
    // Root moves and not the item's own node, whose place in the row is set by the grid.
    Root->LocalMoveYTo(on ? 24 : 0, 0.15f);
}

void AwardCardCommonItem::ShowFace() {
    mCard = CardTemplate::Create(Item("Face"));
    mCard->SetCardID(cardID());
    mCard->GetNode()->GetComponentInChildren<FaceTips>()->OpenOutward();
}

void AwardCardCommonItem::Glow(bool on) { mCard->SetGlow(on); }

void AwardCardCommonItem::OnPointerDown(const PointerEvent&) {
    mCard->SetBuffDescParentScale(1.2f);
    mCard->ShowBuffDesc();
}

void AwardCardCommonItem::OnPointerUp(const PointerEvent&) { mCard->HideBuffDesc(); }

bool AwardTarotCommonItem::CanPick() const { return GamePlayer::Instance().tarotManager().IsContainTarot(cardID()); }

void AwardTarotCommonItem::OnPointerDown(const PointerEvent&) {
    // Unlike a card, a tarot is explained without setting the 1.2 scale, and a locked one not at
    // all. The inherited OnPointerUp hides the explanation in either case.
    if (CanPick()) mCard->ShowBuffDesc();
}

void AwardTarotCommonItem::OnToggled(bool on) {
    // Only switching on is refused; switching off goes to the base, which clears glow, halo and
    // lift.
    if (on && !CanPick()) return ShowToast(Localize("can_not_select_unlock_tarot"));
    RewardItem::OnToggled(on);
}

void AwardArtifactCommonItem::ShowFace() {
    mArtifact = ArtifactTemplate::Create(Item("Face"));
    mArtifact->SetArtifactID(cardID());
    const ArtifactTable::Line* line = Table<ArtifactTable>().GetLineByID(cardID());
    // Set after the ID, so that this text is the one that stays. An artifact without a table line
    // gets an empty text.
    mArtifact->ArtifactDesc = line ? Localize(line->OriginalDesc) : "";
    Root->SetScale(0.8f);
    // RewardPage scales the item's node up from 0.8 as well, so the face starts at 0.8 * 0.8 =
    // 0.64 of its size.
    Root->ScaleTo(1, 0.66f);
}

void AwardArtifactCommonItem::Glow(bool on) { mArtifact->Glow(on); }

void AwardArtifactCommonItem::OnPointerDown(const PointerEvent&) { mArtifact->ShowBuffDesc(); }

void AwardArtifactCommonItem::OnPointerUp(const PointerEvent&) { mArtifact->HideBuffDesc(); }

}  // namespace dusk
