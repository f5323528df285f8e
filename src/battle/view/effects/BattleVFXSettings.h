#pragma once

#include "engine/scene/Attributes.h"
#include "engine/scene/Template.h"

namespace dusk {

BOOST_DEFINE_ENUM_CLASS(BattleVFXEnum, None, Block, Heal, Buffer, DeBuffer, BlockHit)

struct BattleVFXItem {
    BattleVFXEnum Type = BattleVFXEnum::None;
    std::shared_ptr<Template> VFXObject;
    float LifeTime = 1;
};

/// The effects that any fighter may show, as `<vfx type effect lifetime/>`.
struct BattleVFXSettings {
    void Load(Attributes& attributes);

    std::vector<BattleVFXItem> VFXS;
};

}  // namespace dusk
