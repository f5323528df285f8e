#pragma once

#include "engine/core/Any.h"
#include "framework/core/DispatchOnSet.h"
#include "framework/core/TimeDelay.h"
#include "framework/core/UIMsgMgr.h"
#include "framework/core/WindowDef.h"
#include "framework/windows/Binder.h"
#include "framework/windows/WindowStack.h"

namespace dusk {

class Canvas;

/// Marks a record as a window's parameter. Any type will do as one, so deriving from this is optional.
struct BaseUIData {};

/// The controller of a window. One exists per window name and keeps its fields for as long as the game runs, while its
/// node is built from the template of that name whenever a show finds it gone. See docs/windows.md.
class BaseUI : public Object {
public:
    enum class TransitionType { None, Fade, LowerCurtain, Transparent };
    enum class BackgroundType { None, Blur, Black };
    /// Marks a record as a window's result. Optional, like `BaseUIData`.
    struct ColseCallBack {};

    /// A window names the types that it takes and gives back by hiding these two.
    using Param = Any;
    using Result = Any;
    /// `{this, &Opener::OnClosed}`, for a method that takes `const T::Result&` or nothing. It is dropped with its
    /// owner.
    template <class T>
    using OnClosed = Delegate<const typename T::Result&>;

    /// Opens the window. One that is already showing takes the new parameter and keeps its first callback; one that is
    /// closing opens again once it has closed.
    template <class T>
    static void ShowPage(typename T::Param data = {}, OnClosed<T> onClosed = {}) {
        ShowWindow(std::make_unique<T>(), Any(std::move(data)),
                   [onClosed](const Any& result) { onClosed(Unpack<typename T::Result>(result)); });
    }
    /// `Finish`es the window if it was ever shown, whether or not it is showing now.
    template <class T>
    static void ClosePage() {
        if (T* window = FindWindow<T>()) window->Finish();
    }
    /// The window if it is running, so not while another covers it; else null. Its node may be gone with its scene.
    template <class T>
    static T* GetWindow() {
        return static_cast<T*>(FindFirst([](BaseUI& each) { return each.WinIsRunning() && dynamic_cast<T*>(&each); }));
    }
    /// The controller if the window was ever shown; else null.
    template <class T>
    static T* FindWindow() {
        return static_cast<T*>(FindFirst([](BaseUI& each) { return dynamic_cast<T*>(&each) != nullptr; }));
    }

    using CloseHandler = std::function<void(const Any& result)>;
    static void ShowWindow(std::unique_ptr<BaseUI> window, Any data, CloseHandler onClosed);
    /// Closes the window at the top of the stack.
    static void PopWindow();
    /// Resumes the window at the top of the stack.
    static void ResumeWindow();
    /// Shows every window of the current activity again, after a scene load has destroyed their nodes.
    static void RebuildPages();
    /// Whether the pointer is over a widget of the window at the top of the stack.
    static bool IsRaycastUI();
    /// Runs a routine inside a screen transition, after those that are waiting; with `None`, at once.
    static void Transition(TransitionType type, Routine routine);

    /// Runs the closing steps, even for a window that is closing or closed.
    void Finish(bool withAnimation = true);
    /// `Finish`, unless the window is closing or closed: what a button wants. A window that another covers closes
    /// once it is uncovered.
    void Close();
    /// `Close` with a result for the opener's callback.
    void CloseWith(Any result);

    const std::string& WindowName() const { return mWindowName; }
    PanelType GetPanelType() const { return mPanelType; }
    bool HideOther() const { return mHideOther; }
    bool DontDestory() const { return mDontDestory; }
    bool InStack() const { return mInStack; }
    bool IsPassing() const { return mPassing; }

    /// Listed among the current activity's windows.
    bool IsShowing() const;
    /// From `Finish` until the window has closed.
    bool IsClosing() const { return mClosings > 0; }
    /// Shown, and not covered by a later window of the stack.
    bool WinIsRunning() const { return mWinIsRunning; }
    bool IsActiveAndEnabled() const { return mNode && mNode->IsActiveSelf(); }

    /// Empty before the first show, after `Hide` and after a scene load.
    const Ref<Node>& GetNode() const { return mNode; }
    const Ref<Canvas>& WindowCanvas() const { return mWindowCanvas; }
    void SetCanvasVisiable(bool visible);
    /// A descendant by name; empty, with an error in the log, when there is none.
    Ref<Node> Item(std::string_view name) const { return mCachedChildren.Item(name); }
    template <class T>
    Ref<T> GetComponent() const {
        return mNode->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        return mNode->GetComponentsInChildren<T>();
    }

    /// An owner that ends when the window closes or its node is destroyed: `Sequence(Showing())`.
    Ref<const Object> Showing() const { return mShowing; }
    /// A call that is dropped if the showing ends first.
    TimeDelay Delay(float seconds, std::function<void()> call) const;
    /// A routine that stops when the showing ends.
    RoutineHandle Run(Routine routine) const { return StartRoutine(std::move(routine), mShowing); }
    /// A routine that outlives the showing and the scene.
    RoutineHandle StartCoroutine(Routine routine) const { return StartRoutine(std::move(routine), this); }
    static void StopCoroutine(const RoutineHandle& routine) { routine.Stop(); }

