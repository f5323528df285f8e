/*
 * Records the requests of the map controller in `asked`, in order. Requests that come with a
 * callback also keep it, and `IsPointInPlay` reports whether one is kept. There is room for one
 * callback, so a further opening replaces it.
 */
#pragma once

#include "engine/core/Services.h"
#include "map/model/IMapScreens.h"

#include <string>
#include <vector>

namespace dusk {

/// Notes what the map controller asks for. An event stays open until the test closes it.
struct FakeMapScreens : IMapScreens {
    void ShowEvent(MapPointPtr point, Delegate<> onClosed) override { Open("event", std::move(onClosed)); }
    // The first number is dropped: story index 3 is noted as "story 3".
    void ShowStory(int, int storyIndex, Delegate<> onClosed) override {
        Open("story " + std::to_string(storyIndex), std::move(onClosed));
    }
    void ShowDungeon() override { asked.emplace_back("dungeon"); }
    void CloseDungeon() override { asked.emplace_back("close dungeon"); }
    void ShowTower() override { asked.emplace_back("tower"); }
    void ShowNight(Delegate<> onClosed) override { Open("night", std::move(onClosed)); }
    bool IsPointInPlay() const override { return static_cast<bool>(mOnClosed); }
    void GoToNextMap() override { asked.emplace_back("next map"); }
    void GoToGamePass() override { asked.emplace_back("game pass"); }
    void LoadMainScene() override { asked.emplace_back("main scene"); }

    // The member is emptied before the call, so the callback finds no point in play, and a screen
    // that it opens stays open.
    void Close() { std::exchange(mOnClosed, {})(); }

    std::vector<std::string> asked;

private:
    void Open(std::string what, Delegate<> onClosed) {
        asked.push_back(std::move(what));
        mOnClosed = std::move(onClosed);
    }

    Delegate<> mOnClosed;
};

}  // namespace dusk
