/*
 * Looks pictures up by name, or takes loaded ones, and hands them to widgets. Atlas sprites come
 * from SpriteManager, while the other named pictures go through LoadPicture, which has ResMgr load
 * them from a package chosen by prefix and name. The setters that take a widget expect one that
 * exists, whereas the ComUtil functions accept an empty node.
 */
#include "framework/widgets/Pictures.h"

#include "engine/assets/SpriteAtlas.h"
#include "framework/assets/ResMgr.h"
#include "framework/assets/SpriteManager.h"

namespace dusk {
namespace {

template <class T>
std::shared_ptr<T> LoadPicture(std::string_view packagePrefix, std::string_view name) {
    return ResMgr::Instance().LoadAsset<T>(PackageName(packagePrefix, name), name);
}

}  // namespace

void UtilExtension::SetSprite(const Ref<Image>& image, std::string_view spriteName) {
    image->SetSprite(SpriteManager::Instance().GetSprite(spriteName));
}

void UtilExtension::SetSprite(const Ref<SpriteRenderer>& renderer, std::string_view spriteName) {
    renderer->SetSprite(SpriteManager::Instance().GetSprite(spriteName));
}

void UtilExtension::SetSpriteItem(const Ref<Image>& image, std::string_view name) {
    image->SetSprite(LoadPicture<Sprite>("item_", name));
}

void UtilExtension::SetIndivalSprite(const Ref<Image>& image, std::string_view name) {
    image->SetSprite(LoadPicture<Sprite>("indival_", name));
}

Ref<RawImage> UtilExtension::SetRawImage(const Ref<RawImage>& image, std::string_view name) {
    image->SetTexture(LoadPicture<Texture>("indival_", name));
    image->SetActive(true);
    return image;
}

void ComUtil::OnImageLoadFinished(SpritePtr sprite, const Ref<Node>& node) {
    const Ref<Image> image = node ? node->GetComponent<Image>() : nullptr;
    // An empty node, or one without an Image, is left as it is and the sprite is dropped.
    if (!image) return;
    image->SetSprite(std::move(sprite));
    node->SetActive(true);
}

void ComUtil::AloneImageLoadFinished(SpritePtr sprite, const Ref<Node>& node) {
    OnImageLoadFinished(std::move(sprite), node);
    // The sprite must be set by now, since the native size is taken from it.
    if (const Ref<Image> image = node ? node->GetComponent<Image>() : nullptr) image->SetNativeSize();
}

void Util::TintGraphic(Color color, const std::vector<Ref<Graphic>>& graphics) {
    for (const Ref<Graphic>& graphic : graphics) graphic->CrossFadeColor(color, 0, false);
}

}  // namespace dusk