    /// `DestroyUI` detaches whatever is still attached.
    static void AttachListener(int id, MessageCallback handler);
    static void DetachListener(int id, const MessageCallback& handler);
    static void DispatchMessage(int id, Any first = {}, Any second = {});

protected:
    /// A constructor must do nothing but set fields: every `ShowPage` makes a controller, and all but one are dropped.
    BaseUI(std::string windowName, PanelType panelType);

    /// Lists the fields and the children they are bound to. Runs for each node built.
    virtual void Bind(Binder& bind) {}
    /// Runs once for each node built. The base localises the "i#" texts and calls `Bind`, so call it first.
    virtual void OnUIInit();
    /// Runs on every show; on a first show the node is still inactive. The base waits a frame.
    virtual Routine Active(Any data);
    /// After `Active` on a first show, followed by `OnResume`. The base activates the node.
    virtual void OnStart() { mNode->SetActive(true); }
    /// After `Active` when the window was already showing, as after a scene load. The base activates the node.
    virtual void OnRefresh() { mNode->SetActive(true); }
    virtual void OnResume() { mWinIsRunning = true; }
    /// When covered, and first of the closing steps.
    virtual void OnPause() { mWinIsRunning = false; }
    /// The closing animation. The base waits a frame.
    virtual Routine UnActive();
    /// After `UnActive`. The base deactivates the node.
    virtual void OnStop();
    /// After `OnStop`. The base destroys the node at the end of the frame, unless `mDontDestory`.
    virtual void Hide();
    /// When the node is destroyed, by `Hide` or a scene load. The base takes the window off both buses.
    virtual void DestroyUI();

    /// The parameter as a T. Throws `std::invalid_argument`, which ends `Active`, for anything else.
    template <class T>
    static std::shared_ptr<T> ValidateUIData(const Any& data) {
        std::shared_ptr<T> record = data.As<T>();
        if (!record) ThrowInvalidType(data.Type(), typeid(T));
        return record;
    }

    /// Hears each change of the value until the showing ends. Watching it again replaces the handler.
    template <class T>
    void Watch(DispatchOnSet<T>& value, std::type_identity_t<Delegate<T>> handler) {
        Scope& watch = *(mWatches[&value] = std::make_unique<Scope>());
        value.NotifyOnValueSet({&watch, [handler](T next) { handler(next); }});
    }

    TransitionType mEnterAnimation = TransitionType::None;
    TransitionType mExitAnimation = TransitionType::None;
    BackgroundType mBackgroundType = BackgroundType::None;
    /// False for a window that pauses nothing when shown and resumes nothing when closed.
    bool mInStack = true;
    /// True for a window whose node survives closing and scene loads.
    bool mDontDestory = false;
    /// True for a window that covers the screen while something plays and then closes itself, such as a screen
    /// effect. One opened meanwhile in its layer waits under it, drawn under it too, until it has gone.
    bool mPassing = false;
    bool mHideOther = false;
    /// The `Result` that the close callback gets; a default one while this is empty. It is never cleared.
    Any mCallbackData;

private:
    friend class UIView;
    friend class WindowStack;

    template <class T>
    static T Unpack(const Any& result) {
        if constexpr (std::is_same_v<T, Any>) {
            return result;
        } else {
            return result.HasValue() ? *ValidateUIData<T>(result) : T{};
        }
    }
    [[noreturn]] static void ThrowInvalidType(const std::type_info& given, const std::type_info& expected);
    static BaseUI* FindFirst(bool (*matches)(BaseUI&));

    void Show(Any data, CloseHandler onClosed);
    Routine ShowUPUI();
    Routine DestoryUI(Ref<WindowStack> stack);
    void RemoveUI(WindowStack& stack);
    void BeginShowing();
    void EndShowing();

    bool Build();
    void AddBackground();
    void InitCanvas();
    void SetPanelDistance(int placeInLayer);
    void BlockTaps();
    void OnNodeGone();

    std::string mWindowName;
    PanelType mPanelType;
    Any mWinData;
    CloseHandler mCallbackHandler;
    bool mWinIsRunning = false;
    int mClosings = 0;
    /// Asked to close while covered.
    bool mCloseWhenUncovered = false;
    /// A show that was asked for while the window was closing.
    std::function<void()> mPendingShow;

    Ref<Node> mNode;
    /// The last node built. After `Hide` it outlasts `mNode` until the end of the frame.
    Ref<Node> mBuiltNode;
    Ref<Node> mTapBlocker;
    Ref<Canvas> mWindowCanvas;
    ChildMap mCachedChildren;

    std::unique_ptr<Scope> mShowingScope;
    Ref<const Object> mShowing;
    std::map<const void*, std::unique_ptr<Scope>> mWatches;
};

}  // namespace dusk
