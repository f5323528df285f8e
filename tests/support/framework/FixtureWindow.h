/*
 * Windows for tests of the window framework, which take their settings from one shared service and
 * note their lifecycle calls in it. The settings are read once, at construction, so a test must
 * change them before it shows a window. The notes of all letters go into the same string, so
 * `steps` also gives the order of calls between windows.
 */
#pragma once

#include "engine/text/Text.h"
#include "framework/windows/BaseUI.h"

namespace dusk {

/// What the fixture windows are made with, and what they went through: `Service<FixtureWindows>()`.
struct FixtureWindows {
    BaseUI::TransitionType transition = BaseUI::TransitionType::None;
    BaseUI::BackgroundType background = BaseUI::BackgroundType::None;
    PanelType layer = PanelType::PanelPopUp;
    bool inStack = true;
    bool dontDestory = false;
    bool passing = false;

    /// Such as "A.OnStart ".
    std::string steps;
};

/// Shows its number, and closes with twice that.
template <char Letter>
class FixtureWindow : public BaseUI {
public:
    using Param = int;
    using Result = int;

    // The layer is read for the base constructor, before the body runs. Letter A gives the name
    // "FixtureWindowA".
    FixtureWindow() : BaseUI(std::string("FixtureWindow") + Letter, Service<FixtureWindows>().layer) {
        const FixtureWindows& settings = Service<FixtureWindows>();
        mEnterAnimation = mExitAnimation = settings.transition;
        mBackgroundType = settings.background;
        mInStack = settings.inStack;
        mDontDestory = settings.dontDestory;
        mPassing = settings.passing;
    }

    using BaseUI::Watch;

    int value = 0;
    int messagesHeard = 0;
    std::function<void()> whenResumed;

private:
    static void Note(std::string_view step) { Service<FixtureWindows>().steps += fmt::format("{}.{} ", Letter, step); }

    void Bind(Binder& bind) override {
        Note("Bind");
        bind(mTxtValue, "TxtValue");
        // `value` is read at the click and not at binding: a window opened with 21 closes with 42.
        bind.Click("BtnOk", {this, [this] { CloseWith(2 * value); }});
        AttachListener(MsgDef::LEVEL_UP, {this, [this] { ++messagesHeard; }});
    }
    /// It never waits, which is the harder case.
    Routine Active(Any data) override {
        Note("Active");
        value = *ValidateUIData<int>(data);
        mTxtValue->SetText(std::to_string(value));
        // There is nothing to wait for, but without this statement the function would not be a
        // coroutine.
        co_return;
    }
    void OnStart() override {
        // The note comes before the base call, so that whatever the base call sets off is noted
        // after it.
        Note("OnStart");
        BaseUI::OnStart();
    }
    void OnRefresh() override {
        Note("OnRefresh");
        BaseUI::OnRefresh();
    }
    void OnResume() override {
        Note("OnResume");
        BaseUI::OnResume();
        // Emptied before it is called, so it runs for one resume only, and the callback may set
        // another for the next.
        if (const auto call = std::exchange(whenResumed, {})) call();
    }
    void OnPause() override {
        Note("OnPause");
        BaseUI::OnPause();
    }
    void Hide() override {
        Note("Hide");
        BaseUI::Hide();
    }
    void DestroyUI() override {
        Note("DestroyUI");
        BaseUI::DestroyUI();
    }

    Ref<Text> mTxtValue;
};

using WindowA = FixtureWindow<'A'>;
using WindowB = FixtureWindow<'B'>;
using WindowC = FixtureWindow<'C'>;

}  // namespace dusk
