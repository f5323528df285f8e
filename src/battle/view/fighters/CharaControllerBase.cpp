/*
 * Holds what fighters share whatever animates them: timings and anchors read from attributes,
 * opacity, and the effects that go with each motion. Derived classes call these versions of
 * `Attack`, `Curse` and `Death` and then add their own animation. `Util::GetModel` makes the model
 * itself from a row of the model table.
 */
#include "battle/view/fighters/CharaControllerBase.h"

#include "battle/view/fighters/CharaControllerSkeletal.h"
#include "battle/view/fighters/HeroEffectShow.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Attributes.h"
#include "framework/assets/ResMgr.h"
#include "framework/effects/UIEffectCtrl.h"
#include "tables/Extend/ModelResourceTable.Extend.h"
#include "tables/TableData.h"

namespace dusk {

void CharaControllerBase::Load(Attributes& attributes) {
    attributes("alpha", alpha);
    attributes("attackTime", AttackLastTime);
    attributes("deathTime", DeathLastTime);
    attributes("buffTime", BuffLastTime);
    // One anchor is enough to set all three; those left out lie at the model's origin.
    if (attributes.Has("head") || attributes.Has("mid") || attributes.Has("foot")) {
        charaAnchor = {attributes.Or("foot", Vec2(0)), attributes.Or("mid", Vec2(0)), attributes.Or("head", Vec2(0))};
    }
}

void CharaControllerBase::Update() {
    // Materials are written only when the value changes. As `oldAlpha` starts at 1, a fighter left
    // fully opaque keeps the colours its materials came with.
    if (alpha == oldAlpha) return;
    oldAlpha = alpha;
    for (const MaterialPtr& material : MateralList) material->color = Color().WithAlpha(alpha);
}

void CharaControllerBase::Attack() {
    if (const auto effects = GetComponent<HeroEffectShow>()) effects->StartAttackEffect();
}

void CharaControllerBase::Curse() {
    if (const auto effects = GetComponent<HeroEffectShow>()) effects->StartCurseEffect();
}

void CharaControllerBase::Death(bool dead) {
    const auto effects = GetComponent<HeroEffectShow>();
    if (dead) {
        if (effects) effects->StartDieEffect();
        // `CharaDeathSkeletal` hides the puppet on this notice. Nothing is sent on revival, so the
        // branch below shows the puppet again by a direct call.
        SendNotice(*GetNode(), "OnDeathAction");
    } else {
        if (effects) effects->StartLifeEffect();
        if (const auto deathSwitch = GetComponent<CharaDeathSkeletal>()) deathSwitch->ShowMesh(true);
    }
}

Vec2 CharaControllerBase::GetPostionByEffectAnchor(CardEffectsSetter::EffectAnchor type) const {
    using enum CardEffectsSetter::EffectAnchor;
    // Without anchors the offsets are zero, which puts every anchor at the model's origin.
    const CharaAnchorSO offsets = charaAnchor.value_or(CharaAnchorSO{});
    switch (type) {
        case Head: return GetNode()->ToWorld(offsets.HeadDelta);
        case Mid: return GetNode()->ToWorld(offsets.MidDelta);
        case Foot: return GetNode()->ToWorld(offsets.FootDelta);
        default: return GetNode()->Position();
    }
}

Ref<Node> Util::GetModel(int resID, int level) {
    const auto* line = Table<ModelResourceTable>().GetLineByID(resID);
    // Takes what follows the last slash: "a/b/c" gives "c". Without a slash `rfind` returns
    // `npos`, which wraps to 0 when 1 is added, so the whole path is the name.
    const std::string name = line ? line->ResPath.substr(line->ResPath.rfind('/') + 1) : "";
    const auto prefab = line ? ResMgr::Instance().LoadAsset<Template>(PackageName("model_", name), name) : nullptr;
    if (!prefab) {
        Log::Error("no model {}", resID);
        return nullptr;
    }
    const Ref<Node> model = prefab->Instantiate();
    if (level == 1) UIEffectCtrl::Instance().PlayEffect("Effect_GuaiWu_JiNu", model, 0);
    return model;
}

}  // namespace dusk
