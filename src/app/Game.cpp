#include "app/Game.h"

#include "app/Wiring.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Scenes.h"

namespace dusk {

void StartGame() {
    WirePlayer();
    WireMap();

    const std::shared_ptr<Template> scene = Service<Assets>().Find<Template>("StartScene");
    if (!scene) throw std::runtime_error("the game's packages are missing from " + Service<Assets>().Folder().string());
    Service<Scenes>().Load("StartScene", *scene);
}

}  // namespace dusk
