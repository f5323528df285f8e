// Opening, finding and closing windows. BaseUINode.cpp builds their nodes.
#include "framework/windows/BaseUI.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "framework/core/ExecutePureEvents.h"
#include "framework/windows/NetWindowsMgr.h"
#include "framework/windows/TransitionPlayer.h"

namespace dusk {
namespace {

WindowStack& CurrentStack() { return NetWindowsMgr::Instance().Stack(); }

}  // namespace

BaseUI::BaseUI(std::string windowName, PanelType panelType)
    : mWindowName(std::move(windowName)), mPanelType(panelType) {
    // An owner that has ended stops routines, where an empty one would let them run for ever.
    BeginShowing();
    EndShowing();
}

void BaseUI::ShowWindow(std::unique_ptr<BaseUI> window, Any data, CloseHandler onClosed) {
    if (const BaseUI& given = *window; given.WindowName().empty()) {
        Log::Error("[UI] show window error with:{}may be null", TypeName(typeid(given)));
        return;
    }
    NetWindowsMgr::Instance().Register(std::move(window)).Show(std::move(data), std::move(onClosed));
}

BaseUI* BaseUI::FindFirst(bool (*matches)(BaseUI&)) {
    for (const auto& window : NetWindowsMgr::Instance().AllWindows()) {
        if (matches(*window)) return window.get();
    }
    return nullptr;
}

void BaseUI::PopWindow() {
    if (BaseUI* top = CurrentStack().Top()) top->Close();
}

void BaseUI::ResumeWindow() {
    if (BaseUI* top = CurrentStack().Top()) top->OnResume();
}

void BaseUI::RebuildPages() {
    for (BaseUI* window : CurrentStack().Shown()) {
        if (window->IsShowing()) Transition(TransitionType::None, window->ShowUPUI());
    }
}

void BaseUI::Transition(TransitionType type, Routine routine) {
    TransitionPlayer& player = TransitionPlayer::Instance();
    switch (type) {
        case TransitionType::None: player.StartCoroutine(std::move(routine)); break;
        case TransitionType::Fade: player.Play<FadeTransition>(std::move(routine)); break;
        case TransitionType::LowerCurtain: player.Play<LowerCurtainTransition>(std::move(routine)); break;
        case TransitionType::Transparent: player.Play<TransparentTransition>(std::move(routine)); break;
    }
}

bool BaseUI::IsShowing() const { return CurrentStack().IsShowing(*this); }

void BaseUI::Show(Any data, CloseHandler onClosed) {
    if (IsClosing()) {
        mPendingShow = [this, data, onClosed] { Show(data, onClosed); };
        return;
    }
    mWinData = std::move(data);
    if (!IsShowing()) mCallbackHandler = std::move(onClosed);
    Transition(IsShowing() ? TransitionType::None : mEnterAnimation, ShowUPUI());
}

Routine BaseUI::ShowUPUI() {
    const bool isNewNode = !mNode;
    if (isNewNode && !Build()) co_return;
    BeginShowing();

    WindowStack& stack = CurrentStack();
    const bool isFirstShow = !IsShowing();
    if (isFirstShow) {
        mCloseWhenUncovered = false;
        if (!NetWindowsMgr::Instance().HasStack()) Log::Error("mActiveWindows Must SetUp before!!!");
        if (mInStack) stack.PushInStack(*this);
        stack.AddActiveWindow(*this);
    }
    if (isFirstShow || isNewNode) SetPanelDistance(stack.PlaceInLayer(*this));

    const Ref<const Object> showing = mShowing;
    const Ref<WindowStack> openedIn = &stack;
    const auto requestFrame = Time::Frame();
    co_await Run(Active(mWinData));
    // The opener must get to finish its own work first, even if `Active` never waits.
    if (Time::Frame() == requestFrame) co_await NextFrame();
    if (!showing) co_return;

    if (isFirstShow) {
        Guarded([this] { OnStart(); });
        // One that was covered while it opened is resumed when it comes to the top.
        if (showing && (!mInStack || (openedIn && openedIn->Top() == this))) OnResume();
    } else {
        OnRefresh();
    }
}

void BaseUI::Finish(bool withAnimation) {
    mCloseWhenUncovered = false;
    ++mClosings;
    if (mInStack) BlockTaps();
    // The activity may change while the close waits for its transition.
    Transition(withAnimation ? mExitAnimation : TransitionType::None, DestoryUI(&CurrentStack()));
}

void BaseUI::Close() {
    if (!IsShowing() || IsClosing()) return;
    // The stack is left from the top: one covered, say by a window opened from the run's bars while it played its
    // farewell, goes once it is uncovered.
    if (mInStack && CurrentStack().IsCovered(*this)) {
        mCloseWhenUncovered = true;
        return;
    }
    Finish();
}

void BaseUI::CloseWith(Any result) {
    if (!IsClosing()) mCallbackData = std::move(result);
    Close();
}

// Each step is guarded, since a window that stuck half closed would block the game.
Routine BaseUI::DestoryUI(Ref<WindowStack> stack) {
    Guarded([this] { OnPause(); });
    co_await UnActive();
    Guarded([this] { OnStop(); });
    RemoveUI(stack ? *stack : CurrentStack());
}

void BaseUI::RemoveUI(WindowStack& stack) {
    stack.RemoveActiveWindow(*this);
    if (mTapBlocker) mTapBlocker->DestroyNow();
    Guarded([this] { Hide(); });
    EndShowing();
    mWinIsRunning = false;
    --mClosings;

    // The window below may open this one again when it resumes, which would replace both of these.
    const CloseHandler onClosed = std::exchange(mCallbackHandler, {});
    const Any result = mCallbackData;
    if (mInStack) stack.PopOutStack(*this);
    if (onClosed) Guarded([&] { onClosed(result); });
    if (const auto show = std::exchange(mPendingShow, {})) show();
}

void BaseUI::BeginShowing() {
    if (mShowingScope) return;
    mShowingScope = std::make_unique<Scope>();
    mShowing = mShowingScope.get();
}

void BaseUI::EndShowing() {
    mShowingScope.reset();
    mWatches.clear();
}

Routine BaseUI::Active(Any) { co_await NextFrame(); }

Routine BaseUI::UnActive() { co_await NextFrame(); }

void BaseUI::DestroyUI() {
    UIMsgMgr::Instance().DetachByObject(this);
    ExecutePureEvents::UnRegeisterEvent(this);
}

TimeDelay BaseUI::Delay(float seconds, std::function<void()> call) const {
    return TimeDelay::Delay(mShowing, seconds, std::move(call));
}

void BaseUI::AttachListener(int id, MessageCallback handler) {
    UIMsgMgr::Instance().AttachListener(id, std::move(handler));
}

void BaseUI::DetachListener(int id, const MessageCallback& handler) {
    UIMsgMgr::Instance().DetachListener(id, handler);
}

void BaseUI::DispatchMessage(int id, Any first, Any second) {
    UIMsgMgr::Instance().DispatchMessage(id, std::move(first), std::move(second));
}

void BaseUI::ThrowInvalidType(const std::type_info& given, const std::type_info& expected) {
    throw std::invalid_argument(
        fmt::format("Invalid type: {} passed to BaseUI expecting {}", TypeName(given), TypeName(expected)));
}

}  // namespace dusk
