#include "app/Game.h"

#include "app/Wiring.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Scenes.h"
#include "tables/TableData.h"

namespace dusk {

void StartGame() {
    WirePlayer();
    WireMap();

    const std::shared_ptr<Template> scene = Service<Assets>().Find<Template>("StartScene");
    if (!scene) throw std::runtime_error("the game's packages are missing from " + Service<Assets>().Folder().string());
    // Loaded here rather than at the first frame, so that a game with no rules stops before it shows a window.
    TableData& tables = TableData::Instance();
    tables.LoadTables();
    if (!tables.LoadProblem().empty()) {
        throw std::runtime_error(tables.LoadProblem() + " (in " + Service<Assets>().Folder().string() + ")");
    }
    Service<Scenes>().Load("StartScene", *scene);
}

}  // namespace dusk
