#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace dusk {

/// Shows one effect at an anchor of a fighter for a set time. Attributes: `effect`, `anchor`, `time`.
class CardEffectsSetter {
public:
    enum class EffectAnchor { None, Head, Mid, Foot };
    BOOST_DESCRIBE_NESTED_ENUM(EffectAnchor, None, Head, Mid, Foot)

    virtual ~CardEffectsSetter() = default;
    void Load(Attributes& attributes);
    /// Does nothing for a root without a fighter view. The routine may outlive the setter.
    Routine TriggerEffects(Ref<Node> root) const { return Show(mEffect, anchor, mLastTime, std::move(root)); }

    EffectAnchor anchor = EffectAnchor::None;

protected:
    explicit CardEffectsSetter(float lastTime) : mLastTime(lastTime) {}

private:
    static Routine Show(std::shared_ptr<Template> effect, EffectAnchor at, float seconds, Ref<Node> root);

    std::shared_ptr<Template> mEffect;
    float mLastTime;
};

/// `<attack>`: on the target, as the attack begins.
struct AttackEffectSetter : CardEffectsSetter {
    AttackEffectSetter() : CardEffectsSetter(3) {}
};

/// `<behit>`: on the fighter that is hit.
struct BeHitCardEffectsSetter : CardEffectsSetter {
    BeHitCardEffectsSetter() : CardEffectsSetter(2) {}
};

/// `<skill>`: on the caster.
struct UseSkillCardEffectsSetter : CardEffectsSetter {
    UseSkillCardEffectsSetter() : CardEffectsSetter(0) {}
};

/// The effects of a card: the root of a template in content/cardeffects.
class CardEffectContainer : public Component {
public:
    using Setters = std::vector<std::shared_ptr<const CardEffectsSetter>>;

    void Load(Attributes& attributes) override;

    Setters Effects;
};

namespace Util {
/// The effects of the card's `MasterEffect`, or else of its own id; empty when it has none.
CardEffectContainer::Setters GetCardEffect(int cardID);
}  // namespace Util

}  // namespace dusk
