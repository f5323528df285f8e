/*
 * Reads the effect rows in the order of the file and keeps a row only if its effect could be read.
 */
#include "battle/view/effects/BattleVFXSettings.h"

#include "engine/assets/TemplateAsset.h"

namespace dusk {

void BattleVFXSettings::Load(Attributes& attributes) {
    attributes.Each("vfx", [this](Attributes& row) {
        BattleVFXItem item;
        row.Require("type", item.Type);
        row("lifetime", item.LifeTime);
        if (row.Require("effect", item.VFXObject)) VFXS.push_back(item);
    });
}

}  // namespace dusk
