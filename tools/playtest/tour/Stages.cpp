/*
 * Pictures six stages without a battle, each with the same hero and a monster of its own facing
 * him. Each pass starts the engine and builds its scene anew, camera included, so nothing carries
 * over from the stage before.
 */
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "playtest/Tour.h"

namespace dusk {

DUSK_TOUR_STOP(Stages) {
    const std::pair<std::string, std::string> bouts[] = {
        {"AuroraPass", "frost_wolf"}, {"WorldTree", "fenrir"},      {"WineShore", "medusa"},
        {"Olympus", "kronos"},        {"BurningCity", "red_rider"}, {"AbyssGate", "abaddon"},
    };
    const auto make = [](const std::string& name, const Ref<Node>& parent) {
        return Service<Assets>().Find<Template>(name)->Instantiate(parent);
    };
    for (const auto& [name, monster] : bouts) {
        tour.StartEngine();
        Node::Create("Camera")->AddComponent<Camera>();
        // The stage has no parent and comes first, because the two figures are hung under its
        // nodes `player1` and `player2`.
        const Ref<Node> stage = make("Stages/" + name, nullptr);
        make("duskwalker", stage->Find("player1"));
        make(monster, stage->Find("player2"));
        tour.Picture("Stage" + name);
    }
}

}  // namespace dusk
