/*
 * Binds a view's fields once, whichever entry point comes first, and refills the view when it is
 * marked dirty.
 */
#include "framework/windows/ViewBehaviour.h"

namespace dusk {

void ViewBehaviour::SearchBuildNodeDic() {
    mBound = true;
    Binder bind(GetNode(), typeid(*this));
    mCachedChildren = bind.Children();
    Bind(bind);
}

void ViewBehaviour::LateUpdate() {
    // Cleared first, so a SetDirty inside FillView counts for the next update.
    if (std::exchange(mDirty, false)) FillView();
}

void ViewBehaviour::BindOnce() {
    if (!mBound) SearchBuildNodeDic();
}

}  // namespace dusk
