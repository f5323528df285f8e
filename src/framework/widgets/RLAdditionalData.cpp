/*
 * Adds the windows' camera to the stack of a camera when its component is enabled, and again on
 * request for all cameras whose component is active.
 */
#include "framework/widgets/RLAdditionalData.h"

#include "framework/windows/NetWindowsMgr.h"

namespace dusk {

DUSK_COMPONENT(RLAdditionalData);

void RLAdditionalData::UpdateAllCamera() {
    for (const Ref<Camera>& camera : Camera::All()) {
        const Ref<RLAdditionalData> data = camera->GetComponent<RLAdditionalData>();
        if (data && data->IsActiveAndEnabled()) UpdateCameraStack(*camera);
    }
}

void RLAdditionalData::UpdateCameraStack(Camera& camera) {
    const Ref<Camera>& windows = NetWindowsMgr::Instance().UICamera();
    // The count keeps a repeated call from stacking it twice.
    if (windows && std::ranges::count(camera.stack, windows) == 0) camera.stack.push_back(windows);
}

void RLAdditionalData::OnEnable() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) UpdateCameraStack(*camera);
}

}  // namespace dusk
