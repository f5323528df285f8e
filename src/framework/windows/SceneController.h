#pragma once

#include "engine/core/Any.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/SceneDef.h"

namespace dusk {

/// Loads scenes by name and announces the result on the message bus.
class SceneController : public MonoSingleton<SceneController> {
public:
    /// The scene is in place on return, and its root is the result. Posts `MSG_SCENCE_LOAD_FINISH`.
    /// A scene that is missing is a fault, and changes nothing.
    Ref<Node> LoadScene(const std::string& sceneName, bool additive = false, Any param = {});
    /// Unloads an added scene at the end of the frame, and then posts `MSG_SCENCE_UNLOAD_FINISH`.
    void RemoveScene(std::string sceneName, Any param = {});

private:
    Routine UnloadScene(std::string sceneName, Any param);
};

}  // namespace dusk
