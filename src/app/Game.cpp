#include "app/Game.h"

#include <fmt/core.h>

#include "app/Wiring.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/ScratchFolder.h"
#include "framework/core/SceneDef.h"
#include "framework/core/WindowDef.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

/// The templates without which no journey can begin: the home scene with its windows and the window that starts a
/// journey. The kit builds every window, so all of it is needed too. A damaged template elsewhere costs one window or
/// picture, which play can live without; one of these leaves the player on a screen with nothing to tap.
std::vector<std::string> EssentialTemplates() {
    std::vector<std::string> names;
    for (std::string& name : Service<Assets>().Names(".xml")) {
        if (name.starts_with("Kit")) names.push_back(std::move(name));
    }
    for (const char* name : {"UIRoot", SceneDef::MainScene, WindowDef::MainUI, WindowDef::IntoGameUI}) {
        names.emplace_back(name);
    }
    return names;
}

/// What is missing, or empty. Loading each logged why it failed; this names the first that did.
std::string MissingTemplate() {
    Assets& assets = Service<Assets>();
    for (const std::string& name : EssentialTemplates()) {
        if (!assets.Has<Template>(name)) return fmt::format("the template \"{}\" is missing", name);
        if (assets.Find<Template>(name)) continue;
        const std::string& package = assets.Manifest().packageOfFile.at(name + ".xml");
        if (!assets.OpenPackage(package)) return fmt::format("the package \"{}\" cannot be opened", package);
        return fmt::format("the template \"{}\" of the package \"{}\" cannot be loaded", name, package);
    }
    return {};
}

}  // namespace

void StartGame() {
    // Before the store opens, which may make a copy of its own.
    ScratchFolder::RemoveLeftOvers();
    WirePlayer();
    WireMap();

    Assets& assets = Service<Assets>();
    const std::shared_ptr<Template> scene = assets.Find<Template>("StartScene");
    if (!scene) throw std::runtime_error("the game's packages are missing from " + assets.Folder().string());
    // Loaded here rather than at the first frame, so that a game with no rules stops before it shows a window.
    TableData& tables = TableData::Instance();
    tables.LoadTables();
    std::string problem = tables.LoadProblem();
    if (problem.empty()) problem = MissingTemplate();
    if (!problem.empty()) throw std::runtime_error(problem + " (in " + assets.Folder().string() + ")");
    Service<Scenes>().Load("StartScene", *scene);
}

}  // namespace dusk
