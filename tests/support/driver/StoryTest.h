#pragma once

#include "framework/windows/BaseUI.h"
#include "player/state/GamePlayer.h"
#include "playtest/Inspect.h"
#include "playtest/Map.h"
#include "playtest/runs/Bot.h"

namespace dusk {

/// A run on the map of Greece, with a bot to tap through the pages that a story opens. Any fault fails the test.
class StoryTest : public testing::Test, public Bot {
protected:
    StoryTest() : Bot({}, Policy::Greedy) {
        Start();
        JumpToChapter(*this, 2);
    }
    ~StoryTest() override {
        Stop();
        EXPECT_EQ(Faults(), std::vector<std::string>{});
    }

    static GamePlayer& Player() { return GamePlayer::Instance(); }
    static int Gold() { return Player().Gold.Value(); }

    template <class Window>
    void Open(typename Window::Param data) {
        mIsClosed = false;
        BaseUI::ShowPage<Window>(data, {&Player(), [this] { mIsClosed = true; }});
    }
    /// Until the callback of the window that `Open` showed has run.
    void UntilDone() {
        Until([this] { return mIsClosed; }, "the window to close");
    }
    /// The same, with the bot playing meanwhile.
    void PlayOut() {
        Until([this] { return mIsClosed || (Play(), false); }, "the bot to finish", 600);
    }
    void UntilText(std::string_view text) {
        Until([text] { return IsTextShown(text); }, text);
    }

private:
    bool mIsClosed = false;
};

}  // namespace dusk
