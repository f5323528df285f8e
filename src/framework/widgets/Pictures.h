#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace dusk {

/// These put a picture on a widget by name. A missing one leaves the widget without a picture.
namespace UtilExtension {

/// From the atlases of content/art/sprites.
void SetSprite(const Ref<Image>& image, std::string_view spriteName);
void SetSprite(const Ref<SpriteRenderer>& renderer, std::string_view spriteName);
/// From content/art/items.
void SetSpriteItem(const Ref<Image>& image, std::string_view name);
/// From content/art/pictures.
void SetIndivalSprite(const Ref<Image>& image, std::string_view name);
/// From content/art/pictures. It also activates the widget's node.
Ref<RawImage> SetRawImage(const Ref<RawImage>& image, std::string_view name);

}  // namespace UtilExtension

namespace ComUtil {

/// Shows the sprite on the node's image, if it has one, and activates the node.
void OnImageLoadFinished(SpritePtr sprite, const Ref<Node>& node);
/// The same, at the sprite's own size.
void AloneImageLoadFinished(SpritePtr sprite, const Ref<Node>& node);

}  // namespace ComUtil

namespace Util {

/// Tints each widget at once. The colour's alpha is ignored.
void TintGraphic(Color color, const std::vector<Ref<Graphic>>& graphics);

}  // namespace Util
}  // namespace dusk
