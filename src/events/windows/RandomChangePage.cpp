#include "events/windows/RandomChangePage.h"

#include "battle/view/faces/Card.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Localize.h"
#include "framework/core/Random.h"
#include "framework/core/WindowDef.h"
#include "framework/effects/UIEffectCtrl.h"
#include "framework/windows/NodeUtil.h"
#include "player/state/GamePlayer.h"

namespace dusk {

namespace {

using Kind = RandomChangePage::RandomChangeType;
/// (index in the deck, card id)
using DeckCard = std::pair<int, int>;

/// Pixels between the middles of the cards, up to `kMostWellApart` cards.
constexpr float kWellApart = 600;
constexpr int kMostWellApart = 3;
/// Pixels between the middles of more cards, which close up.
constexpr float kClosedUp = 450;

float Pitch(int count) { return count <= kMostWellApart ? kWellApart : kClosedUp; }
/// The row shrinks to this width, where five cards still print their rules at body size.
constexpr float kWidestRow = 1840;

/// In the order drawn.
std::vector<DeckCard> SelectedCards(std::vector<DeckCard> pool, int number) {
    if (number >= std::ssize(pool)) return pool;
    std::vector<DeckCard> chosen;
    while (std::ssize(chosen) < number) {
        const auto drawn = pool.begin() + Util::RandomRange(1, pool.size()) - 1;
        chosen.push_back(*drawn);
        pool.erase(drawn);
    }
    return chosen;
}

/// 0 for a card that is removed. One that cannot be changed stays.
int ChangedCard(Kind kind, int cardID) {
    if (kind == Kind::Recycle) return 0;
    const int changed = kind == Kind::Upgrade
                            ? TableDataExtension::GetCardInfo(cardID)->upgradeId
                            : TableDataExtension::TransformCard(cardID, GamePlayer::Instance().OccuIndex());
    return changed > 0 ? changed : cardID;
}

int EffectOf(Kind kind) { return kind == Kind::Recycle ? 4 : kind == Kind::Upgrade ? 5 : 6; }

const char* CaptionOf(Kind kind) {
    return kind == Kind::Recycle   ? "random_change_recycle"
           : kind == Kind::Upgrade ? "random_change_upgrade"
                                   : "random_change_change";
}

/// One card of the row.
/// Pop-ups at this scale of the face print as large as the other card lists' do.
constexpr float kTipScale = 1.1f;

/// One card of the row. Holding it explains its keywords, as in every list of cards.
class RandomChangeItem : public Card {
public:
    void SetCard(int cardID) { RefreshCard(HandCardData::Make(cardID)); }

    /// A lone card rises, and several fan out from the middle.
    void Enter(int index, int count) {
        Node& node = *GetNode();
        node.SetLocalPosition({0, count == 1 ? -50 : 0});
        node.LocalMoveTo(count == 1 ? Vec2(0, 50) : Vec2((index - (count - 1) * 0.5f) * Pitch(count), 0), 0.5f);
        GetComponent<CanvasGroup>()->FadeTo(1, 0.5f);
        SetActive(true);
    }

private:
    void FindComponent() override {
        Card::FindComponent();
        ExplainWhileHeld(kTipScale);
    }
};

}  // namespace

RandomChangePage::RandomChangePage() : BaseUI(WindowDef::RandomChange, PanelType::PanelPopUp) {}

void RandomChangePage::Bind(Binder& bind) {
    bind(mGroupNode, "ShowGroup");
    bind(mOriginObj, "node");
    bind(mBtnGroup, "btnGroup");
    bind(mCaption, "Caption");
    bind(mTxtCaption, "TxtCaption");
    bind.Click("CloseButton", {this, &RandomChangePage::Close});
}

Routine RandomChangePage::Active(Any data) {
    co_await BaseUI::Active(data);
    const auto config = ValidateUIData<Param>(data);
    mTxtCaption->SetText(Localize(CaptionOf(config->type)));
    Run(ShowChanges(config->type, ChangeDeck(*config)));
}

std::vector<RandomChangePage::Change> RandomChangePage::ChangeDeck(Param config) {
    GamePlayer& player = GamePlayer::Instance();
    std::map<int, Change> byIndex;
    for (const auto& [index, cardID] :
         SelectedCards(player.GetCardPile(CardPileFilter::UpgradableNotTarot), config.number)) {
        byIndex[index] = {cardID, ChangedCard(config.type, cardID)};
    }
    std::vector<Change> changes;
    // From the back, so that a removal moves none of the cards still to come.
    for (auto each = byIndex.rbegin(); each != byIndex.rend(); ++each) {
        const auto& [index, change] = *each;
        player.RemoveCardByIndex(index);
        if (change.newID > 0) player.InsertCard(index, change.newID);
        changes.insert(changes.begin(), change);
    }
    return changes;
}

Routine RandomChangePage::ShowChanges(RandomChangeType type, std::vector<Change> changes) {
    const int count = static_cast<int>(changes.size());
    mGroupNode->SetScale(std::min(1.f, kWidestRow / (Pitch(count) * static_cast<float>(count))));
    std::vector<Ref<RandomChangeItem>> views;
    for (int i = 0; i < count; ++i) {
        views.push_back(ComUtil::CloneTransform(mOriginObj, mGroupNode)->AddComponent<RandomChangeItem>());
        views[i]->SetCard(changes[i].oldID);
        views[i]->Enter(i, count);
        co_await Seconds(0.7f);
    }
    SoundManager& sound = SoundManager::Instance();
    for (const Ref<RandomChangeItem>& view : views) {
        type == Kind::Upgrade ? sound.PlayForgingSound() : sound.PlayRecycleSound();
        const float seconds = UIEffectCtrl::Instance().PlayEffectByConfig(view->GetNode(), EffectOf(type))->duration;
        if (type == Kind::Recycle) view->GetNode()->Find("Root")->GetComponent<CanvasGroup>()->FadeTo(0, seconds);
        co_await Seconds(seconds);
    }
    if (type == Kind::Recycle) co_return Close();

    for (int i = 0; i < count; ++i) {
        views[i]->SetCard(changes[i].newID);
        views[i]->GetNode()->PunchScale(Vec2(0.12f), 0.4f, 5);
    }
    co_await Seconds(0.3f);
    mCaption->FadeTo(0, 0.3f);
    co_await mBtnGroup->FadeTo(1, 0.6f);
    mBtnGroup->interactable = true;
}

}  // namespace dusk
