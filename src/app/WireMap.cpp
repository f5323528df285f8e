/*
 * Lets the map open windows and change activities through IMapScreens, without knowing the classes
 * behind them. WireMap installs the implementation; each request then becomes a call to BaseUI,
 * GameManager or SceneController. Where the map must know that a window has closed, its delegate
 * is passed along through Then.
 */
#include "app/Wiring.h"
#include "engine/core/Log.h"
#include "events/windows/judgment/BabelSelectEventUICtrl.h"
#include "events/windows/judgment/Level3ManagerUICtrl.h"
#include "events/windows/point/EventSelectTipUICtrl.h"
#include "framework/windows/NetWindowsMgr.h"
#include "framework/windows/SceneController.h"
#include "map/model/IMapScreens.h"
#include "map/view/dungeon/DuplicatePointUICtrl.h"
#include "player/activities/GameManager.h"
#include "progression/windows/story/StoryBranchTipUICtrl.h"

namespace dusk {
namespace {

/// A window's close callback that drops the result.
template <class Window>
BaseUI::OnClosed<Window> Then(Delegate<> onClosed) {
    // The lambda keeps its own copy of the delegate, as the window closes long after this call has
    // returned.
    return {&NetWindowsMgr::Instance(), [onClosed] { onClosed(); }};
}

// A window that the manager does not find counts as not showing.
bool IsShowing(std::string_view windowName) {
    const BaseUI* window = NetWindowsMgr::Instance().Find(windowName);
    return window && window->IsShowing();
}

class MapScreens : public IMapScreens {
    void ShowEvent(MapPointPtr point, Delegate<> onClosed) override {
        BaseUI::ShowPage<EventSelectTipUICtrl>(std::move(point), Then<EventSelectTipUICtrl>(std::move(onClosed)));
    }

    void ShowStory(int eventID, int storyIndex, Delegate<> onClosed) override {
        BaseUI::ShowPage<StoryBranchTipUICtrl>({eventID, storyIndex}, Then<StoryBranchTipUICtrl>(onClosed));
    }

    void ShowDungeon() override { BaseUI::ShowPage<DuplicatePointUICtrl>(); }
    void CloseDungeon() override { BaseUI::ClosePage<DuplicatePointUICtrl>(); }
    void ShowTower() override { BaseUI::ShowPage<BabelSelectEventUICtrl>(); }

    // The night's window is opened by a routine handed to the transition, and not directly as the
    // other pages are.
    void ShowNight(Delegate<> onClosed) override {
        BaseUI::Transition(BaseUI::TransitionType::LowerCurtain, StartNight(std::move(onClosed)));
    }

    // Takes the delegate by value, because a coroutine keeps its parameters in its own frame; a
    // reference could dangle once NextFrame has suspended it.
    static Routine StartNight(Delegate<> onClosed) {
        co_await NextFrame();
        BaseUI::ShowPage<Level3ManagerUICtrl>(Level3ManagerUICtrl::FuncType::ShowStartDialogue,
                                              Then<Level3ManagerUICtrl>(std::move(onClosed)));
    }

    // Any one of the three windows is enough for a point to count as in play.
    bool IsPointInPlay() const override {
        return IsShowing(WindowDef::EventSelectTipUI) || IsShowing(WindowDef::Level3ManagerUI) ||
               IsShowing(WindowDef::StartBattleUI);
    }

    void GoToNextMap() override { GameManager::Instance().ChangeActivity<MapActivity>(); }
    void GoToGamePass() override { GameManager::Instance().ChangeActivity<GamePassActivity>(); }
    void LoadMainScene() override { SceneController::Instance().LoadScene(SceneDef::MainScene); }
};

}  // namespace

// StartGame calls this before it loads the start scene, so the service is in place when the map
// first asks for it.
void WireMap() { Services::Install<IMapScreens>(std::make_shared<MapScreens>()); }

}  // namespace dusk
