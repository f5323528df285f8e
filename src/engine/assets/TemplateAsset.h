#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace dusk {

/// Makes `Find<Template>("MainUI")` and `package->Load<Template>("MainUI")` work, for scenes too.
template <>
struct AssetFormat<Template> {
    static constexpr std::string_view kExtension = XmlAsset::kAssetExtension;
    static std::shared_ptr<Template> Read(AssetFile file);
};

/// The `Template::Library` of the packed content.
std::optional<Template::Source> FindTemplateSource(const std::string& name);

}  // namespace dusk
