#pragma once

#include "engine/overlay/Overlay.h"
#include "framework/core/MonoSingleton.h"

namespace dusk {

/// Shows the frame rate from the moment it is first asked for.
class StatusManager : public MonoSingleton<StatusManager> {
public:
    void ShowFPS() { GetNode()->GetOrAddComponent<FrameRateOverlay>(); }

private:
    void Init() override { ShowFPS(); }
};

}  // namespace dusk
