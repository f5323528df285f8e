#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/Notice.h"

namespace dusk {

/// The scene of the soul choice. Its cut-scene calls `MoveEnd`, which leads to the map.
/// Attributes: `actor`, `director`.
class SelectOccupationManager : public Component, public NoticeReceiver {
public:
    static Ref<SelectOccupationManager> Instance();

    void Load(Attributes& attributes) override;
    void Awake() override;
    bool OnNotice(std::string_view name, std::span<const float> arguments) override;

    void PlayDown();
    void MoveEnd();
    void SetActorPosition(float x, float y, float z);

private:
    Ref<Node> mActor;
    Ref<Director> mDirector;
};

}  // namespace dusk
