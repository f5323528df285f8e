// A window's node: building it from the template, its canvas and backdrop, and its end.
#include "framework/windows/BaseUI.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/assets/ResMgr.h"
#include "framework/windows/NetWindowsMgr.h"
#include "framework/windows/NodeUtil.h"

namespace dusk {
namespace {

constexpr int kOrdersPerLayer = 300;
// At 300 / 50, six windows fit in a layer before their orders run into the next.
constexpr int kOrdersPerWindow = 50;
constexpr int kFarthestPlane = 2000;
constexpr Color kBlackBackdrop{0, 0, 0, 188 / 255.f};

class TapBlocker : public Component, public IHitArea {};

}  // namespace

/// Tells a controller that its node is being destroyed.
class UIView : public Component {
public:
    explicit UIView(BaseUI* ctrl) : mCtrl(ctrl) {}
    void OnDestroy() override {
        // Emptying mCtrl makes this work once: after Build has called it by hand, a later call for
        // the same node does nothing.
        if (const Ref<BaseUI> ctrl = std::exchange(mCtrl, {})) ctrl->OnNodeGone();
    }

private:
    Ref<BaseUI> mCtrl;
};

bool BaseUI::Build() {
    // Reopened in the frame of its close: the old node's `DestroyUI` must not come later and strip the new listeners.
    if (mBuiltNode) mBuiltNode->GetComponent<UIView>()->OnDestroy();
    mNode = mBuiltNode = ResMgr::Instance().InstantiateUI(mWindowName);
    if (!mNode) return false;
    mNode->SetActive(true);
    mNode->AddComponent<UIView>(this);
    mNode->SetActive(false);
    AddBackground();

    NetWindowsMgr& windows = NetWindowsMgr::Instance();
    windows.Prepare();
    if (mDontDestory) windows.AddWindow(mNode);
    InitCanvas();
    // OnUIInit may already use Run or Delay, which need a live owner, and the end of the old node
    // may have closed the last one.
    BeginShowing();
    Guarded([this] { OnUIInit(); });
    return true;
}

void BaseUI::AddBackground() {
    if (mBackgroundType == BackgroundType::None) return;
    const Ref<RawImage> backdrop = mNode->AddComponent<RawImage>();
    if (mBackgroundType == BackgroundType::Black) {
        backdrop->color = kBlackBackdrop;
    } else {
        const glm::ivec2 half = glm::ivec2(ScreenSize()) / 2;
        // Taken while the new node is inactive, so the window is not in its own backdrop. It is a
        // still at half size, 960 by 540 for a 1920 by 1080 screen.
        backdrop->SetTexture(Texture::Resized(CaptureScreen(), half.x, half.y));
        backdrop->material = Material::Create(shaders::kBlur);
    }
}

void BaseUI::InitCanvas() {
    ComUtil::MatchScreen(mNode);
    mNode->GetOrAddComponent<CanvasScaler>();
    mNode->GetOrAddComponent<GraphicRaycaster>();
    mWindowCanvas = mNode->GetOrAddComponent<Canvas>();
    mWindowCanvas->SetMode(CanvasMode::Camera);
    mWindowCanvas->SetCamera(NetWindowsMgr::Instance().UICamera());
    mWindowCanvas->Fit();
}

void BaseUI::OnUIInit() {
    Binder bind(mNode, typeid(*this));
    // Set before Bind, so that Item works inside it.
    mCachedChildren = bind.Children();
    LocalizeTexts(mNode);
    Bind(bind);
}

void BaseUI::SetPanelDistance(int placeInLayer) {
    // A higher order also means a nearer plane: the second window of layer 2 gets 2 * 300 + 50 =
    // 650 and a distance of 1350.
    const int order = static_cast<int>(mPanelType) * kOrdersPerLayer + (placeInLayer - 1) * kOrdersPerWindow;
    mWindowCanvas->sortingOrder = order;
    mWindowCanvas->planeDistance = static_cast<float>(kFarthestPlane - order);
    // Reaches just the renderers that exist now; one added later keeps its own order until the
    // next call.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) renderer->sortingOrder = order;
}

void BaseUI::SetCanvasVisiable(bool visible) { mWindowCanvas->SetEnabled(visible); }

bool BaseUI::IsRaycastUI() {
    const BaseUI* top = NetWindowsMgr::Instance().Stack().Top();
    return top && top->mNode && HitTestWidgets(Service<Input>().Position(), *top->mNode);
}

// A second tap on a window that is fading out would take its reward, or charge its price, again.
void BaseUI::BlockTaps() {
    // Finish may run again during a closing, but one blocker is enough. RemoveUI destroys it, so a
    // node that is kept takes taps again.
    if (!mNode || mTapBlocker) return;
    mTapBlocker = Node::Create("TapBlocker", mNode);
    mTapBlocker->Stretch();
    mTapBlocker->AddComponent<TapBlocker>();
}

void BaseUI::OnStop() {
    if (mNode) mNode->SetActive(false);
}

void BaseUI::Hide() {
    // mNode is emptied at once, so a show in the same frame builds a new node, while mBuiltNode
    // still leads to the old one.
    if (mNode && !mDontDestory) std::exchange(mNode, {})->Destroy();
}

void BaseUI::OnNodeGone() {
    // Guarded, so that EndShowing runs even if an override throws.
    Guarded([this] { DestroyUI(); });
    EndShowing();
}

}  // namespace dusk
