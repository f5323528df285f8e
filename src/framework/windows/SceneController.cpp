/*
 * Loads and unloads scenes and tells listeners by message. A load is announced before LoadScene
 * returns, and only if it gave a root.
 */
#include "framework/windows/SceneController.h"

#include "engine/scene/Scenes.h"
#include "framework/assets/ResMgr.h"
#include "framework/core/UIMsgMgr.h"

namespace dusk {

Ref<Node> SceneController::LoadScene(const std::string& sceneName, bool additive, Any param) {
    Ref<Node> root = ResMgr::Instance().LoadScene(PackageName("scenes_", sceneName), sceneName, additive);
    if (root) UIMsgMgr::Instance().DispatchMessage(MsgDef::MSG_SCENCE_LOAD_FINISH, sceneName, std::move(param));
    return root;
}

void SceneController::RemoveScene(std::string sceneName, Any param) {
    StartCoroutine(UnloadScene(std::move(sceneName), std::move(param)));
}

// The parameters are taken by value because the coroutine outlives the call to RemoveScene;
// references could dangle after the first wait.
Routine SceneController::UnloadScene(std::string sceneName, Any param) {
    Service<Scenes>().Unload(sceneName);
    co_await EndOfFrame();
    co_await NextFrame();
    UIMsgMgr::Instance().DispatchMessage(MsgDef::MSG_SCENCE_UNLOAD_FINISH, sceneName, param);
}

}  // namespace dusk
