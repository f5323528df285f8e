/*
 * Links the soul choice's scene to the flow of the game. `PlayDown` starts the director, and
 * notices come in through `OnNotice`, either to place the actor or to end the scene by changing to
 * the map activity. Both the actor and the director may be absent.
 */
#include "progression/windows/start/SelectOccupationManager.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Scenes.h"
#include "player/activities/GameManager.h"

namespace dusk {

DUSK_COMPONENT(SelectOccupationManager);

Ref<SelectOccupationManager> SelectOccupationManager::Instance() {
    return Service<Scenes>().FindComponent<SelectOccupationManager>();
}

void SelectOccupationManager::Load(Attributes& attributes) {
    attributes("actor", mActor);
    attributes("director", mDirector);
}

void SelectOccupationManager::Awake() {
    if (mActor) mActor->SetScale(1.5f);
}

// Returns whether the notice was handled. `SetActorPosition` with other than three arguments
// counts as unknown, so no index runs past the span.
bool SelectOccupationManager::OnNotice(std::string_view name, std::span<const float> arguments) {
    if (name == "MoveEnd")
        MoveEnd();
    else if (name == "SetActorPosition" && arguments.size() == 3)
        SetActorPosition(arguments[0], arguments[1], arguments[2]);
    else
        return false;
    return true;
}

// Without a director there is no cut-scene to send `MoveEnd`, so it is called directly and the map
// is still reached.
void SelectOccupationManager::PlayDown() {
    if (mDirector)
        mDirector->Play();
    else
        MoveEnd();
}

void SelectOccupationManager::MoveEnd() { GameManager::Instance().ChangeActivity<MapActivity>(true); }

void SelectOccupationManager::SetActorPosition(float x, float y, float z) {
    if (!mActor) return;
    mActor->SetPosition({x, y});
    mActor->SetDepth(z);
}

}  // namespace dusk
