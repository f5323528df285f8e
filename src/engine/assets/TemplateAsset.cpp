/*
 * Parses packed .xml into templates, and supplies the parser with the sources of others by name.
 */
#include "engine/assets/TemplateAsset.h"

namespace dusk {

std::shared_ptr<Template> AssetFormat<Template>::Read(AssetFile file) {
    Problems problems;
    auto parsed = Template::Parse({std::move(file.origin), std::move(file.bytes)}, FindTemplateSource, &problems);
    // Any problem refuses the template; the first one ends up in the package's log line.
    if (!problems.empty()) throw std::runtime_error(problems.front());
    return parsed;
}

std::optional<Template::Source> FindTemplateSource(const std::string& name) {
    auto& assets = Service<Assets>();
    // Asking `Has` first keeps an unknown name out of the log, where `Find` would report it.
    const auto xml = assets.Has<XmlAsset>(name) ? assets.Find<XmlAsset>(name) : nullptr;
    if (!xml) return std::nullopt;
    return Template::Source{xml->origin, xml->text};
}

}  // namespace dusk
