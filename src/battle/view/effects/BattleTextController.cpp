/*
 * Turns each fly-text message into a floating node beside a fighter. A message picks a pooled node
 * of its kind or clones the template, fills and places it, starts its animation, and books its
 * return to the pool for when that ends. Status lines are also listed by side while they float, so
 * that a new one can push the older ones up.
 */
#include "battle/view/effects/BattleTextController.h"

#include "battle/view/BattleStage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/text/Text.h"
#include "framework/core/MsgDef.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {
namespace {

constexpr float FLY_TEXT_Y_OFFECT = 100;
constexpr float kAnimatorLifetime = 2;
constexpr float kStatusLineHeight = 56;

/// The node names of a kind of text. An empty part is the template itself, and an empty `right` is the left part.
struct Kind {
    std::string_view name;
    bool lifted = false;
    std::string_view left, right;
};

// The default serves `Tips` and every type without a case of its own. A new type therefore appears
// as a plain tip until it gets a case and a template here.
Kind KindOf(TextType type) {
    switch (type) {
        case TextType::Blood: return {"TrsfBloodText", true, "Effect_PiaoZi_DiaoXue_Zuo", "Effect_PiaoZi_DiaoXue_You"};
        case TextType::Defence:
            return {"TrsfDefenceText", false, "Effect_PiaoZi_GeDang_Zuo", "Effect_PiaoZi_GeDang_You"};
        case TextType::ZengYiStatus: return {"TrsfZengYiText", false, "Effect_PiaoZi_ZhuangTai_ZengYi"};
        case TextType::FuMianStatus: return {"TrsfFuMianText", false, "Effect_PiaoZi_ZhuangTai_FuMian"};
        case TextType::HuiXue: return {"TrsfHuiXueText", true};
        case TextType::Miss: return {"TrsfMissText", true};
        case TextType::HuiNengLiang: return {"TrsfHuiNengLiang", true};
        default: return {"TipsText", false, "Effect_Tips"};
    }
}

}  // namespace

DUSK_COMPONENT(BattleTextController);

void BattleTextController::Show(FlyTextData data) {
    UIMsgMgr::Instance().DispatchMessage(MsgDef::SHOW_TIPS_FLY, std::move(data));
}

void BattleTextController::Start() {
    UIMsgMgr::Instance().AttachListener(MsgDef::SHOW_TIPS_FLY, {this, &BattleTextController::PlayTextByQueue});
    mRoot = GetNode()->FindChild("TextRoot");
    // Done on the templates before the first clone is made, which matters for a miss, whose words
    // are never set later.
    LocalizeTexts(GetNode());
}

// Keeps later messages from reaching a component that is gone.
void BattleTextController::OnDestroy() { UIMsgMgr::Instance().DetachByObject(this); }

void BattleTextController::PlayTextByQueue(int, const Any& first, const Any&) {
    const auto data = first.As<FlyTextData>();
    if (!data) return;

    Ref<FlyText> text;
    // Pools are kept by type because a clone has the nodes of its own template and cannot stand in
    // for another kind.
    if (auto& pool = mPools[data->textType]; pool.empty()) {
        text =
            ComUtil::CloneTransform(GetNode()->FindChild(KindOf(data->textType).name), mRoot)->AddComponent<FlyText>();
    } else {
        text = pool.front();
        pool.pop_front();
    }
    // Placing comes first and making room second: the newcomer takes the base position, and only
    // the lines already listed are raised.
    text->UpdateText(*this, *data);
    MakeRoom(*data, text);
}

// One card often gives several buffers within a few frames; the earlier lines move up so that all can be read.
void BattleTextController::MakeRoom(const FlyTextData& data, const Ref<FlyText>& newcomer) {
    if (data.textType != TextType::ZengYiStatus && data.textType != TextType::FuMianStatus) return;
    auto& lines = mStatusLines[data.battlePosition];
    // Three lines in a row on one side end up 112, 56 and 0 above the base, oldest first. The
    // newcomer joins the list after the loop, so it is not raised by its own arrival.
    for (const Ref<FlyText>& line : lines) {
        line->GetNode()->SetLocalY(line->GetNode()->LocalPosition().y + kStatusLineHeight);
    }
    lines.push_back(newcomer);
}

void BattleTextController::RecycleFlyText(const Ref<FlyText>& text, TextType kind) {
    // The text must leave the list before it is pooled, or later status lines would go on raising
    // it in its next use.
    for (auto& [side, lines] : mStatusLines) std::erase(lines, text);
    text->SetActive(false);
    mPools[kind].push_back(text);
}

// Resets all that a pooled node may have kept from its last use: the visible side, the words, the
// place and the order among its siblings.
void BattleTextController::FlyText::UpdateText(BattleTextController& controller, const FlyTextData& data) {
    const Kind kind = KindOf(data.textType);
    const Ref<Node> root = GetNode();
    const bool onRight = data.battlePosition == BattlePosition::Right;
    const Ref<Node> left = kind.left.empty() ? root : root->Find(kind.left);
    const Ref<Node> right = kind.right.empty() ? left : root->Find(kind.right);
    const Ref<Node> part = onRight ? right : left;
    (onRight ? left : right)->SetActive(false);
    // Must follow the switching off above, since both sides can be the same node, as in kinds
    // without a right part; the other order would leave it hidden.
    part->SetActive(true);

    const Ref<Text> label = part->GetComponentInChildren<Text>();
    if (data.textType != TextType::Miss) label->SetText(data.content);

    // Sets the position outright, which also clears any height that `MakeRoom` added in an earlier
    // use.
    root->SetPosition(
        BattleStage::Current()->GetPlayerPosition(onRight ? BattleStage::Side::Enemy : BattleStage::Side::Teammate));
    if (kind.lifted) root->SetLocalY(root->LocalPosition().y + FLY_TEXT_Y_OFFECT);
    root->SetAsLastSibling();
    root->SetActive(true);

    // The type is copied into the callback because `data` belongs to the message and is gone by
    // then. It names the pool that the text returns to.
    After(&controller, PlayTween(part, label->GetNode()),
          [&controller, text = Ref(this), type = data.textType] { controller.RecycleFlyText(text, type); });
}

// With an animator on the label the lifetime is a fixed two seconds. Otherwise the longest tween
// decides, so that none is cut off: 0.5 and 1.2 seconds give 1.2, and a part without tweens gives
// 0.
float BattleTextController::FlyText::PlayTween(const Ref<Node>& part, const Ref<Node>& label) {
    // An animator has started afresh with its node.
    if (label->GetComponent<Animator>()) return kAnimatorLifetime;

    float lifetime = 0;
    for (const Ref<TweenAnimation>& tween : part->GetComponentsInChildren<TweenAnimation>()) {
        tween->Restart();
        lifetime = std::max(lifetime, tween->Duration());
    }
    return lifetime;
}

}  // namespace dusk
