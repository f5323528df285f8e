#pragma once

// Layers, tags and node names that code shares with the content.
namespace dusk {

namespace LayerDef {
/// The layer of the battle's fighters.
inline constexpr char CharactorLayer[] = "Charactor";
}  // namespace LayerDef

namespace TagLayerDef {
/// Marks the canvas that the map's draggable objects work on.
inline constexpr char tagUICanvas[] = "tagUICanvas";
}  // namespace TagLayerDef

namespace TransDef {
/// The top bar's card-pile button, which chosen reward cards fly to.
inline constexpr char CardPileTrans[] = "BtnCardPile";
}  // namespace TransDef

}  // namespace dusk
