#pragma once

#include "pack/Sources.h"

namespace dusk::pack {

/// The files that a Node module's default export names: SVG under art/, mono float samples (".pcm") under audio/, and
/// XML elsewhere. The module runs again only when it, or a module that it imports, has changed.
std::vector<Source> RunRecipe(const std::filesystem::path& root, const Source& recipe, const Cache& cache);

}  // namespace dusk::pack
