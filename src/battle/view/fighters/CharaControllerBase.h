#pragma once

#include "battle/view/effects/CardEffectContainer.h"
#include "engine/render/Material.h"

namespace dusk {

/// Where effects meet a model, in the model's own space.
struct CharaAnchorSO {
    Vec2 FootDelta{0};
    Vec2 MidDelta{0};
    Vec2 HeadDelta{0};
};

/// The view of a fighter, on its model's root.
/// Attributes: `alpha`, `attackTime`, `deathTime`, `buffTime`; and the anchors `head`, `mid`, `foot`.
class CharaControllerBase : public Component {
public:
    void Load(Attributes& attributes) override;
    void Update() override;

    virtual void Attack();
    /// The motion of a skill.
    virtual void Curse();
    virtual void Enter() {}
    virtual void BeHit() {}
    virtual void Escape() {}
    /// False stands it up again.
    virtual void Death(bool dead);

    /// In the world. The model's own position when it has no such anchor.
    Vec2 GetPostionByEffectAnchor(CardEffectsSetter::EffectAnchor type) const;

    float alpha = 1;
    // Seconds for which each motion holds the display queue.
    float AttackLastTime = 0.5f;
    float DeathLastTime = 1;
    float BuffLastTime = 0;

protected:
    /// Their opacity follows `alpha`.
    std::vector<MaterialPtr> MateralList;

private:
    float oldAlpha = 1;
    std::optional<CharaAnchorSO> charaAnchor;
};

namespace Util {
/// A new copy of a row of the model table; level 1 wears the aura of rage. Empty, with an error logged, when missing.
Ref<Node> GetModel(int resID, int level);
}  // namespace Util

}  // namespace dusk
