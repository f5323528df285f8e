#include "contentcheck/Rules.h"
#include "engine/assets/TemplateAsset.h"

namespace dusk::check {
namespace {

/// A text named "i#key" is localised when its window is made.
void CheckKeys(Content& content, const TemplateNode& node) {
    const std::string* name = node.own.Get("name");
    if (name && name->starts_with("i#") && name->size() > 2 && !content.Has(Asset::Key, name->substr(2))) {
        content.Fail("", node.own.Complaint(fmt::format("there is no language key \"{}\"", name->substr(2))));
    }
    for (const TemplateNode& child : node.children) CheckKeys(content, child);
}

/// Other packages hold XML that is data, or pieces that only make sense where they are included.
bool HoldsTemplates(std::string_view package) {
    const auto has = [&](std::string_view prefix) { return package.starts_with(prefix); };
    return has("ui_") || has("scenes_") || has("model_") || has("effect_") || has("cardeffect_");
}

}  // namespace

void CheckTemplates(Content& content) {
    for (const auto& [file, package] : content.Manifest().packageOfFile) {
        if (!file.ends_with(".xml") || !HoldsTemplates(package)) continue;
        const auto source = FindTemplateSource(file.substr(0, file.rfind('.')));
        if (!source) {
            content.Fail(file, "cannot be read");
            continue;
        }
        Problems problems;
        if (const auto parsed = Template::Parse(*source, FindTemplateSource, &problems)) {
            std::ranges::move(parsed->Check(), std::back_inserter(problems));
            CheckKeys(content, parsed->Root());
        }
        for (const std::string& problem : problems) content.Fail("", problem);
    }
}

}  // namespace dusk::check
