#pragma once

#include "player/state/GamePlayer.h"
#include "playtest/Home.h"

namespace dusk {

/// The real game on a new profile. Any fault fails the test.
class HomeTest : public testing::Test, public Driver {
protected:
    ~HomeTest() override {
        Stop();
        EXPECT_EQ(Faults(), std::vector<std::string>{});
    }

    static GamePlayer& Player() { return GamePlayer::Instance(); }

    /// Launches, or quits and launches again, and goes on to the home scene at rest.
    void Launch() {
        Start();
        EnterHome(*this);
    }
    void UntilNode(std::string_view query) {
        Until([query] { return static_cast<bool>(FindNode(query)); }, query);
    }

    void UntilText(std::string_view text) {
        Until([text] { return IsTextShown(text); }, text);
    }
};

}  // namespace dusk
