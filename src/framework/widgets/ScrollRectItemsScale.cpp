/*
 * Bends a row of items by reading two curves at each item's place across the screen. RefreshItems
 * works from the items' current places, so it has to be called again after they move. An
 * UpdateItem added to each item keeps the starting scale between calls.
 */
#include "framework/widgets/ScrollRectItemsScale.h"

#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Attributes.h"

namespace dusk {

DUSK_COMPONENT(ScrollRectItemsScale);

namespace {

constexpr float kFullDrop = 100;

/// Remembers the scale that an item's root had before it was first bent.
class UpdateItem : public Component {
public:
    void Bend(float y, float scale) {
        // Taken once, or the scale would compound: 0.8 applied twice would give 0.64.
        if (!mRoot) {
            mRoot = GetNode()->Find("Root");
            mOriScale = mRoot->Scale();
        }
        mRoot->SetLocalY(y);
        mRoot->SetScale(mOriScale * scale);
    }

private:
    Ref<Node> mRoot;
    Vec2 mOriScale{1};
};

}  // namespace

float ScreenFraction(const Node& node) {
    return Camera::WorldToScreen(CameraOf(node).Get(), node.Position()).x / ScreenSize().x;
}

void ScrollRectItemsScale::Load(Attributes& attributes) {
    attributes("scaleCurve", scaleCurve);
    attributes("posYCurve", PosYCurve);
}

void ScrollRectItemsScale::RefreshItems() {
    for (const Ref<Node>& item : GetNode()->Children()) {
        const float place = ScreenFraction(*item);
        item->GetOrAddComponent<UpdateItem>()->Bend(-kFullDrop * PosYCurve.At(place), scaleCurve.At(place));
    }
}

}  // namespace dusk
